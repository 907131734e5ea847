#pragma once
// Ids of the game's events on EventCenter, with the argument types every raiser and handler uses
// (arguments are matched by exact type). Win coins are int64_t; cash amounts are double.
#include <string_view>

struct GameEvents {
    // (): start of the win show, and of the loss show.
    static constexpr std::string_view kWinShowBegin = "WinShowBegin";
    // (bool isWin, int64_t winCoins, bool hasFreeSpin, bool hasScatterWin): end of each spin round.
    static constexpr std::string_view kSpinResult = "SpinResult";
    // (float winLevel, int64_t winCoins): the coins step of the win show.
    static constexpr std::string_view kWinCoinsShown = "WinCoinsShown";
    // (int freeSpinCnt): the show of the free spin that leaves none.
    static constexpr std::string_view kFreeGamesEnd = "FreeGamesEnd";
    // (): end of the win show that starts free games.
    static constexpr std::string_view kFreeGamesBegin = "FreeGamesBegin";
    // (): end of the win show.
    static constexpr std::string_view kWinShowEnd = "WinShowEnd";
    // (int betTableIndex): the shell's bet option changed (0-based).
    static constexpr std::string_view kBetOptionChanged = "BetOptionChanged";
    // (double amount): the first cash balance update.
    static constexpr std::string_view kDiamondFirstUpdate = "DiamondFirstUpdate";
    // (std::string guideName): the guide mask of a current guide was hidden.
    static constexpr std::string_view kGuideFinished = "GuideFinished";
    // (std::string objectName): a press over a physics collider.
    static constexpr std::string_view kSwipeObjectPressed = "SwipeObjectPressed";
    // (std::string objectName): a release that was not a swipe.
    static constexpr std::string_view kSwipeReleased = "SwipeReleased";
};
