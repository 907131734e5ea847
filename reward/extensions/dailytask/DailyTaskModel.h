#pragma once
// The daily tasks: the server's task rows and withdrawal steps of the task period, and the page
// that claims the tasks and withdraws the steps reached.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"
#include "reward/core/SDKViewLifeListener.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

struct TaskInfo {
    std::string gameCode;
    std::string title;
    int levels = 0;
    int currentLevel = 0;
    double amount = 0;
    int taked = 0;

    ENGINE_FIELDS(gameCode, title, levels, currentLevel, amount, taked)
};

struct QoData_DailyTask {
    int days = 0;
    int remainDays = 0;
    double totalScore = 0;
    std::string withdrawType;
    std::string withdrawTypeIcon;
    std::vector<TaskInfo> tasks;
    std::vector<WithdrawAmount> withdrawAmounts;

    ENGINE_FIELDS(days, remainDays, totalScore, withdrawType, withdrawTypeIcon, tasks, withdrawAmounts)
};

class DailyTaskModel : public ZySDKExtends::ViewModel<DailyTaskModel> {
public:
    static constexpr std::string_view kTaskPath = "task/daily";
    static constexpr std::string_view kClaimPath = "task/daily/claim";
    static constexpr std::string_view kTotalScoreMember = "totalScore";
    static constexpr std::string_view kFailLog = "DailyTaskModel: request failed: ";

    // Opens the page whenever called (the entrance asks the switch); refused while it is open.
    void Show(Listener caller) override;
    void ReqStar(Action success, Action fail) override;
    // The guide page, under its own scene's switch.
    void ShowGuideView(Listener caller);
};

// Closes the daily-task page while a page opened from it shows, and opens it again (with a new
// request) when that page is destroyed.
class DailyTaskListener : public SDKViewLifeListener {
public:
    explicit DailyTaskListener(engine::Ref<engine::GameObject> taskView) : taskView_(std::move(taskView)) {}
    void OnShow() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> taskView_;
};
