#pragma once
// The friend rebate's rules: six localised lines, the third naming the advert count a friend
// must reach.
#include <array>
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyFriendRebateRuleView : public ExtendsView {
    ENGINE_COMPONENT(ZyFriendRebateRuleView, ExtendsView)
public:
    static constexpr std::array<std::string_view, 6> kRuleKeys = {
        "friend_rebate_rule_0", "friend_rebate_rule_1", "friend_rebate_rule_2",
        "friend_rebate_rule_3", "friend_rebate_rule_4", "friend_rebate_rule_5"};
    // The line that names the advert count.
    static constexpr std::size_t kAdNumLine = 2;

    engine::Ref<engine::Text> des0, des1, des2, des3, des4, des5;
    engine::Ref<engine::Button> close;
    ENGINE_FIELDS(des0, des1, des2, des3, des4, des5, close)

    void OnClose();
    void Awake() override;
};
