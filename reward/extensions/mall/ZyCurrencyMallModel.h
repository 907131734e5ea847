#pragma once
// The currency mall: the game coins the reward layer keeps in step with the game's wallet, their
// conversion into the mall's coin value and into money, and the feature model that fetches the mall
// page and carries the daily clock-in.
//
// Game coins, the rate of game coins to the coin value and the header's show rate are stored as
// invariant-culture number texts. Every write of GameCoin tells scoreSyncListener first, also a
// write of the unchanged value, which is how the stored coins are pushed to the game. A stored text
// that is no finite number reads as the key's default.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/mall/ZyWithdrawPage.h"

class ZyCurrencyMallModel : public ZySDKExtends::ViewModel<ZyCurrencyMallModel> {
public:
    static constexpr std::string_view kGameCoinKey = "zy_currency_mall_game_coin";
    static constexpr std::string_view kGameCoinRateKey = "zy_currency_mall_game_coin_rate";
    static constexpr std::string_view kGameCoinShowRateKey = "zy_currency_mall_game_coin_show_rate";
    // The texts read when a key was never written; the show rate's is the host's success status text.
    static constexpr std::string_view kDefaultGameCoin = "0";
    static constexpr std::string_view kDefaultGameCoinRate = "10000";
    static constexpr std::string_view kDefaultGameCoinShowRate = "1";
    static constexpr std::string_view kBadStoredLog = "ZyCurrencyMallModel: stored number unreadable, default used: ";
    // Requests on the reward API base.
    static constexpr std::string_view kPagePath = "mall/currency";
    static constexpr std::string_view kSignPath = "mall/clockin";
    static constexpr std::string_view kCoinMember = "coin";
    static constexpr std::string_view kLevelMember = "level";
    static constexpr std::string_view kPageLog = "ZyCurrencyMallModel.ReqCustomWithdrawInfo: ";
    static constexpr std::string_view kSignLog = "ZyCurrencyMallModel.Sign: ";

    // Told of every new GameCoin before it is stored. Engine::Reset (tests) drops the subscribers.
    static engine::Event<double>& scoreSyncListener();

    static double GameCoin();
    static void SetGameCoin(double value);
    // Game coins per unit of the mall's coin value.
    static double GameCoinRate();
    static void SetGameCoinRate(double value);
    static double GameCoinShowRate();
    static void SetGameCoinShowRate(double value);
    // Read and written through to UserScoreStore.GameLevel.
    static int GameLevel();
    static void SetGameLevel(int level);
    void SetGameInfo(int level) { SetGameLevel(level); }

    // GameCoin / GameCoinRate; 0 while the rate is not above 0 (never an infinite value).
    static double CoinValue();
    // Money of a coin value at a page's exchange; 0 while the exchange is not above 0.
    static double MoneyOf(double coinValue, double exchange);
    // Game coins that cashing out the money takes; none while the exchange or the rate is not above
    // 0 (nothing can be cashed out then).
    static std::optional<double> GameCoinsFor(double amount, double exchange);
    // The success step of a cash-out: GameCoin loses the item's game coins and is saved at once, and
    // the page's coin value and money are computed again. False (nothing changed) when the item
    // cannot be cashed out at the page's exchange or the page's money does not cover it.
    static bool TakeWithdrawal(ZyWithdrawPage& page, double amount);

    // A double as the shortest text that reads back to it, with a decimal point.
    static std::string NumberText(double value);
    // The text as a double; false for anything that is not one whole number text.
    static bool ParseNumber(std::string_view text, double& value);

    void Show(Listener caller) override;
    // GameLevel = level, then Show without a listener.
    void Show(int level);
    void ReqStar(Action success, Action fail) override;
    // POSTs the coin value and the level; finish hears the page, or none on any failure.
    void ReqCustomWithdrawInfo(double gameCoin, int gameLevel,
                               std::function<void(std::optional<ZyWithdrawPage>)> finish);
    // The daily clock-in: success hears the day reached and the result; a refusal is only logged.
    static void Sign(std::function<void(int, bool)> success);
    // The mall page of the last successful ReqStar, if any.
    const ZyWithdrawPage* Page() const { return std::any_cast<ZyWithdrawPage>(&commonData); }
    ZyWithdrawPage* Page() { return std::any_cast<ZyWithdrawPage>(&commonData); }
};
