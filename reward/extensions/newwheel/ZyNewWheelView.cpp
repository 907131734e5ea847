/*
 * Runs the wheel page from opening to prize. A press passes through PlayClick, an advert unless
 * the spin is free, GameStart's request, Play's turn of the disc, GameEnd's pause and PayPrize,
 * which counts the spin and lets UpdateBtn offer another or close the page. isLockView is taken at
 * the press and held through this chain, and while it is set further spins, the record button and
 * closing are ignored. The sectors come from the model's ItemConfig and the spin limits from its
 * SceneConfig.
 */
#include "reward/extensions/newwheel/ZyNewWheelView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/Instantiate.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/AudioManager.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/SDKReport.h"
#include "reward/core/views/ViewModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordModel.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/core/FrameConst.h"
#include "reward/features/guides/ZyGuideView_NewWheel.h"
#include "reward/features/popups/ZyRewardView.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyNewWheelView)

namespace {

constexpr std::string_view kFirst = "{0}";
constexpr std::string_view kSecond = "{1}";

void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the token is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

}  // namespace

int ZyNewWheelView::RandomOffset(int sectorCount) {
    if (sectorCount <= 0) return 0;
    const int half = static_cast<int>(std::floor(360.f / static_cast<float>(sectorCount))) / 2;
    // Over 90 sectors the range 2 - half .. half - 2 is empty: the pointer stays on the centre.
    if (half - 2 < 2 - half) return 0;
    // The upper bound is exclusive. With 8 sectors of 45 degrees half is 22, so the shift runs
    // from -20 to 20 and stays clear of the edges at 22.5.
    return engine::Random::Range(2 - half, half - 1);
}

// Example: 8 sectors, index 2 and offset 5 give -1440 - 90 + 5 = -1525, four whole turns and 85
// degrees more. The count must not be 0; Play calls this only with a winner found in items.
float ZyNewWheelView::TargetAngle(int sectorCount, int awardIndex, int offset) {
    const float sector = 360.f / static_cast<float>(sectorCount);
    return kFullTurns - sector * static_cast<float>(awardIndex) + static_cast<float>(offset);
}

int ZyNewWheelView::ConfigId() const {
    const auto& config = ZyNewWheelModel::Instance().ItemConfig;
    return config ? config->id : 0;
}

void ZyNewWheelView::ReportWithId(std::string_view eventName) const {
    SDKExtendsReport::Report(eventName, SDKExtendsReport::Values{{std::string(kIdKey), std::to_string(ConfigId())}});
}

void ZyNewWheelView::Start() {
    engine::Ref<ZyNewWheelView> self(this);
    if (backBtn) {
        backBtn->onClick.AddListener([self] {
            if (self) self->CloseView(true);
        });
        backBtn->transform()->SetLocalScale({0, 0, 1});
        engine::ScaleTo(backBtn->transform(), 1.f, kBackGrow).SetDelay(kBackDelay);
    }
    if (playBtn) {
        playBtn->isOpenClickScale = true;
        playBtn->onClick.AddListener([self] {
            if (self) self->PlayClick();
        });
    }
    if (recordBtn)
        recordBtn->onClick.AddListener([self] {
            if (self) self->OnRecordClick();
        });
    ZyNewWheelModel& model = ZyNewWheelModel::Instance();
    // The guide opens for a player's first visit; its spin is free.
    if (!model.isPlay) isHideAds = ZyGuideView_NewWheel::ShowView(this);
    if (isAdTips) isAdTips->SetActive(!isHideAds);
    Layout();
    ReportWithId(kPageShowEvent);
    // This block follows Layout because the spin needs the sectors, and because UpdateBtn inside
    // Layout shows the play button that is hidden here. UpdateBtn in PayPrize brings the button
    // back.
    if (model.isPlay) {
        if (playBtn) playBtn->gameObject()->SetActive(false);
        // Cleared at once, so the next ordinary opening does not spin by itself.
        model.isPlay = false;
        // Must be set before PlayClick, which then takes its branch without an advert.
        isHideAds = true;
        PlayClick();
    }
    if (withdrawRecordGuideHand) withdrawRecordGuideHand->SetActive(false);
    CheckShowRecordGuide();
}

