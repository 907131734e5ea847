/*
 * Fetches the newcomer configuration, claims single tasks and hands the results to callbacks and
 * subscribers. A good configuration is stored in commonData, announced through infoSyncListener
 * and then passed to the caller, in that order. A claim reports only success or failure and leaves
 * the stored configuration as it was, so the caller must mark the task itself or request again.
 */
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"

std::int64_t ZynewcomerTask::LeftSeconds() const {
    std::int64_t value = 0;
    const char* end = leftTime.data() + leftTime.size();
    const auto [at, error] = std::from_chars(leftTime.data(), end, value);
    // The whole text must parse: "3600" gives 3600, while "3600.5", " 3600", an empty text and an
    // overflowing number give 0. A negative number is returned as it is.
    if (error != std::errc() || at != end || leftTime.empty()) return 0;
    return value;
}

engine::Event<const ZynewcomerTask&>& ZyNewcomerWelfareTaskModel::infoSyncListener() {
    static engine::Event<const ZynewcomerTask&> listener;
    // The static initialiser runs on the first call only, so one reset hook is added however often
    // the event is fetched.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { listener.Clear(); });
        return true;
    }();
    (void)hooked;
    return listener;
}

engine::Event<UserScoreStore::NewcomerWelfareTaskType, std::int32_t>&
ZyNewcomerWelfareTaskModel::NewcomerWelfareDataListener() {
    static engine::Event<UserScoreStore::NewcomerWelfareTaskType, std::int32_t> listener;
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { listener.Clear(); });
        return true;
    }();
    (void)hooked;
    return listener;
}

void ZyNewcomerWelfareTaskModel::ReqConfig(std::function<void(const ZynewcomerTask&)> success,
                                           std::function<void(const std::string&)> fail) {
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), std::nullopt,
        [success, fail](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZynewcomerTask task;
            if (!reply.Ok() || !reply.DataAs(task)) {
                engine::Log::Warning(std::string(kFailLog) + reply.Problem());
                if (reply.valid && reply.status == kProgrammeOverStatus)
                    ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kOver);
                // A reply can be Ok and still land here when its data does not fit ZynewcomerTask;
                // the caller then gets the malformed message. The configuration stored earlier
                // stays in place.
                if (fail) fail(reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage) : reply.Problem());
                return;
            }
            ZyNewcomerWelfareTaskModel& model = Instance();
            // Stored before the event and the callback run, so code in either that reads Task()
            // sees the new data.
            model.commonData = task;
            infoSyncListener().Invoke(task);
            if (success) success(task);
        },
        [fail](const std::string& error) {
            if (fail) fail(error);
        }));
}

void ZyNewcomerWelfareTaskModel::TakeNewcomerTask(int id, std::function<void()> success,
                                                  std::function<void(const std::string&)> fail) {
    // For id 12 the body is {"id":12}.
    const std::string body = nlohmann::json{{std::string(kClaimIdKey), id}}.dump();
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kClaimPath), body,
        [success, fail](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            if (!reply.Ok()) {
                engine::Log::Warning(std::string(kFailLog) + reply.Problem());
                if (fail) fail(reply.Problem());
                return;
            }
            if (success) success();
        },
        [fail](const std::string& error) {
            if (fail) fail(error);
        }));
}

void ZyNewcomerWelfareTaskModel::Show(Listener caller) {
    OpenWithRequest(std::move(caller), ExtendsSceneType::NewcomerWelfareTask);
}

void ZyNewcomerWelfareTaskModel::ReqStar(Action success, Action fail) {
    // The callbacks are set before the request starts, so they are in place when FinishRequest
    // runs for either outcome. The error text is dropped.
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig([](const ZynewcomerTask& task) { Instance().FinishRequest(true, task); },
              [](const std::string&) { Instance().FinishRequest(false, {}); });
}
