/*
 * Runs the slot page from the play button to the reward. Play sets isLockView and asks for an
 * advert; a watched one leads to GameStart, the reels, PlayEnd and the reward popup, and the lock
 * stays on until PlayEnd. UpdateBtn then shows the spins used and closes the page when the round
 * is used up. The awards and the winning id come from SlotModel, so its list must be filled before
 * Awake lays out the reels.
 */
#include "reward/features/slot/ZySlotView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/AudioManager.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKResConfig.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/features/popups/ZyRewardView.h"
#include "reward/features/slot/SlotModel.h"

ENGINE_REGISTER_COMPONENT(ZySlotView)

void ZySlotView::Awake() {
    sceneType = SceneType::Slot;
    engine::Ref<ZySlotView> self(this);
    if (engine::Button* back = backBtn.Get())
        back->onClick.AddListener([self] {
            if (ZySlotView* view = self.Get()) view->Close(true);
        });
    if (ButtonCustom* play = playBtn.Get()) {
        play->isOpenClickScale = true;
        play->onClick.AddListener([self] {
            if (ZySlotView* view = self.Get()) view->Play();
        });
    }
    Layout();
}

void ZySlotView::Layout() {
    UpdateBtn();
    const auto& awards = SlotModel::Instance().slotConfig.awards;
    int index = 1;
    for (ScrollMachine* reel : {match1.Get(), match2.Get(), match3.Get()}) {
        if (reel) reel->Layout(index, awards);
        ++index;
    }
}

void ZySlotView::UpdateBtn() {
    SlotModel& model = SlotModel::Instance();
    // A value of -1 means not worked out yet; the limit is fixed once per opening. With 5 a round,
    // 10 a day and currentLevel 8, it is min(5, 10 - 8) = 2. The floor of 0 also keeps a negative
    // rest from being taken for -1 again.
    if (levelMaxPerRound == -1) {
        const auto& config = model.SceneConfig;
        levelMaxPerRound = config ? config->levelMaxPerRound : -1;
        if (levelMaxPerRound == -1) levelMaxPerRound = kNoRoundLimit;
        if (config && config->levelMaxPerDay != -1)
            levelMaxPerRound = std::min(levelMaxPerRound, config->levelMaxPerDay - model.currentLevel());
        levelMaxPerRound = std::max(levelMaxPerRound, 0);
    }
    // Before the first spin the page stays open even with a limit of 0.
    if (playTimes > 0 && playTimes >= levelMaxPerRound) {
        Close(false);
        return;
    }
    if (engine::GameObject* video = videoObj.Get()) video->SetActive(true);
    if (engine::Text* label = currentText.Get()) {
        if (levelMaxPerRound < 2)
            label->SetText(std::string());
        else
            label->SetText(SDKLanguageManager::Ins().GetTextByKey(kSpinsKey) + std::string(kSpinsSeparator) +
                           std::to_string(playTimes) + std::string(kSpinsOf) + std::to_string(levelMaxPerRound));
    }
}

void ZySlotView::Play() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(SoundNameName(SoundName::GameEnsure), 1.f);
    if (isLockView) return;
    SlotModel& model = SlotModel::Instance();
    model.ReportEvent_spinClick();
    if (model.IsUpLimit()) {
        ZyToastView::ShowLimitTips();
        return;
    }
    isLockView = true;
    engine::Ref<ZySlotView> self(this);
    auto unlock = [self] {
        if (ZySlotView* view = self.Get()) view->isLockView = false;
    };
    // A watched advert keeps the lock, since the reels are about to run; an unwatched one releases
    // it here.
    AdModel::Callbacks callbacks = AdModel::WatchedCallbacks(unlock, [self, unlock](bool watched) {
        ZySlotView* view = self.Get();
        if (!view) return;
        if (watched) {
            view->GameStart();
        } else {
            GameLog::Log(kSkippedLog);
            unlock();
        }
    });
    AdModel::Play(kPlacement, AdType::reward, BannerType::size_smart, std::move(callbacks));
}

void ZySlotView::StartScroll() {
    const int id = SlotModel::Instance().awardId;
    engine::Ref<ZySlotView> self(this);
    if (ScrollMachine* reel = match1.Get()) reel->StartScroll(id, nullptr);
    if (ScrollMachine* reel = match2.Get()) reel->StartScroll(id, nullptr);
    // The third reel starts last, 0.6 seconds after the first, so with equal scroll times its stop
    // ends the spin. Without that reel PlayEnd starts at once, or the lock would stay on.
    ScrollMachine* last = match3.Get();
    if (!last) {
        StartCoroutine(PlayEnd());
        return;
    }
    last->StartScroll(id, [self] {
        if (ZySlotView* view = self.Get()) view->StartCoroutine(view->PlayEnd());
    });
}

engine::Routine ZySlotView::PlayEnd() {
    co_await engine::WaitForSeconds{kEndPause};
    // Unlocked before UpdateBtn, which may call Close, and Close does nothing while locked;
    // playTimes goes up before that call so that this spin counts.
    isLockView = false;
    const auto& config = SlotModel::Instance().SceneConfig;
    ZyRewardView::ShowView(kPlacement, false, config && config->doubles == 1);
    ++playTimes;
    UpdateBtn();
}

void ZySlotView::Close(bool isClick) {
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
    SlotModel& model = SlotModel::Instance();
    model.lastShowTime = ViewModelShared::Now();
    // Only leaving by the back button may bring an interstitial; UpdateBtn passes false when the
    // round runs out.
    if (isClick && model.IsShowInterstitialAd())
        AdModel::Play(kPlacement, AdType::Interstitial, BannerType::size_smart, std::nullopt);
}
