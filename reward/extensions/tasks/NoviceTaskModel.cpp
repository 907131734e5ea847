#include "reward/extensions/tasks/NoviceTaskModel.h"

#include <cstdlib>
#include <utility>

#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"

NoviceTaskModel& NoviceTaskModel::Instance() {
    static NoviceTaskModel instance;
    return instance;
}

bool NoviceTaskModel::ReadEnvelope(std::string_view reply, ZyNewUserAmount& out, int& code, std::string& message) {
    ReplyEnvelope envelope = ReplyEnvelope::Parse(reply);
    message = envelope.Problem();
    code = envelope.valid ? envelope.status : kMalformedReply;
    if (!envelope.Ok()) return false;
    code = kMalformedReply;
    if (!envelope.data.is_object()) return false;
    nlohmann::json data = envelope.data;
    if (const auto cash = data.find(kCashMember); cash != data.end() && cash->is_string()) {
        const std::string text = cash->get<std::string>();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size()) return false;
        *cash = value;
    }
    ZyNewUserAmount amount;
    if (!ReplyEnvelope::Read(data, amount)) return false;
    out = std::move(amount);
    code = 0;
    return true;
}

void NoviceTaskModel::ReqNewUserEnvelope(EnvelopeAction success, FailAction fail) {
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kEnvelopePath), std::string(),
        [success, fail](const std::string& reply) {
            ZyNewUserAmount amount;
            int code = 0;
            std::string message;
            if (ReadEnvelope(reply, amount, code, message)) {
                if (success) success(amount);
                return;
            }
            engine::Log::Warning(std::string(kEnvelopeLog) + message);
            if (fail) fail(code, message);
        },
        [fail](const std::string& error) {
            engine::Log::Warning(std::string(kEnvelopeLog) + LogPrivacy::Content(error));
            if (fail) fail(kTransportCode, error);
        }));
}
