/*
 * Shows the reward popup, either from amounts handed in or after an advert and a server request,
 * and lets the player double it with a further advert. The amounts live in static fields, so a
 * reply that arrives late can update them and redraw whichever popup is open through Current.
 * flowRunning admits one advert or request at a time and has to be cleared on the way out, or
 * later flows are refused. CloseView empties the amounts and, for a withdrawal, leads on to the
 * withdraw view.
 */
#include "reward/features/popups/ZyRewardView.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/SDKReport.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/SceneType.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "reward/features/boxes/OfflineBoxModel.h"
#include "reward/features/boxes/PopupBoxModel.h"
#include "reward/features/scratch/ScratchCardModel.h"
#include "reward/features/slot/SlotModel.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyRewardView)

double ZyRewardView::rewardCoins = 0;
double ZyRewardView::rewardBonus = 0;
bool ZyRewardView::isCanDouble = false;
std::string ZyRewardView::adPlacement;
std::optional<ZyWithdrawInfo> ZyRewardView::withdrawInfo;

namespace {

// Registered during static initialization, before any view exists. ResetState also clears
// flowRunning, since a reset in the middle of an advert would otherwise leave new flows refused.
const bool kResetHook = [] {
    engine::Engine::AddResetHook([] { ZyRewardView::ResetState(); });
    return true;
}();

// Stamps the show time in both modes and raises the level only when count is true, for example
// from 2 to 3.
template <class Model>
void Count(bool count) {
    Model& model = Model::Instance();
    model.lastShowTime = ViewModelShared::Now();
    if (count) model.SetCurrentLevel(model.currentLevel() + 1);
}

SDKReport::Values PlacementValues(std::string_view placement) {
    return SDKReport::Values{{std::string(ZyRewardView::kPlacementKey), std::string(placement)}};
}

}  // namespace

void ZyRewardView::ResetState() {
    rewardCoins = 0;
    rewardBonus = 0;
    isCanDouble = false;
    adPlacement.clear();
    withdrawInfo.reset();
    flowRunning = false;
}

// Callbacks look the popup up here instead of holding a pointer, because it may have closed while
// an advert or request ran. Null means that no popup is open.
ZyRewardView* ZyRewardView::Current() {
    engine::GameObject* view = SDKUIManager::Instance().GetCommonView(SceneCommonType::RewardView);
    return view ? view->GetComponent<ZyRewardView>() : nullptr;
}

void ZyRewardView::Open() { SDKUIManager::Instance().ShowView(SceneCommonType::RewardView, nullptr, -1); }

void ZyRewardView::ShowView(double coin, double bonus, bool doubles, std::string_view placement) {
    rewardCoins = coin;
    rewardBonus = bonus;
    isCanDouble = doubles;
    adPlacement = std::string(placement);
    Open();
}

// Layout shows the money line while withdrawInfo is set, and CloseView passes it on to the
// withdraw view.
void ZyRewardView::ShowView(const ZyWithdrawInfo& into, bool doubles) {
    withdrawInfo = into;
    isCanDouble = doubles;
    Open();
}

void ZyRewardView::ShowView(const AdRebateInfo& info, bool doubles) {
    rewardCoins = info.addCoin;
    rewardBonus = info.addBonus;
    isCanDouble = doubles;
    Open();
}

// Unlocks the popup along with the flow, because DoublesClick locks both; without an open popup
// only the flag changes.
void ZyRewardView::EndFlow() {
    flowRunning = false;
    if (ZyRewardView* view = Current()) view->isLockView = false;
}

// Runs paid only after the advert was watched. A failed or skipped advert ends the flow here, but
// once paid runs, ending the flow is its own job.
void ZyRewardView::PlayRewarded(std::string_view placement, std::function<void()> paid) {
    AdModel::Callbacks callbacks = AdModel::WatchedCallbacks([] { EndFlow(); }, [paid = std::move(paid)](bool watched) {
        if (!watched) {
            GameLog::Log(kSkippedLog);
            EndFlow();
            return;
        }
        paid();
    });
    AdModel::Play(placement, AdType::reward, BannerType::size_smart, std::move(callbacks));
}

