#pragma once
// The bonus pool's help page: the rule text with the minimum cash amount of a withdrawal.
#include <string_view>

#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/core/ZySDKExtends.h"

class ZyBonusPoolRuleModel : public ZySDKExtends::ViewModel<ZyBonusPoolRuleModel> {
public:
    double minAmount = 0;

    void Show(Listener caller) override;
    void Show(double amount, Listener caller) {
        minAmount = amount;
        Show(std::move(caller));
    }
    // The page needs no request.
    void ReqStar(Action success, Action) override {
        if (success) success();
    }
};

class ZyBonusPoolRuleView : public ExtendsView {
    ENGINE_COMPONENT(ZyBonusPoolRuleView, ExtendsView)
public:
    static constexpr std::string_view kRuleKey = "bonus_pool_rule_2";

    engine::Ref<engine::Button> close;
    engine::Ref<engine::Text> bonusPoolRule2;
    ENGINE_FIELDS(close, bonusPoolRule2)

    void Start() override;
};
