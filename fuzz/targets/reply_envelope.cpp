// The reward server's reply envelope: a JSON object with an integer status, an optional message
// and the request's data. A text is an envelope exactly when it is an object whose status is an
// integer an int holds; an envelope written back reads equal, and anything else is malformed.
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/ReplyEnvelope.h"

namespace {

using nlohmann::json;

bool IsEnvelope(const json& reply) {
    if (!reply.is_object()) return false;
    const auto status = reply.find(std::string(ReplyEnvelope::kStatusMember));
    if (status == reply.end() || !status->is_number_integer()) return false;
    if (status->is_number_unsigned()) return status->get<std::uint64_t>() <= std::numeric_limits<int>::max();
    const auto value = status->get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// A value as it travels again: its JSON text read back.
json Written(const json& value) { return json::parse(value.dump(-1, ' ', false, json::error_handler_t::replace)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);
    const ReplyEnvelope envelope = ReplyEnvelope::Parse(text);
    const json reply = json::parse(text, nullptr, false);
    fuzz::Check(envelope.valid == IsEnvelope(reply), "a reply is judged against its status", std::string(text));
    if (!envelope.valid) {
        fuzz::Check(!envelope.Ok() && envelope.Problem() == ReplyEnvelope::kMalformedMessage,
                    "a malformed reply does not say so");
        return 0;
    }
    fuzz::Check(envelope.Ok() == (envelope.status == 0), "success is not status 0");
    fuzz::Check(envelope.Problem() == envelope.message, "an envelope's problem is not its message");

    json again = json::object();
    again[std::string(ReplyEnvelope::kStatusMember)] = envelope.status;
    if (!envelope.message.empty()) again[std::string(ReplyEnvelope::kMessageMember)] = envelope.message;
    if (!envelope.data.is_null()) again[std::string(ReplyEnvelope::kDataMember)] = envelope.data;
    const ReplyEnvelope reread = ReplyEnvelope::Parse(again.dump(-1, ' ', false, json::error_handler_t::replace));
    fuzz::Check(reread.valid && reread.status == envelope.status && reread.message == envelope.message,
                "a written envelope does not read back equal", again.dump());
    fuzz::Check(reread.data == Written(envelope.data), "written data does not read back equal", again.dump());
    return 0;
}
