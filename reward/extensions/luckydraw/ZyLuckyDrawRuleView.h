#pragma once
// The lucky draw's rules page: the activity's first and last day and three rules naming the prizes.
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyLuckyDrawRuleView : public ExtendsView {
    ENGINE_COMPONENT(ZyLuckyDrawRuleView, ExtendsView)
public:
    static constexpr std::string_view kDateSeparator = "/";
    static constexpr std::string_view kRangeSeparator = " - ";
    static constexpr std::string_view kRule1Key = "lucky_draw_rule_1";
    static constexpr std::string_view kRule2Key = "lucky_draw_rule_2";
    static constexpr std::string_view kRule3Key = "lucky_draw_rule_3";

    engine::Ref<engine::Text> data;
    engine::Ref<engine::Text> rule1;
    engine::Ref<engine::Text> rule2;
    engine::Ref<engine::Text> rule3;
    engine::Ref<engine::Button> close;
    ENGINE_FIELDS(data, rule1, rule2, rule3, close)

    void Start() override;
    // The first day and the day before the over day of the stored activity.
    static std::string DateRange();
};