void ZyNewWheelView::CheckShowRecordGuide() {
    // OnRecordClick writes this key when the hand is pressed away; until then each opening asks
    // for the records again.
    if (engine::Prefs::HasKey(kRecordGuideKey)) return;
    engine::Ref<ZyNewWheelView> self(this);
    ZyWithdrawUtils::GetWithdrawRecords(
        {ZyWithdrawType::new_user_envelope, ZyWithdrawType::ad_rebate},
        [self](const ZyInvitationAdWithdrawRecord& record) {
            if (!self) return;
            // Kept whether or not an entry is paid, so OnRecordClick can open the record page with
            // it. Only a paid entry brings up the hand.
            self->withdrawRecord = record;
            const bool paid = std::any_of(record.beanList.begin(), record.beanList.end(), [](const auto& entry) {
                return entry.transferStatus == kPaidStatus;
            });
            if (paid && self->withdrawRecordGuideHand) self->withdrawRecordGuideHand->SetActive(true);
        },
        nullptr, true);
}

void ZyNewWheelView::ClearItems() {
    for (auto& item : items) {
        if (!item) continue;
        // Layout moved the text under textParent, so destroying the item alone would leave it on
        // the page.
        if (item->awardText) engine::Destroy(item->awardText->gameObject());
        engine::Destroy(item->gameObject());
    }
    items.clear();
}

void ZyNewWheelView::Layout() {
    UpdateBtn();
    // Laid out again after a failed draw: the old sectors go first, so none is doubled.
    ClearItems();
    const auto& config = ZyNewWheelModel::Instance().ItemConfig;
    if (!config || !itemOri || !itemParent) return;
    const int n = static_cast<int>(config->wheelRewards.size());
    if (n == 0) return;
    const float angle = 360.f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        engine::GameObject* copy = engine::Instantiate(itemOri.Get(), itemParent.Get());
        copy->SetActive(true);
        copy->transform()->SetAsFirstSibling();
        auto* item = copy->GetComponent<ZyNewWheelItem>();
        if (!item) continue;
        item->Layout(angle, i, config->wheelRewards[static_cast<std::size_t>(i)]);
        if (item->awardText && textParent) item->awardText->transform()->SetParent(textParent.Get(), true);
        // The position in items serves as the sector number that Play hands to TargetAngle, so the
        // order of wheelRewards must be kept.
        items.emplace_back(item);
    }
}

void ZyNewWheelView::UpdateBtn() {
    ZyNewWheelModel& model = ZyNewWheelModel::Instance();
    // -1 means not worked out yet; the limit is then fixed for this opening. With 5 per round, 10
    // per day and 8 already spun, 2 are left and the limit is 2. It must not be recomputed after a
    // spin, since currentLevel has then grown as well as playTimes.
    if (levelMaxPerRound == -1) {
        const ZyGameSceneConfig scene = model.SceneConfig.value_or(ZyGameSceneConfig{});
        levelMaxPerRound = scene.levelMaxPerRound == -1 ? kUnlimitedRound : scene.levelMaxPerRound;
        if (scene.levelMaxPerDay >= 0) {
            const int left = scene.levelMaxPerDay - model.currentLevel();
            if (left < levelMaxPerRound) levelMaxPerRound = left;
        }
        // Also keeps a negative remainder from looking like the -1 that asks for a new
        // calculation.
        if (levelMaxPerRound < 0) levelMaxPerRound = 0;
    }
    // Without the first test a limit of 0 would close the page as it opens, before any spin.
    if (playTimes > 0 && playTimes >= levelMaxPerRound) {
        CloseView(false);
        return;
    }
    if (currentText) {
        if (levelMaxPerRound < 2) {
            currentText->SetText(std::string());
        } else {
            std::string counts(kTimesFormat);
            ReplaceAll(counts, kFirst, std::to_string(playTimes));
            ReplaceAll(counts, kSecond, std::to_string(levelMaxPerRound));
            currentText->SetText(SDKLanguageManager::Ins().GetTextByKey(kTimesLabelKey) + counts);
        }
    }
    if (playBtn) playBtn->gameObject()->SetActive(true);
}

