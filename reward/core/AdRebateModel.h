#pragma once
// The rebate the reward server pays for a watched rewarded advert. Each request re-signs the
// header, asks the server, reports how long it took and whether the server paid, pushes the new
// rebate balance to the score store and calls its finish exactly once: with the amounts when the
// server paid, with zeros on any failure (refusal, transport failure, a reply that does not read).
#include <functional>
#include <string>
#include <string_view>

struct AdRebateInfo {
    double addCoin = 0;   // the rebate just added
    double coins = 0;     // the rebate balance after it
    double addBonus = 0;  // the bonus just added
    double bonus = 0;     // today's bonus after it
};

class AdRebateModel {
public:
    using Finish = std::function<void(const AdRebateInfo&)>;

    static constexpr std::string_view kRebatePath = "ad/rebate";
    static constexpr std::string_view kGameCodeMember = "gameCode";
    static constexpr std::string_view kAddCoinMember = "addCoin";
    static constexpr std::string_view kCoinsMember = "coins";
    static constexpr std::string_view kAddBonusMember = "addBonus";
    static constexpr std::string_view kBonusMember = "bonus";
    // The seasonal event's game code.
    static constexpr std::string_view kChristmasGameCode = "christmas";
    static constexpr std::string_view kRefusedLog = "AdRebateModel: rebate refused: ";
    static constexpr std::string_view kFailedLog = "AdRebateModel: rebate request failed: ";
    static constexpr std::string_view kUnreadableLog = "AdRebateModel: rebate reply unreadable: ";

    // The plain rebate: a GET without a query.
    static void ReqFinished(Finish finish);
    // The rebate of a game code: a POST of {data: {gameCode}}.
    static void ReqFinished(std::string_view gameCode, Finish finish);
    static void ReqChristmas(Finish finish);
};
