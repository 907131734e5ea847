/*
 * Runs the scratch round with two card objects that trade places. Layout prepares both and shows
 * the lock panel; VedioClick plays the advert and unlocks the front card; the mask's events then
 * lead through EaserStart and EaserEnd to GameEnd, which pauses, counts the play and opens the
 * reward popup. When the settlement callback fires, SettlementComplete swaps the cards and
 * animates them into place. These steps share isLockView as a busy flag: while it is set, neither
 * the advert button nor CloseView does anything.
 */
#include "reward/features/scratch/ZyScratcherView.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/AudioManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/TrackModel.h"
#include "reward/core/views/SDKResConfig.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/features/popups/SettlementModel.h"
#include "reward/features/popups/ZyRewardView.h"
#include "reward/features/scratch/ScratchCardModel.h"

ENGINE_REGISTER_COMPONENT(ZyScratcherView)

namespace {

void PlaySound(SoundName name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(SoundNameName(name), 1.f);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ZyScratcherView::Awake() {
    sceneType = SceneType::ScratchCard;
    // Callbacks hold a Ref and look the view up when they run, so one that finds no view does
    // nothing.
    engine::Ref<ZyScratcherView> self(this);
    if (engine::Button* close = closeBtn.Get())
        close->onClick.AddListener([self] {
            if (ZyScratcherView* view = self.Get()) view->CloseView(true);
        });
    if (ButtonCustom* video = videoBtn.Get()) {
        video->isOpenClickScale = true;
        video->onClick.AddListener([self] {
            if (ZyScratcherView* view = self.Get()) view->VedioClick();
        });
    }
    // These positions belong to the two slots, not the cards: after a swap each card moves to the
    // position of its new role. They must be read before the first swap.
    if (ScratcherCard* card = currentCard.Get()) currentCardPos = card->transform()->localPosition();
    if (ScratcherCard* card = nextCard.Get()) nextCardPos = card->transform()->localPosition();
    Layout();
}

void ZyScratcherView::OnEnable() {
    engine::Ref<ZyScratcherView> self(this);
    settlementToken_ = SettlementModel::closeCallback().Subscribe([self] {
        if (ZyScratcherView* view = self.Get()) view->SettlementComplete();
    });
}

void ZyScratcherView::OnDisable() {
    // A disabled view must not advance its cards when a settlement closes; OnEnable subscribes
    // again.
    SettlementModel::closeCallback().Unsubscribe(settlementToken_);
    settlementToken_ = 0;
}

void ZyScratcherView::Layout() {
    CardInit();
    UpdateLockView();
    GuideCheck(false);
    UpdateLeftCard();
}

void ZyScratcherView::CardInit() {
    CurCardUpdate(curCardIndex, false);
    NextCardUpdate(nextCardIndex);
    CardEventBind();
}

void ZyScratcherView::CurCardUpdate(int cardId, bool isLockEaser) {
    ScratcherCard* card = currentCard.Get();
    if (!card) return;
    card->Layout(cardId, true);
    ScratchCardModel& model = ScratchCardModel::Instance();
    // The up limit and IsAdPlay each keep the cover locked even when the caller asks for it open.
    card->SetCurCardEraseLock(isLockEaser || model.IsUpLimit() || model.IsAdPlay());
}

void ZyScratcherView::NextCardUpdate(int cardId) {
    ScratcherCard* card = nextCard.Get();
    if (!card) return;
    card->Layout(cardId, false);
    card->SetCurCardEraseLock(true);
}

void ZyScratcherView::CardEventBind() {
    // Layout runs again after each play that does not end the round, and subscriptions add up, so
    // a second binding would run GameEnd twice per card.
    if (isCardEventBind) return;
    isCardEventBind = true;
    engine::Ref<ZyScratcherView> self(this);
    // Both are bound at once because they swap roles later; the handlers talk to the view, not to
    // a particular card.
    for (ScratcherCard* card : {currentCard.Get(), nextCard.Get()}) {
        if (!card) continue;
        card->BindEraseEvent(
            [self] {
                if (ZyScratcherView* view = self.Get()) view->EaserStart();
            },
            [self] {
                if (ZyScratcherView* view = self.Get()) view->EaserEnd();
            },
            [self](double fate) {
                if (ZyScratcherView* view = self.Get()) view->EaserProgressUpdate(fate);
            });
    }
}

void ZyScratcherView::UpdateLockView() {
    const bool limit = ScratchCardModel::Instance().IsUpLimit();
    SetShown(lockView.Get(), true);
    if (engine::Button* video = videoBtn.Get()) video->gameObject()->SetActive(!limit);
    if (engine::Text* tips = tipsText.Get())
        tips->SetText(SDKLanguageManager::Ins().GetTextByKey(limit ? kLimitTipKey : kVideoTipKey));
    if (engine::Button* close = closeBtn.Get()) close->gameObject()->SetActive(true);
}

void ZyScratcherView::GuideCheck(bool isAdBack) {
    // Only the return from an advert starts the guide; the call from Layout does nothing.
    // EaserStart writes the key, so the guide keeps coming back until a scratch has begun.
    if (!isAdBack) return;
    if (engine::Prefs::HasKey(kGuideDoneKey)) {
        SetShown(guideView.Get(), false);
        return;
    }
    StartCoroutine(UpdateFingerGuide());
}

void ZyScratcherView::UpdateLeftCard() {
    ScratchCardModel& model = ScratchCardModel::Instance();
    // -1 means not yet worked out, so the allowance is fixed once per view. Round limit 10, day
    // limit 20 and current level 15 give min(10, 5) = 5; level 22 gives -2, raised to 0. A
    // negative day limit sets no cap.
    if (levelMaxPerRound == -1) {
        const auto& config = model.SceneConfig;
        levelMaxPerRound = config ? config->levelMaxPerRound : -1;
        if (levelMaxPerRound == -1) levelMaxPerRound = kNoRoundLimit;
        if (config && config->levelMaxPerDay >= 0)
            levelMaxPerRound = std::min(levelMaxPerRound, config->levelMaxPerDay - model.currentLevel());
        levelMaxPerRound = std::max(levelMaxPerRound, 0);
    }
    totalCardNum = levelMaxPerRound - playTimes;
    if (engine::Text* left = cardsLeftText.Get()) left->SetText(std::to_string(totalCardNum - curCardIndex));
}

engine::Routine ZyScratcherView::UpdateFingerGuide() {
    SetShown(guideView.Get(), true);
    if (engine::Transform* hand = handObj.Get()) hand->gameObject()->SetActive(false);
    co_await engine::NextFrame{};
    engine::Transform* hand = handObj.Get();
    BoxPath* points = path.Get();
    if (!hand || !points || points->wayPoints.empty()) co_return;
    engine::Vector3 offset{};
    if (engine::Camera* camera = SDKUIManager::Instance().UICamera()) offset = camera->transform()->position();
    // Works on a copy, so the offset does not pile up in the path's own way points each time the
    // guide runs.
    std::vector<engine::Vector3> way = points->wayPoints;
    for (engine::Vector3& point : way) {
        // Shifts by the camera position and drops depth: (1, 2, 0) with the camera at (10, 0, -5)
        // gives (11, 2, 0).
        point = point + offset;
        point.z = 0.f;
    }
    hand->SetPosition(way.front());
    hand->gameObject()->SetActive(true);
    engine::PathTo(hand, way, kGuideSeconds, engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
}

void ZyScratcherView::VedioClick() {
    if (isLockView) return;
    // Each of the callbacks below clears this again; left set, it would keep both the advert
    // button and closing dead.
    isLockView = true;
    engine::Ref<ZyScratcherView> self(this);
    AdModel::Callbacks callbacks = AdModel::WatchedCallbacks(
        [self] {
            if (ZyScratcherView* view = self.Get()) view->isLockView = false;
        },
        [self](bool watched) {
            ZyScratcherView* view = self.Get();
            if (!view) return;
            view->isLockView = false;
            // If not watched, the card and the panel stay locked, ready for another tap.
            if (!watched) return;
            // The close button stays hidden while the card is scratched; UpdateLockView brings it
            // back.
            if (engine::Button* close = view->closeBtn.Get()) close->gameObject()->SetActive(false);
            SetShown(view->lockView.Get(), false);
            if (ScratcherCard* card = view->currentCard.Get()) card->SetCurCardEraseLock(false);
            view->GuideCheck(true);
            view->ReportEvent_scratchButtomClick(true);
        });
    // A load failure also reports the tap as unanswered.
    callbacks[adCallbackType::loadFail] = [self] {
        if (ZyScratcherView* view = self.Get()) {
            view->isLockView = false;
            view->ReportEvent_scratchButtomClick(false);
        }
    };
    AdModel::Play(kPlacement, AdType::reward, BannerType::size_smart, std::move(callbacks));
}

void ZyScratcherView::EaserStart() {
    SetShown(guideView.Get(), false);
    engine::Prefs::SetInt(kGuideDoneKey, 1);
    Report(kStartEvent, {{std::string(kCardKey), std::to_string(curCardIndex)}});
}

void ZyScratcherView::EaserEnd() {
    StartCoroutine(GameEnd());
    Report(kEndEvent, {{std::string(kCardKey), std::to_string(curCardIndex)},
                       {std::string(kEntranceKey), std::string(FrameConst::StaticName(sceneType))}});
}

engine::Routine ZyScratcherView::GameEnd() {
    isLockView = true;
    PlaySound(SoundName::GameScratchComplete);
    if (ScratcherCard* card = currentCard.Get()) card->PlayCardAwardAni();
    co_await engine::WaitForSeconds{kAwardPause};
    // Has to be cleared before CloseView, which returns at once while it is set and would leave
    // the view open after the last card.
    isLockView = false;
    ++playTimes;
    const auto& config = ScratchCardModel::Instance().SceneConfig;
    const bool doubles = config && config->doubles == 1;
    // playTimes already includes this card: with an allowance of 5, the fifth play gives 5 < 5,
    // false, and the view closes.
    if (playTimes < levelMaxPerRound)
        Layout();
    else
        CloseView(false);
    ZyRewardView::ShowView(kPlacement, false, doubles);
}

void ZyScratcherView::SettlementComplete() {
    const int id = nextCardIndex;
    isLockView = true;
    curCardIndex = id;
    // Wraps by the total: with 8 cards, id 3 gives 4 and id 7 gives 0.
    nextCardIndex = id + 1 >= totalCardNum ? id + 1 - totalCardNum : id + 1;
    // From here currentCard is the card that lay behind, and nextCard the one just played.
    std::swap(currentCard, nextCard);
    // Locked while it moves; the last tween callback opens it if the model allows.
    CurCardUpdate(id, true);
    ScratcherCard* current = currentCard.Get();
    ScratcherCard* next = nextCard.Get();
    if (!current || !next) {
        isLockView = false;
        return;
    }
    engine::Ref<ZyScratcherView> self(this);
    engine::Transform* nextTransform = next->transform();
    // The played card turns 90 degrees first, and the second stage turns it back by the same
    // amount.
    const engine::Vector3 turned = nextTransform->localEulerAngles() + engine::Vector3{0.f, 0.f, 90.f};
    engine::LocalRotateTo(nextTransform, turned, kSwapSeconds, engine::RotateMode::FastBeyond360)
        .OnComplete([self] {
            ZyScratcherView* view = self.Get();
            if (!view || !view->currentCard || !view->nextCard) return;
            engine::Transform* cur = view->currentCard->transform();
            engine::Transform* nxt = view->nextCard->transform();
            // The current card is drawn where the next card was.
            cur->SetSiblingIndex(nxt->GetSiblingIndex());
            engine::Tweens::Sequence()
                .Append(engine::ScaleTo(cur, 1.f, kSwapSeconds))
                .Join(engine::LocalMoveTo(cur, view->currentCardPos, kSwapSeconds))
                .Join(engine::ScaleTo(nxt, kNextScale, kSwapSeconds))
                .Join(engine::LocalRotateTo(nxt, nxt->localEulerAngles() - engine::Vector3{0.f, 0.f, 90.f},
                                            kSwapSeconds, engine::RotateMode::FastBeyond360))
                .Join(engine::LocalMoveTo(nxt, view->nextCardPos, kSwapSeconds))
                .OnComplete([self] {
                    ZyScratcherView* done = self.Get();
                    if (!done) return;
                    if (done->currentCard) engine::Tweens::Kill(done->currentCard->transform());
                    if (done->nextCard) engine::Tweens::Kill(done->nextCard->transform());
                    // The back card is laid out only now, when it has reached its slot, so its
                    // picture does not change during the move.
                    done->NextCardUpdate(done->nextCardIndex);
                    done->UpdateLockView();
                    ScratchCardModel& model = ScratchCardModel::Instance();
                    if (!model.IsUpLimit() && !model.IsAdPlay() && done->currentCard)
                        done->currentCard->SetCurCardEraseLock(false);
                    done->UpdateLeftCard();
                    done->isLockView = false;
                });
        });
}

void ZyScratcherView::CloseView(bool isClick) {
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
    ScratchCardModel& model = ScratchCardModel::Instance();
    model.lastShowTime = ViewModelShared::Now();
    // An interstitial follows only a close by the player; after the last card GameEnd passes false
    // and the reward popup comes instead.
    if (isClick && model.IsShowInterstitialAd())
        AdModel::Play(kPlacement, AdType::Interstitial, BannerType::size_smart, std::nullopt);
}

void ZyScratcherView::ReportEvent_scratchButtomClick(bool isUnLock) {
    Report(kButtonEvent, {{std::string(kUnlockKey), std::string(isUnLock ? kUnlocked : kNotUnlocked)}});
}

void ZyScratcherView::Report(std::string_view eventName, const std::map<std::string, std::string>& values) {
    // Built up front and captured by value, so the log callback needs neither the view nor the
    // map.
    const std::string logLine = std::string(kReportLog) + PlatformUtil::ValuesJson(values);
    TrackModel::ReportEvent(eventName, values, [logLine] { GameLog::Log(logLine); }, nullptr);
}
