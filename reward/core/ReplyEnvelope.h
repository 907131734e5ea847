#pragma once
// The reward server's reply envelope: one JSON object with an integer status (0 is success), an
// optional message and the data of the request. Callers read the status first, the message when
// present and the data only when the status is 0. A reply that is not such an object is malformed
// and takes the caller's failure path; nothing here throws.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Reflect.h"

struct ReplyEnvelope {
    static constexpr std::string_view kStatusMember = "status";
    static constexpr std::string_view kMessageMember = "message";
    static constexpr std::string_view kDataMember = "data";
    // The message of a reply that is no envelope.
    static constexpr std::string_view kMalformedMessage = "malformed reply";
    static constexpr const char* kWhere = "ReplyEnvelope";

    // False for a text that is not a JSON object with an integer status.
    bool valid = false;
    int status = -1;
    // Empty when the reply has no message text.
    std::string message;
    // Null when the reply has no data member.
    nlohmann::json data;

    static ReplyEnvelope Parse(std::string_view text);

    // A valid reply with status 0.
    bool Ok() const { return valid && status == 0; }
    // The message, or kMalformedMessage for a reply that is no envelope.
    std::string Problem() const { return valid ? message : std::string(kMalformedMessage); }

    // Maps json onto out with the engine's JSON reader: missing members keep their defaults, a
    // member of the wrong type is logged and makes it false.
    template <class T>
    static bool Read(const nlohmann::json& json, T& out) {
        engine::reflect::ReadContext context(kWhere);
        engine::reflect::ReadValue(json, out, context, std::string());
        return context.ok();
    }
    template <class T>
    bool DataAs(T& out) const {
        return Read(data, out);
    }
};
