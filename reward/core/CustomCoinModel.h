#pragma once
// The currency mall's game coins kept on the reward server (when the scene configuration's
// needCustomCoin is 1): the player's total, and one grant whose size the server decides. Every
// failure, transport, refusal or an unreadable reply, answers 0 and leaves the stored mall values
// as they were; finish is called exactly once per request.
#include <functional>
#include <string_view>

class CustomCoinModel {
public:
    static constexpr std::string_view kTotalPath = "coin/total";
    static constexpr std::string_view kAddPath = "coin/add";
    static constexpr std::string_view kCoinMember = "coin";
    static constexpr std::string_view kShowRateMember = "showRate";
    static constexpr std::string_view kAddedMember = "addCoin";
    static constexpr std::string_view kFailedLog = "CustomCoinModel: request failed: ";
    static constexpr std::string_view kBadReplyLog = "CustomCoinModel: reply members unreadable";

    // The player's total coins; a show rate above 0 in the reply becomes the mall's show rate.
    static void ReqTotalCoin(std::function<void(double)> finish);
    // Grants one portion: stores the new total as the mall's coins and gives the granted coins
    // times the mall's show rate.
    static void ReqAddCoin(std::function<void(double)> finish);
};
