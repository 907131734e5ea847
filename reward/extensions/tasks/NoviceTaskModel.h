#pragma once
// The novice task's requests. The new-user envelope is the server's one-time cash (or coin) gift;
// its cash comes as text and is read as a number.
#include <functional>
#include <string>
#include <string_view>

#include "reward/extensions/mall/ZyNewUserAmount.h"

class NoviceTaskModel {
public:
    static constexpr std::string_view kEnvelopePath = "envelope/new-user";
    static constexpr std::string_view kCashMember = "cash";
    static constexpr std::string_view kEnvelopeLog = "NoviceTaskModel.ReqNewUserEnvelope: ";
    // Codes passed to fail besides the server's own statuses.
    static constexpr int kTransportCode = -2;
    static constexpr int kMalformedReply = -1;

    using EnvelopeAction = std::function<void(const ZyNewUserAmount&)>;
    using FailAction = std::function<void(int code, const std::string& message)>;

    static NoviceTaskModel& Instance();

    // Whether the model's requests show the common loading view.
    bool isLoading = true;

    void ReqNewUserEnvelope(EnvelopeAction success, FailAction fail);
    // The envelope of a reply: true with out filled for status 0 and a readable envelope.
    static bool ReadEnvelope(std::string_view reply, ZyNewUserAmount& out, int& code, std::string& message);
};
