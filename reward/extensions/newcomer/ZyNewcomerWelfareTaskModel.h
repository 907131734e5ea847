#pragma once
// The newcomer programme's tasks: the configuration of the window (its tasks of every day, the
// collected cash and the target), the claim of one task, and the events through which the
// entrance learns of new data and of counted progress.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Reflect.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/core/ZySDKExtends.h"

struct ZyNewcomerTaskItem {
    double amount = 0;
    int currentLevel = 0;
    int day = 0;  // from 1
    std::string gameCode;
    int id = 0;
    int levels = 0;
    int taked = 0;
    std::string title;
    int video = 0;

    ENGINE_FIELDS(amount, currentLevel, day, gameCode, id, levels, taked, title, video)
};

struct ZynewcomerTask {
    double amount = 0;
    double initAmount = 0;
    std::string leftTime;  // whole seconds as text
    int duration = 0;      // days
    std::vector<ZyNewcomerTaskItem> taskList;
    int withdraw = 0;
    double withdrawAmount = 0;

    ENGINE_FIELDS(amount, initAmount, leftTime, duration, taskList, withdraw, withdrawAmount)

    // Seconds left; a text that is not a whole number counts as no time left.
    std::int64_t LeftSeconds() const;
};

class ZyNewcomerWelfareTaskModel : public ZySDKExtends::ViewModel<ZyNewcomerWelfareTaskModel> {
public:
    static constexpr std::string_view kConfigPath = "task/newcomer";
    static constexpr std::string_view kClaimPath = "task/newcomer/claim";
    static constexpr std::string_view kClaimIdKey = "id";
    static constexpr int kProgrammeOverStatus = 100;
    static constexpr std::string_view kFailLog = "ZyNewcomerWelfareTaskModel: request failed: ";

    static engine::Event<const ZynewcomerTask&>& infoSyncListener();
    // The task kind and the count added. Engine::Reset (tests) drops the subscribers.
    static engine::Event<UserScoreStore::NewcomerWelfareTaskType, std::int32_t>& NewcomerWelfareDataListener();

    // Status 100 ends the programme for good.
    void ReqConfig(std::function<void(const ZynewcomerTask&)> success, std::function<void(const std::string&)> fail);
    // Claims one task. A refusal fails like a lost request, so the page never waits behind the
    // loading view.
    void TakeNewcomerTask(int id, std::function<void()> success, std::function<void(const std::string&)> fail);
    void Show(Listener caller) override;
    void ReqStar(Action success, Action fail) override;

    // The task data of the last configuration, if any.
    const ZynewcomerTask* Task() const { return std::any_cast<ZynewcomerTask>(&commonData); }
};
