#pragma once
// The bonus pool page: yesterday's bonus (withdrawable today) and today's (withdrawable tomorrow) in
// points and in cash, the withdrawal of yesterday's bonus, its rule, tips and records.
#include <optional>
#include <string_view>

#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyBonusPoolView : public ExtendsView {
    ENGINE_COMPONENT(ZyBonusPoolView, ExtendsView)
public:
    static constexpr std::string_view kPlaceholder = "-";
    // The flag of the withdraw-click reports: can withdraw, cannot.
    static constexpr std::string_view kFlagKey = "can_withdraw";
    static constexpr std::string_view kFlagYes = "1";
    static constexpr std::string_view kFlagNo = "0";
    static constexpr std::string_view kTakenTipKey = "bonus_pool_taken_tip";
    static constexpr std::string_view kMinAmountTipKey = "bonus_pool_min_amount_tip";
    static constexpr float kToastSeconds = 2;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> helpBtn;
    engine::Ref<engine::Button> withdrawBtn;
    engine::Ref<engine::Button> tipBtn;
    engine::Ref<engine::Button> recordBtn;
    engine::Ref<engine::Text> todayCoin;
    engine::Ref<engine::Text> todayAmount;
    engine::Ref<engine::Text> tomorrowCoin;
    engine::Ref<engine::Text> tomorrowAmount;
    engine::Ref<engine::GameObject> box;
    ENGINE_FIELDS(closeBtn, helpBtn, withdrawBtn, tipBtn, recordBtn, todayCoin, todayAmount, tomorrowCoin,
                  tomorrowAmount, box)

    // The box's layers: its canvas at the page's order o, two child canvases at o + 2 and o + 4,
    // the renderers (effects) under two other children at o + 3.
    static constexpr std::string_view kBoxBackCanvas = "Back";
    static constexpr std::string_view kBoxFrontCanvas = "Front";
    static constexpr std::string_view kBoxEffects[] = {"Light", "Coins"};
    void LayerBox();

    ZyAdRebateCoinInfo adRebateCoinInfo;
    bool isCanWithdraw = false;

    void Start() override;
    // Fills the page from the model's configuration.
    void Fill();
    // Reports the click; when yesterday's bonus can be withdrawn, hands it to the withdrawal view
    // (whose success runs OnWithdrawSuccess while the page is open) and answers that withdrawal.
    std::optional<ZyWithdrawInfo> OnWithdrawClick();
    // After a withdrawal: taken, placeholders, the score and every holder told.
    void OnWithdrawSuccess();
    void OnHelpClick();
    void OnTipsClick();
    void OnRecordClick();
    void CloseView() { Close(); }
};