void ZyNewWheelView::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(kEnsureSound, 1.f);
    if (isLockView) return;
    ReportWithId(kSpinClickEvent);
    // Given back by GameEnd, by a failed draw or by an advert that was not watched.
    isLockView = true;
    if (isHideAds) {
        // The free spin is used up here, before the draw is requested, so the next press goes to
        // an advert.
        isHideAds = false;
        GameStart();
        return;
    }
    const auto& pellar = SDKConfig::Instance().loginConfig.pellarConfig;
    // The second reward type is chosen only when the login configuration names a unit for it.
    const AdType type = pellar && !pellar->rewardUnitId2.empty() ? AdType::reward2 : AdType::reward;
    engine::Ref<ZyNewWheelView> self(this);
    auto unlock = [self] {
        if (self) self->isLockView = false;
    };
    AdModel::Callbacks callbacks = AdModel::WatchedCallbacks(unlock, [self](bool watched) {
        if (!self) return;
        if (watched)
            self->GameStart();
        else
            self->isLockView = false;
    });
    AdModel::Play(kPlacement, type, BannerType::size_smart, std::move(callbacks));
}

void ZyNewWheelView::GameStart() {
    engine::Ref<ZyNewWheelView> self(this);
    ZyNewWheelModel::Instance().ReqFinished(
        [self](const ZyNewWheelReward& reward) {
            if (self) self->Play(reward);
        },
        [self](const std::string&) {
            if (!self) return;
            // The sectors are rebuilt before the lock is lifted, so no press meets half a wheel. A
            // failed draw is not added to playTimes or to the day's spins.
            self->Layout();
            self->isLockView = false;
        });
}

void ZyNewWheelView::Play(const ZyNewWheelReward& rewardInfo) {
    if (pointer) pointer->SetEnabled(true);
    SDKReport::Report(kPlayEvent, std::nullopt);
    int awardIndex = -1;
    // Runs to the end even after a match, because every sector's colour is reset. If two sectors
    // share the id, the later one wins.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        if (items[i]->data.id == rewardInfo.wheelId) awardIndex = static_cast<int>(i);
        items[i]->ResetColor();
    }
    engine::Ref<ZyNewWheelView> self(this);
    SDKGaming* gaming = SDKGaming::instance();
    if (awardIndex < 0) {
        GameLog::Log(kMissingSectorLog, rewardInfo.wheelId);
        if (pointer) pointer->SetEnabled(false);
        Layout();
        // The server has paid: the prize is still shown and routed, only the turn is skipped.
        ZyNewWheelInfo info;
        info.id = rewardInfo.wheelId;
        if (gaming) gaming->StartCoroutine(GameEnd(self, info, rewardInfo));
        return;
    }
    if (lightAni) lightAni->Stop(kLightClip);
    if (light) light->color = engine::Color::white();
    const int n = static_cast<int>(items.size());
    const float target = TargetAngle(n, awardIndex, RandomOffset(n));
    if (!itemParent) return;
    // The prize data is copied and the winner held by a checked handle, as both are used seconds
    // later, when the sectors may be gone.
    const ZyNewWheelInfo info = items[static_cast<std::size_t>(awardIndex)]->data;
    engine::Ref<ZyNewWheelItem> winner = items[static_cast<std::size_t>(awardIndex)];
    // The full turns are part of the angle, so the disc turns them before it stops.
    engine::LocalRotateTo(itemParent.Get(), {0, 0, target}, kTurnSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([self, winner, info, rewardInfo] {
            if (!self) return;
            if (self->light) self->light->color = engine::Color{1, 1, 1, 1};
            if (self->itemParent) engine::Tweens::Kill(self->itemParent.Get());
            if (winner) winner->AwardEffect();
            if (SDKGaming* host = SDKGaming::instance()) host->StartCoroutine(GameEnd(self, info, rewardInfo));
            if (self->light) engine::Tweens::Kill(self->light.Get());
            if (self->lightAni) self->lightAni->Play(kLightClip);
            if (self->pointer) self->pointer->SetEnabled(false);
        });
}

