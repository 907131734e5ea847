/*
 * Turns reply text into an envelope, checking the status before anything else; an early return
 * leaves valid false and status -1.
 */
#include "reward/core/ReplyEnvelope.h"

#include <limits>

ReplyEnvelope ReplyEnvelope::Parse(std::string_view text) {
    ReplyEnvelope envelope;
    // With exceptions off, broken JSON gives a discarded value, which is no object and fails the
    // next check.
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object()) return envelope;
    const auto status = reply.find(std::string(kStatusMember));
    if (status == reply.end() || !status->is_number_integer()) return envelope;
    const auto value = status->get<long long>();
    // An unsigned value beyond the signed range reads as negative; both are out of range.
    if (status->is_number_unsigned() && status->get<unsigned long long>() > std::numeric_limits<int>::max()) {
        return envelope;
    }
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return envelope;
    envelope.valid = true;
    envelope.status = static_cast<int>(value);
    const auto message = reply.find(std::string(kMessageMember));
    if (message != reply.end() && message->is_string()) envelope.message = message->get<std::string>();
    const auto data = reply.find(std::string(kDataMember));
    if (data != reply.end()) envelope.data = *data;
    return envelope;
}
