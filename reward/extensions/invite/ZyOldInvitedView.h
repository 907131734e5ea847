#pragma once
// The old-invited page: the withdrawable cash (withdraw usable from the minimum amount), the cash
// of one invitation, the invited friends, the invite share, the withdrawal history and the rules.
#include <string>
#include <string_view>

#include "engine/world/Animation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyScrollGridVertical.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/invite/OldInvitedData.h"

class ZyOldInvitedView : public ExtendsView {
    ENGINE_COMPONENT(ZyOldInvitedView, ExtendsView)
public:
    static constexpr std::string_view kTipsKey = "old_invited_tips";
    static constexpr std::string_view kFriendCountKey = "old_invited_friend_count";
    static constexpr std::string_view kRewardCountKey = "old_invited_reward_count";

    engine::Ref<engine::Text> MyIDTxt, FriendCountTxt, InvitationCountTxt, InvitationTipsTxt, InvitationSingleRewardTxt,
        Get, FriendRewardTxt;
    engine::Ref<engine::Button> RuleBtn, CloseBtn, FriendBtn, InvitedBtn, RecordBtn;
    engine::Ref<engine::Transform> ItemP;
    engine::Ref<engine::GameObject> Item;
    engine::Ref<ZyScrollRectControl> ScrollRectControl;
    ENGINE_FIELDS(MyIDTxt, FriendCountTxt, InvitationCountTxt, InvitationTipsTxt, InvitationSingleRewardTxt, Get,
                  FriendRewardTxt, RuleBtn, CloseBtn, FriendBtn, InvitedBtn, RecordBtn, ItemP, Item, ScrollRectControl)

    OldInvitedConfig InvitedRebate;
    std::string color1;
    std::string color2;

    void Init();
    void RefreshFriends();

    void FriendBtnOnClick();
    void RecordBtnOnClick();
    void InvitedBtnOnClick();
    void RuleBtnOnClick();
    void CloseBtnOnClick();

    void Awake() override;
    void Start() override;
};

class ZyOldInvitedRuleView : public ExtendsView {
    ENGINE_COMPONENT(ZyOldInvitedRuleView, ExtendsView)
public:
    static constexpr std::string_view kRule0Key = "old_invited_rule_0";
    static constexpr std::string_view kRule1Key = "old_invited_rule_1";

    engine::Ref<engine::Text> des0, des1;
    engine::Ref<engine::Button> close;
    ENGINE_FIELDS(des0, des1, close)

    void OnClose();
    void Awake() override;
};

// The main-screen button of the old-invited rebate: shown while its switch is on, glowing while the
// amount can be withdrawn; for a player who opened the page in an earlier run it opens the page by
// itself once per run.
class ZyOldInvitedEntrance : public engine::Behaviour {
    ENGINE_COMPONENT(ZyOldInvitedEntrance, engine::Behaviour)
public:
    engine::Ref<engine::Animation> light;
    engine::Ref<engine::GameObject> tips;
    ENGINE_FIELDS(light, tips)

    void FlushUI();
    void OpenView();

    void Start() override;

private:
    void OnConfig(const OldInvitedConfig& config);
};
