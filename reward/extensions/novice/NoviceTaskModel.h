#pragma once
// The new-user envelope: fetched from the reward server, kept from players the eCPM gate names,
// credited at once when it pays coins, and shown in the novice reward page.
#include <functional>
#include <string>
#include <string_view>

#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/mall/ZyWithdrawPage.h"

class NoviceTaskModel : public ZySDKExtends::ViewModel<NoviceTaskModel> {
public:
    static constexpr std::string_view kEnvelopePath = "envelope/new-user";
    static constexpr std::string_view kCoinPath = "envelope/coin";
    static constexpr std::string_view kCashMember = "cash";
    static constexpr std::string_view kAddCoinMember = "addCoin";
    static constexpr std::string_view kCoinMember = "coin";
    static constexpr std::string_view kCodeKey = "code";
    static constexpr std::string_view kMessageKey = "message";
    // Show-failure codes: the coin request did not arrive; the credit added nothing.
    static constexpr std::string_view kCoinTransportCode = "-3";
    static constexpr std::string_view kNoCoinCode = "-4";
    static constexpr int kEnvelopeTransportCode = -2;
    static constexpr std::string_view kRefusedLog = "NoviceTaskModel: refused: ";
    static constexpr std::string_view kGateLog = "NoviceTaskModel: the envelope is kept back at eCPM ";

    // Whether the requests show the common loading view.
    bool isLoading = true;

    void Show(Listener caller) override;
    void ShowWithLoading(Listener caller) {
        isLoading = true;
        Show(std::move(caller));
    }
    void ShowWithoutLoading(Listener caller) {
        isLoading = false;
        Show(std::move(caller));
    }
    void ReqStar(Action success, Action fail) override;

    // The envelope; fail hears the server's status and message, or -2 and the transport's error.
    void ReqNewUserEnvelope(std::function<void(const ZyNewUserAmount&)> success,
                            std::function<void(int, const std::string&)> fail);
    // Credits the coin envelope; success always runs, with the coins added or -1 on any failure.
    void ReqCoin(std::function<void(double)> success);

private:
    void ReportShowFail(const std::string& code, const std::string& message);
};
