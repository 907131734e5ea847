#pragma once
// The currency mall's game coins: the reward layer's copy of the game's coins, the rate of game
// coins to the mall's coin value and the factor of the mall header's balance line, each stored as
// an invariant-culture number text. Every write of GameCoin tells scoreSyncListener first, also a
// write of the unchanged value, which is how the stored coins are pushed to the game.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Event.h"

class ZyCurrencyMallModel {
public:
    static constexpr std::string_view kGameCoinKey = "zy_currency_mall_game_coin";
    static constexpr std::string_view kGameCoinRateKey = "zy_currency_mall_game_coin_rate";
    static constexpr std::string_view kGameCoinShowRateKey = "zy_currency_mall_game_coin_show_rate";
    // The texts read when a key was never written; the show rate's is the host's success status text.
    static constexpr std::string_view kDefaultGameCoin = "0";
    static constexpr std::string_view kDefaultGameCoinRate = "10000";
    static constexpr std::string_view kDefaultGameCoinShowRate = "1";
    static constexpr std::string_view kBadStoredLog = "ZyCurrencyMallModel: stored number unreadable, default used: ";

    // Told of every new GameCoin before it is stored. Engine::Reset (tests) drops the subscribers.
    static engine::Event<double>& scoreSyncListener();

    static double GameCoin();
    static void SetGameCoin(double value);
    // Game coins per unit of the mall's coin value.
    static double GameCoinRate();
    static void SetGameCoinRate(double value);
    static double GameCoinShowRate();
    static void SetGameCoinShowRate(double value);
    // The level the mall sends, read and written straight through to the user score store.
    static std::int32_t GameLevel();
    static void SetGameLevel(std::int32_t level);

    // A double as the shortest text that reads back to it, with a decimal point.
    static std::string NumberText(double value);
    // The text as a double; false for anything that is not one whole number text.
    static bool ParseNumber(std::string_view text, double& value);
};