void ZyRewardView::ShowView(std::string_view placement, bool isShowAd, bool canDouble) {
    if (flowRunning) {
        GameLog::Log(kBusyLog);
        return;
    }
    flowRunning = true;
    adPlacement = std::string(placement);
    // The placement is copied into a string, since the view passed in may point to text that is
    // gone by the time the advert ends.
    auto request = [placement = std::string(placement), isShowAd, canDouble] {
        ZySDKCommon::ShowLoading();
        AdRebateModel::ReqFinished([placement, isShowAd, canDouble](const AdRebateInfo& info) {
            flowRunning = false;
            ZySDKCommon::HideLoading();
            // Written as a negated comparison so that a NaN amount is turned away like zero or
            // less. Such a reply opens no popup, sends no report and raises no level.
            if (!(info.addCoin > 0)) return;
            ShowView(info, canDouble);
            SDKReport::Report(kRewardGetEvent, PlacementValues(placement));
            CountScene(placement, isShowAd);
        });
    };
    if (isShowAd)
        PlayRewarded(placement, request);
    else
        request();
}

// Whether an advert came first decides which scenes count. Slot and scratch card rise only without
// one, the four boxes only after one, so a slot reward that followed an advert changes nothing
// here.
void ZyRewardView::CountScene(std::string_view placement, bool afterAdvert) {
    if (!afterAdvert) {
        if (placement == SceneTypeName(SceneType::Slot)) Count<SlotModel>(true);
        if (placement == SceneTypeName(SceneType::ScratchCard)) Count<ScratchCardModel>(true);
        return;
    }
    if (placement == SceneTypeName(SceneType::BubbleBox)) Count<BubbleModel>(true);
    if (placement == SceneTypeName(SceneType::FloatBox)) Count<FloatModel>(true);
    if (placement == SceneTypeName(SceneType::PopupBox)) Count<PopupBoxModel>(true);
    if (placement == SceneTypeName(SceneType::OfflineBox)) Count<OfflineBoxModel>(true);
}

// Used after a double: it restamps the time but keeps the level, because CountScene has already
// counted the reward when it was first given.
void ZyRewardView::MarkShown(std::string_view placement) {
    if (placement == SceneTypeName(SceneType::BubbleBox)) Count<BubbleModel>(false);
    if (placement == SceneTypeName(SceneType::FloatBox)) Count<FloatModel>(false);
    if (placement == SceneTypeName(SceneType::PopupBox)) Count<PopupBoxModel>(false);
}

// rewardFinish runs once the server's reply is in, before the popup opens and even when the reply
// grants no coins. A failed or skipped advert never reaches it. The popup then opens without a
// double offer.
void ZyRewardView::ShowChristmasReward(std::function<void()> rewardFinish) {
    if (flowRunning) {
        GameLog::Log(kBusyLog);
        return;
    }
    flowRunning = true;
    PlayRewarded(kChristmasPlacement, [rewardFinish = std::move(rewardFinish)] {
        ZySDKCommon::ShowLoading();
        AdRebateModel::ReqChristmas([rewardFinish](const AdRebateInfo& info) {
            flowRunning = false;
            ZySDKCommon::HideLoading();
            if (rewardFinish) rewardFinish();
            if (!(info.addCoin > 0)) return;
            SDKReport::Report(kRewardGetEvent, PlacementValues(kChristmasPlacement));
            ShowView(info, false);
        });
    });
}

void ZyRewardView::Awake() {
    sceneType = SceneCommonType::RewardView;
    // The handlers hold a Ref and resolve it on each click, so a click that comes after the view
    // is gone does nothing.
    engine::Ref<ZyRewardView> self(this);
    auto bind = [self](engine::Button* button, void (ZyRewardView::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (ZyRewardView* view = self.Get()) (view->*action)();
            });
    };
    bind(closeBtn.Get(), &ZyRewardView::CloseView);
    bind(claimBtn.Get(), &ZyRewardView::CloseView);
    bind(doubleBtn.Get(), &ZyRewardView::DoublesClick);
    if (kDebugGesture)
        bind(debugBtn.Get(), &ZyRewardView::OpenDebug);
    else if (engine::Button* debug = debugBtn.Get())
        debug->gameObject()->SetActive(false);
}

void ZyRewardView::Start() { Layout(); }

