#pragma once
// The invite task: a cash withdrawal each time a target number of invited friends is reached, with
// the invited friends and the progress of their games, ten to a page.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/dailytask/DailyTaskModel.h"
#include "reward/features/records/QoAward.h"

struct InviteFriendInfo {
    std::string userId;
    std::vector<TaskInfo> games;  // the daily tasks' row: title and progress are read

    ENGINE_FIELDS(userId, games)
};

struct QoData_Invite {
    int inviteTarget = 0;     // friends for one withdrawal
    int inviteCompleted = 0;  // friends invited in total
    int canTakeNum = 0;
    int taked = 0;
    QoAward award;
    std::vector<InviteFriendInfo> friendInviteds;

    ENGINE_FIELDS(inviteTarget, inviteCompleted, canTakeNum, taked, award, friendInviteds)
};

class InviteTaskModel : public ZySDKExtends::ViewModel<InviteTaskModel> {
public:
    static constexpr std::string_view kInvitePath = "invite/task";
    static constexpr std::string_view kPageKey = "pageNum";
    static constexpr std::string_view kPageSizeKey = "pageSize";
    static constexpr int kPageSize = 10;
    static constexpr std::string_view kFailedLog = "InviteTaskModel: invite page request failed: ";

    // Refused while the page is open; asks no switch (the entrance does).
    void Show(Listener caller) override;
    // Page 1 into commonData (a QoData_Invite), then the page opens.
    void ReqStar(Action success, Action fail) override;
    // Another page; a refusal or failure only logs.
    static void GetInviteTaskInfo(int page, std::function<void(const QoData_Invite&)> finish);

    // The bar towards the next withdrawal: the friends beyond the withdrawn targets over the
    // target. A target of zero or below can never be reached: 0.
    static float Progress(const QoData_Invite& info);
    // The bar is full.
    static bool CanWithdraw(const QoData_Invite& info) { return Progress(info) >= 1.f; }
};
