#pragma once
// The daily bonus page: the envelope section while the new-user envelope is still offered, else
// today's bonus with its claim, the player's total and rank, and the three best players.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/dailybonus/ZyDailyBonusModel.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyDailyBonusView : public ExtendsView {
    ENGINE_COMPONENT(ZyDailyBonusView, ExtendsView)
public:
    static constexpr std::string_view kPlaceholder = "-";
    static constexpr std::string_view kRankKey = "daily_bonus_rank";
    static constexpr std::string_view kRankFormat = "0.0";
    static constexpr std::string_view kTodayLabelKey = "daily_bonus_today";
    static constexpr std::string_view kTodayOpen = " ";
    static constexpr std::string_view kTodayClose = "";
    static constexpr std::string_view kNamePrefix = "  ";
    static constexpr std::string_view kNameMask = "**";
    static constexpr std::string_view kNameSeparator = " ";
    static constexpr std::string_view kNotClaimableKey = "daily_bonus_not_claimable";
    static constexpr std::string_view kFlagKey = "can_withdraw";
    static constexpr std::string_view kFlagYes = "1";
    static constexpr std::string_view kFlagNo = "0";
    static constexpr std::string_view kBonusPlacement = "DailyBonus";
    static constexpr std::string_view kNovicePlacement = "NoviceTask";
    static constexpr float kToastSeconds = 2;

    engine::Ref<engine::GameObject> bonusObj;
    engine::Ref<engine::Button> noThanksBtn;
    engine::Ref<engine::Button> recordBtn;
    engine::Ref<engine::Button> withdrawBtn;
    engine::Ref<engine::Text> totalBonus;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> todayBonusText;
    std::vector<engine::Ref<engine::Text>> otherRankText;
    engine::Ref<engine::GameObject> bonusRewardObj;
    engine::Ref<engine::Text> bonusAmountText;
    engine::Ref<engine::Button> bonusCloseBtn;
    engine::Ref<engine::Button> bonusWithdrawBtn;
    engine::Ref<engine::GameObject> noviceObj;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Transform> light;
    engine::Ref<engine::Button> noNoviceThanksBtn;
    engine::Ref<engine::Button> noviceWithdrawBtn;
    ENGINE_FIELDS(bonusObj, noThanksBtn, recordBtn, withdrawBtn, totalBonus, rankText, todayBonusText, otherRankText,
                  bonusRewardObj, bonusAmountText, bonusCloseBtn, bonusWithdrawBtn, noviceObj, amountText, light,
                  noNoviceThanksBtn, noviceWithdrawBtn)
    // The envelope's light turns half a round every two seconds, for as long as the page is up.
    static constexpr float kLightTurnDegrees = 180.f;
    static constexpr float kLightTurnSeconds = 2.f;

    ZyDailyBonusConfigModel configModel;
    bool isNoviceShow = false;

    // One hundred times the rank, truncated to one decimal.
    static std::string RankValue(double myRank);
    // The three leaderboard lines, by rank; a line without an entry is empty.
    static std::vector<std::string> LeaderLines(std::vector<ZyDailBonusRankModel> rankList, const std::string& symbol);
    // The envelope section is offered: the novice switch on and the envelope not taken.
    bool EnvelopeShown() const;

    void Start() override;
    void OnDestroy() override;
    void FlushUI();
    // A claimable bonus goes to the withdrawal view (its success runs OnWithdrawSuccess while the
    // page is open); answers that withdrawal.
    std::optional<ZyWithdrawInfo> OnWithdrawClick();
    void OnWithdrawSuccess();
    // The coin envelope is credited here; a cash envelope goes to the withdrawal view likewise.
    std::optional<ZyWithdrawInfo> OnNoviceWithdrawClick();
    void OnNoviceWithdrawSuccess();
    // The daily-bonus records, or the virtual card's page for the credit-card currency.
    void OnRecordClick();
    void OnNoThanksBtnClick();
    void CloseView(bool isClickQuit);

private:
    void EnvelopeTaken();
};
