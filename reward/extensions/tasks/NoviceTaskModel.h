#pragma once
// The new-user envelope: a one-time reward for a new player, cash to withdraw or coins credited at
// once. Here: the envelope request that the points mall uses.
#include <functional>
#include <string>
#include <string_view>

#include "reward/extensions/mall/ZyWithdrawPage.h"

class NoviceTaskModel {
public:
    static constexpr std::string_view kEnvelopePath = "envelope/new-user";
    static constexpr std::string_view kCashMember = "cash";
    static constexpr std::string_view kEnvelopeLog = "NoviceTaskModel.ReqNewUserEnvelope: ";
    // The failure code of a request that got no reply, or a reply that does not read.
    static constexpr int kTransportCode = -2;

    // Created on first use; Engine::Reset (tests: a new run) drops it.
    static NoviceTaskModel& Instance();

    // POSTs the envelope request: success hears the envelope (its cash arrives as a number text);
    // fail hears the refusal's status and message, or kTransportCode and the error.
    void ReqNewUserEnvelope(std::function<void(const ZyNewUserAmount&)> success,
                            std::function<void(int, const std::string&)> fail);
};
