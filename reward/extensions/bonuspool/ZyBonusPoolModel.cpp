#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"

#include <memory>

#include "engine/Engine.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"

ZyBonusPoolModel& ZyBonusPoolModel::Instance() {
    static std::unique_ptr<ZyBonusPoolModel> instance;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) instance.reset(new ZyBonusPoolModel());
    return *instance;
}

engine::Event<const ZyAdRebateCoinInfo&>& ZyBonusPoolModel::infoSyncListener() {
    static engine::Event<const ZyAdRebateCoinInfo&> listener;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { listener.Clear(); });
        return true;
    }();
    (void)resetHook;
    return listener;
}

void ZyBonusPoolModel::ReqConfig(std::function<void(const ZyAdRebateCoinInfo&)> success,
                                 std::function<void(const std::string&)> fail) {
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), std::nullopt,
        [success, fail](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZyAdRebateCoinInfo info;
            if (!reply.Ok()) {
                if (fail) fail(reply.Problem());
                return;
            }
            if (!reply.DataAs(info)) {
                if (fail) fail(std::string(ReplyEnvelope::kMalformedMessage));
                return;
            }
            if (success) success(info);
            infoSyncListener().Invoke(info);
        },
        [fail](const std::string& error) {
            if (fail) fail(error);
        }));
}