// Draws everything from the static fields, so it can run again on an open popup, as it does after
// a double. A line with nothing to show is hidden whole and its text left alone.
void ZyRewardView::Layout() {
    auto line = [](engine::GameObject* content, engine::Text* text, double amount) {
        if (content) content->SetActive(amount > 0);
        if (text && amount > 0) text->SetText(DoubleExtensions::ToCurrencyString(amount, true));
    };
    line(balanceContent.Get(), balanceTxt.Get(), rewardCoins);
    line(bonusContent.Get(), bonusTxt.Get(), rewardBonus);
    if (engine::GameObject* money = moneyContent.Get()) money->SetActive(withdrawInfo.has_value());
    if (withdrawInfo) {
        const std::string symbol = FrameConst::loginInfo() ? FrameConst::loginInfo()->accountDto.symbol : std::string();
        if (engine::Text* text = moneyTxt.Get())
            text->SetText(symbol + DoubleExtensions::ToCurrencyString(withdrawInfo->amount, true));
    }
    // Claim and close share the same action and take turns: with a double on offer the player sees
    // close and double, otherwise claim alone.
    if (engine::Button* claim = claimBtn.Get()) claim->gameObject()->SetActive(!isCanDouble);
    if (engine::Button* close = closeBtn.Get()) close->gameObject()->SetActive(isCanDouble);
    if (engine::Button* twice = doubleBtn.Get()) {
        twice->gameObject()->SetActive(isCanDouble);
        // The button was possibly inactive until the line above, so its layout is rebuilt at once
        // instead of being left for a later pass.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(twice->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

void ZyRewardView::DoublesClick() {
    if (flowRunning || isLockView) {
        GameLog::Log(kBusyLog);
        return;
    }
    flowRunning = true;
    // The lock makes CloseView ignore presses while the advert and the request run. Otherwise
    // closing would zero the amounts, and the reply would then add the double to nothing.
    isLockView = true;
    // A local copy keeps the request and its reports on this reward's placement even if the static
    // one changes meanwhile.
    const std::string placement = adPlacement;
    PlayRewarded(placement, [placement] {
        ZySDKCommon::ShowLoading();
        AdRebateModel::ReqFinished([placement](const AdRebateInfo& info) {
            EndFlow();
            ZySDKCommon::HideLoading();
            if (!(info.addCoin > 0)) return;
            // A popup showing 30 coins that is granted 30 more goes to 60. Clearing isCanDouble
            // before Layout swaps the double button for claim.
            rewardCoins += info.addCoin;
            rewardBonus += info.addBonus;
            isCanDouble = false;
            if (ZyRewardView* view = Current()) view->Layout();
            SDKReport::Report(kRewardDoubleGetEvent, PlacementValues(placement));
            MarkShown(placement);
        });
    });
}

void ZyRewardView::CloseView() {
    if (isLockView) return;
    Destroy();
    // Has to come before the reset below, which empties the info passed on here. The lines after
    // Destroy touch static fields only.
    if (withdrawInfo) ZyWithdrawView::ShowView(*withdrawInfo, [] {});
    rewardCoins = 0;
    rewardBonus = 0;
    withdrawInfo.reset();
}

// Counts taps that follow each other within kDebugTapGapMs and is true on the one that reaches
// kDebugTaps. If the gap were 500, taps at 1000, 1400 and 2000 would count 1, 2 and 1 again, as
// the last came 600 after its predecessor. The completing tap sets the count to 0, so the next one
// starts at 1 however soon it comes.
bool ZyRewardView::CountDebugTap(int& click, std::int64_t& lastClickTime, std::int64_t now) {
    click = now - lastClickTime < kDebugTapGapMs ? click + 1 : 1;
    if (click >= kDebugTaps) {
        click = 0;
        return true;
    }
    lastClickTime = now;
    return false;
}

void ZyRewardView::OpenDebug() {
    if (!kDebugGesture) return;
    // Seconds become whole milliseconds, 2.5 giving 2500. Unscaled time keeps the gaps real while
    // the game's time is slowed or paused.
    const auto now = static_cast<std::int64_t>(engine::Time::unscaledTime() * 1000.0);
    if (!CountDebugTap(click, lastClickTime, now)) return;
    // The switch is stored first, so it stays on even when there is no SDKGaming instance to show
    // the log view now.
    engine::Prefs::SetInt(SDKGaming::kConsoleSwitchKey, 1);
    if (SDKGaming* gaming = SDKGaming::instance()) gaming->ShowLogView();
}
