#pragma once
// The daily-task page: days left, the progress line of withdrawal steps (each step an equal share,
// the first unreached one filled in proportion) and the task rows with their claim or Go button.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/dailytask/DailyTaskModel.h"

class ZyDailyTaskView;

// One step marker of the progress line.
class LineItem : public engine::Behaviour {
    ENGINE_COMPONENT(LineItem, engine::Behaviour)
public:
    engine::Ref<engine::Image> Line;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> icon;
    ENGINE_FIELDS(Line, moneyText, btn, icon)

    WithdrawAmount withdrawAmount;
    std::function<void(WithdrawAmount)> action;

    void ShowContent(const WithdrawAmount& step, bool showLine, std::function<void(WithdrawAmount)> onClick);
    void OnBtnClick();
};

// One task row.
class TaskItem : public engine::Behaviour {
    ENGINE_COMPONENT(TaskItem, engine::Behaviour)
public:
    enum class State { Claimed, Go, Claim };
    static constexpr std::string_view kProgressLabel = "Go";
    static constexpr std::string_view kTitleFormat = "{0} ({1}/{2})";
    static constexpr std::string_view kClaimedToast = "Claimed";
    // The claim body {"data":{"gameCode": code}}, written by the JSON writer so no code can change it.
    static constexpr std::string_view kClaimDataMember = "data";
    static constexpr std::string_view kClaimCodeMember = "gameCode";
    static constexpr std::string_view kCodeKey = "gameCode";
    static constexpr std::string_view kLevelsKey = "levels";
    static constexpr std::string_view kClaimLog = "TaskItem: claim refused: ";

    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Text> taskTitle;
    engine::Ref<engine::Text> taskProgress;
    engine::Ref<engine::GameObject> taskBtnText;
    engine::Ref<engine::Text> moneyText;
    ENGINE_FIELDS(claimBtn, taskTitle, taskProgress, taskBtnText, moneyText)

    TaskInfo info;
    engine::Ref<ZyDailyTaskView> taskView;

    // A claimed task; an unfinished one (Go); a finished one to claim, also past its target.
    static State StateOf(const TaskInfo& task);

    void ShowContent(ZyDailyTaskView* view, const TaskInfo& task);
    void OnClaimClick();
    void OnGoClick();
};

class ZyDailyTaskView : public ExtendsView {
    ENGINE_COMPONENT(ZyDailyTaskView, ExtendsView)
public:
    static constexpr float kLineWidth = 550;
    // Scaled seconds after the rows are made until their layout is rebuilt.
    static constexpr float kRelayoutSeconds = 0.15f;
    // Set once the credit button's guide has been shown.
    static constexpr std::string_view kCreditGuideKey = "daily_task_credit_guide";
    static constexpr std::string_view kAmountKey = "amount";
    static constexpr std::string_view kIdKey = "id";
    static constexpr std::string_view kNotWithdrawableLog = "ZyDailyTaskView: the step cannot be withdrawn: ";
    // The server's task codes. Go closes the page for the tasks done in the game; the sign-in and
    // invitation codes open those pages; the rest do nothing.
    static constexpr std::string_view kCloseCodes[] = {"game_level", "ad_num", "watch_ad", "watch_ad_more", "spin", "level_up"};
    static constexpr std::string_view kSignInCode = "clock_in";
    static constexpr std::string_view kInviteCode = "invite";
    static constexpr std::string_view kIdleCodes[] = {"login", "share", "install"};

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> btn_credit;
    engine::Ref<engine::Text> remainDaysText;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Transform> lineItemContent;
    engine::Ref<LineItem> lineItem;
    engine::Ref<engine::Transform> taskItemContent;
    engine::Ref<TaskItem> taskItem;
    ENGINE_FIELDS(closeBtn, btn_credit, remainDaysText, progress, lineItemContent, lineItem, taskItemContent, taskItem)

    QoData_DailyTask taskInfo;

    // The share of the line filled by the score: each step 1/n; 0 without steps. A step no higher
    // than the one before it fills nothing rather than dividing by zero.
    static float ProgressFill(double totalScore, const std::vector<WithdrawAmount>& steps);

    void Start() override;
    void UpdateView();
    void UpdateProgress();
    void UpdateTasks();
    // Rebuilds the layout of the task rows at once.
    void RefreshTaskItemContent();
    // The virtual card's page, where credit-card withdrawals land.
    void OnCreditClick();
    // A reached step goes to the withdrawal view (its success marks the step withdrawn while the
    // page is open); none (only logged) for a step not withdrawable.
    std::optional<ZyWithdrawInfo> OnWithdrawClick(const WithdrawAmount& step);
    void OnWithdrawSuccess(int stepId);
    void CloseView() { Close(); }

private:
    engine::Routine RefreshTaskItemContentLater();
};
