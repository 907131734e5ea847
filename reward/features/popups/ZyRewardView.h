#pragma once
// The common reward popup: up to three lines (coins, bonus, a cash amount), a double offer paid by
// a rewarded advert, and a claim or close button. Its content lives in static fields that the show
// overloads set, so the popup reads them when it is made; one popup exists at a time.
//
// An advert pays only when it reports that it was watched (its play-finished or reward answer
// before it closed). One advert or rebate flow runs at a time: a flow started while another runs
// is refused, and a failed load ends the flow, so the next tap may start again. The popup is locked
// while its double runs, so it cannot close under a payment in flight.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/AdRebateModel.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyRewardView : public ZyCommonView {
    ENGINE_COMPONENT(ZyRewardView, ZyCommonView)
public:
    static constexpr std::string_view kRewardGetEvent = "reward_get";
    static constexpr std::string_view kRewardDoubleGetEvent = "reward_double_get";
    static constexpr std::string_view kPlacementKey = "placement";
    static constexpr std::string_view kChristmasPlacement = "Christmas";
    static constexpr std::string_view kBusyLog = "ZyRewardView: a reward flow is running; the request is ignored";
    static constexpr std::string_view kSkippedLog = "ZyRewardView: advert not watched; nothing paid";
    // Taps of the hidden developer entry: this many, each within the gap of the one before.
    static constexpr int kDebugTaps = 8;
    static constexpr std::int64_t kDebugTapGapMs = 250;
#if defined(SLOT_DEV_TOOLS) && SLOT_DEV_TOOLS
    static constexpr bool kDebugGesture = true;
#else
    static constexpr bool kDebugGesture = false;
#endif

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Button> doubleBtn;
    engine::Ref<engine::GameObject> balanceContent;
    engine::Ref<engine::Text> balanceTxt;
    engine::Ref<engine::GameObject> bonusContent;
    engine::Ref<engine::Text> bonusTxt;
    engine::Ref<engine::GameObject> moneyContent;
    engine::Ref<engine::Text> moneyTxt;
    engine::Ref<engine::Button> debugBtn;
    ENGINE_FIELDS(closeBtn, claimBtn, doubleBtn, balanceContent, balanceTxt, bonusContent, bonusTxt, moneyContent,
                  moneyTxt, debugBtn)

    int click = 0;
    // Unscaled milliseconds of the last counted tap.
    std::int64_t lastClickTime = INT64_MIN / 2;

    // Static content of the popup.
    static double rewardCoins;
    static double rewardBonus;
    static bool isCanDouble;
    static std::string adPlacement;
    static std::optional<ZyWithdrawInfo> withdrawInfo;
    // Whether an advert or rebate flow of the popup runs now.
    static bool IsFlowRunning() { return flowRunning; }

    // The reward of a finished scene from the rebate endpoint, after a rewarded advert when
    // isShowAd; opens only for a positive reward.
    static void ShowView(std::string_view adPlacement, bool isShowAd, bool isCanDouble);
    static void ShowView(double coin, double bonus, bool doubles, std::string_view adPlacement);
    static void ShowView(const ZyWithdrawInfo& into, bool doubles);
    static void ShowView(const AdRebateInfo& info, bool doubles);
    static void ShowChristmasReward(std::function<void()> rewardFinish);

    void CloseView();
    void DoublesClick();
    void OpenDebug();
    // Counts one tap of the developer entry at now (milliseconds); true on the tap that opens the
    // console, which starts the count again.
    static bool CountDebugTap(int& click, std::int64_t& lastClickTime, std::int64_t now);
    // Lines and buttons from the static content.
    void Layout();

    void Awake() override;
    void Start() override;

    // Tests: back to the start of a run (Engine::Reset does it).
    static void ResetState();

private:
    static void Open();
    // Plays a rewarded advert and calls paid once it closed after being watched; every other end
    // of the play ends the flow.
    static void PlayRewarded(std::string_view placement, std::function<void()> paid);
    static void CountScene(std::string_view placement, bool afterAdvert);
    static void MarkShown(std::string_view placement);
    // The flow is over: another may start and the popup's buttons work again.
    static void EndFlow();
    static ZyRewardView* Current();

    static inline bool flowRunning = false;
};
