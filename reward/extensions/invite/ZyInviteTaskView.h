#pragma once
// The invite-task page: the target and award of one withdrawal, the bar towards the next one (the
// withdraw button works when it is full), the invite share, and the invited friends with their
// games' progress in a recycling list, ten more fetched each time a drag ends at its bottom.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Assets.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyScrollGridVertical.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/invite/InviteTaskModel.h"

class ZyInviteTaskView;

// One invited friend: the avatar (its press shows the friend's id) and a line per game.
class InviteItem : public engine::Behaviour {
    ENGINE_COMPONENT(InviteItem, engine::Behaviour)
public:
    static constexpr std::string_view kTitleText = "Title";
    static constexpr std::string_view kProgressText = "Progress";
    static constexpr std::string_view kProgressFormat = "{0}/{1}";

    engine::Ref<engine::Button> avatar_btn;
    engine::Ref<engine::Transform> task_content;
    engine::Ref<engine::GameObject> taskItem;
    ENGINE_FIELDS(avatar_btn, task_content, taskItem)

    engine::Ref<ZyInviteTaskView> taskView;
    InviteFriendInfo info;
    bool hasInfo = false;

    void ShowContent(ZyInviteTaskView* view, const InviteFriendInfo& friendInfo);
    void Awake() override;
};

class ZyInviteTaskView : public ExtendsView {
    ENGINE_COMPONENT(ZyInviteTaskView, ExtendsView)
public:
    static constexpr int pageSize = InviteTaskModel::kPageSize;
    static constexpr std::string_view kTargetKey = "invite_task_target";
    static constexpr std::string_view kCreditGuideKey = "invite_task_credit_guide";
    static constexpr std::string_view kNoNextPageLog = "ZyInviteTaskView: no further page of friends";
    static constexpr float kCloseDelay = 3.f;
    static constexpr float kCloseGrow = 0.5f;
    static constexpr float kLayoutStep = 0.1f;
    // Games a row holds at the template's height; a first friend with more is measured on a row.
    static constexpr std::size_t kTemplateGames = 3;
    static constexpr engine::Vector2 kMeasurePosition{10000, 10000};
    static constexpr std::size_t kFullPageAbove = 9;

    engine::Ref<engine::Button> closeBtn, inviteBtn, creditCardBtn, withdraw;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Image> withdrawImg;
    engine::Ref<engine::Text> inviteTargetText, inviteReward;
    std::shared_ptr<engine::Sprite> sprite_withdraw, sprite_withdraw_grey;
    engine::Ref<engine::GameObject> InviteItem;
    engine::Ref<engine::Transform> InviteItemContent;
    engine::Ref<engine::GameObject> guideView;
    engine::Ref<engine::Transform> guideHand;
    engine::Ref<engine::Transform> userIdContent;
    engine::Ref<engine::GameObject> userIdBg;
    engine::Ref<engine::Button> userId_btn_ok;
    engine::Ref<engine::Text> userIdText;
    ENGINE_FIELDS(closeBtn, inviteBtn, creditCardBtn, withdraw, slider, withdrawImg, inviteTargetText, inviteReward,
                  sprite_withdraw, sprite_withdraw_grey, InviteItem, InviteItemContent, guideView, guideHand,
                  userIdContent, userIdBg, userId_btn_ok, userIdText)

    bool isCanWithDraw = false;
    std::vector<InviteFriendInfo> inviteds;
    engine::Ref<ZyScrollGridVertical> scrollGridVertical;
    int _invitePage = 2;
    bool _hasNextPage = true;
    bool isGuideing = false;
    engine::Ref<engine::GameObject> guideTarget;

    static void GetInviteTaskInfo(int page, std::function<void(const QoData_Invite&)> finish) {
        InviteTaskModel::GetInviteTaskInfo(page, std::move(finish));
    }

    void UpdateView(const QoData_Invite& info);
    void UpdateScrollGridVertical();
    void OnCellUpdate(ZyScrollGridCell& cell);
    void SetNextPage();
    void OnWithDraw();
    void OnCreditClick();
    void Invite();
    void StartGuide();
    void NextGuide();
    void ShowUserId(const std::string& userId);
    void CloseUserIdBg();
    void CloseView();

    void Start() override;

private:
    engine::Routine MeasureFirstRow(engine::Ref<engine::GameObject> row);
};