// The arguments are taken by value because the routine goes on after its caller has returned;
// references would dangle after the wait.
engine::Routine ZyNewWheelView::GameEnd(engine::Ref<ZyNewWheelView> view, ZyNewWheelInfo info,
                                        ZyNewWheelReward reward) {
    co_await engine::WaitForSeconds(kPauseSeconds);
    // The routine runs on the reward host, which outlives the page.
    if (!view) co_return;
    // Unlocked before PayPrize: UpdateBtn there may call CloseView, which does nothing while
    // locked, and the page would stay open after its last spin.
    view->isLockView = false;
    view->PayPrize(info, reward);
}

void ZyNewWheelView::PayPrize(const ZyNewWheelInfo& info, const ZyNewWheelReward& reward) {
    ZyNewWheelModel& model = ZyNewWheelModel::Instance();
    const SDKExtendsReport::Values values{{std::string(kIdKey), std::to_string(info.id)},
                                          {std::string(kTypeKey), std::to_string(info.type)},
                                          {std::string(kRateKey), ZyNewWheelItem::AwardText(info.rate).substr(
                                                                      ZyNewWheelItem::kAwardPrefix.size())}};
    // Coins take precedence: a reward with both amounts shows only the coin popup. ReqFinished has
    // already updated the score, so this only presents it.
    if (reward.addCoin > 0) {
        const bool doubles = model.SceneConfig && model.SceneConfig->doubles == 1;
        ZyRewardView::ShowView(reward.addCoin, 0, doubles, kPlacement);
        SDKExtendsReport::Report(kDiamondGetEvent, values);
    } else if (reward.withdrawAmount > 0) {
        ZyWithdrawInfo cash;
        cash.amount = reward.withdrawAmount;
        cash.type = ZyWithdrawType::new_lucky_wheel;
        cash.id = 1;
        cash.withdrawType = std::string(kCashWithdrawType);
        ZyRewardView::ShowView(cash, false);
        SDKExtendsReport::Report(kMoneyGetEvent, values);
    }
    if (isAdTips) isAdTips->SetActive(!isHideAds);
    // A spin counts even when it paid neither coins nor cash. playTimes must grow before
    // UpdateBtn, which compares it with the limit.
    model.SetCurrentLevel(model.currentLevel() + 1);
    ++playTimes;
    UpdateBtn();
}

void ZyNewWheelView::CloseView(bool isClick) {
    if (isLockView) return;
    ZyNewWheelModel& model = ZyNewWheelModel::Instance();
    const int id = ConfigId();
    Close();
    // Taken at closing, so IsTimeToShow measures lockInterval from the end of a visit, not from
    // its start.
    model.lastShowTime = ViewModelShared::Now();
    // UpdateBtn closes with false: no quit event, no interstitial, and the close counters stay
    // unchanged.
    if (!isClick) return;
    SDKExtendsReport::Report(kPageQuitEvent, SDKExtendsReport::Values{{std::string(kIdKey), std::to_string(id)}});
    if (model.IsShowInterstitialAd()) AdModel::Play(kPlacement, AdType::Interstitial, BannerType::size_smart, std::nullopt);
}

void ZyNewWheelView::OnRecordClick() {
    if (isLockView) return;
    // The guide is marked as done only if the hand was showing; an earlier press leaves it due.
    if (withdrawRecordGuideHand && withdrawRecordGuideHand->activeSelf()) {
        engine::Prefs::SetInt(kRecordGuideKey, 1);
        withdrawRecordGuideHand->SetActive(false);
    }
    const auto& login = FrameConst::loginInfo();
    std::string currency = login ? login->accountDto.currency : std::string();
    std::transform(currency.begin(), currency.end(), currency.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (currency == ZyWithdrawView::kCreditCardCurrency) {
        ZyCreditCardView::ShowView();
        return;
    }
    ZyBonusPoolRecordModel& records = ZyBonusPoolRecordModel::Instance();
    if (!withdrawRecord) {
        records.Show(ZyWithdrawType::new_lucky_wheel);
        return;
    }
    // The kept reply is shown once; the next press fetches the wheel's own records.
    records.Show(std::exchange(withdrawRecord, std::nullopt).value(), nullptr);
}
