/*
 * Sends the new-user envelope request and sorts the reply into a refusal, an unreadable reply or
 * an envelope. The success callback runs only for the last of these; the other outcomes go through
 * one helper that logs before it calls fail.
 */
#include "reward/extensions/tasks/NoviceTaskModel.h"

#include <memory>

#include "engine/Engine.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"

NoviceTaskModel& NoviceTaskModel::Instance() {
    static std::unique_ptr<NoviceTaskModel> instance;
    // The static initialiser runs once, so one hook is registered however often Instance is
    // called. After a reset the next call builds a new object, so don't keep the reference across
    // a reset.
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) instance = std::make_unique<NoviceTaskModel>();
    return *instance;
}

void NoviceTaskModel::ReqNewUserEnvelope(std::function<void(const ZyNewUserAmount&)> success,
                                         std::function<void(int, const std::string&)> fail) {
    auto failWith = [fail](int code, const std::string& message) {
        GameLog::Log(std::string(kEnvelopeLog) + message);
        if (fail) fail(code, message);
    };
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kEnvelopePath), std::string(),
        [success, failWith](const std::string& text) {
            ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            // A refusal keeps the server's own code: status 3 reaches fail as 3 with its message.
            // An invalid reply skips this branch and ends as kTransportCode below.
            if (reply.valid && reply.status != 0) {
                failWith(reply.status, reply.message);
                return;
            }
            ZyNewUserAmount amount;
            bool ok = reply.Ok() && reply.data.is_object();
            if (ok) {
                // The cash travels as a number text.
                auto cash = reply.data.find(kCashMember);
                double value = 0;
                if (cash != reply.data.end() && cash->is_string()) {
                    // The text is replaced in place by its number, "12.5" by 12.5, before DataAs
                    // reads the record. A missing or non-text cash is left as it came.
                    ok = ZyCurrencyMallModel::ParseNumber(cash->get_ref<const std::string&>(), value);
                    *cash = value;
                }
                ok = ok && reply.DataAs(amount);
            }
            if (!ok) {
                failWith(kTransportCode, std::string(ReplyEnvelope::kMalformedMessage));
                return;
            }
            if (success) success(amount);
        },
        [failWith](const std::string& error) { failWith(kTransportCode, error); }));
}
