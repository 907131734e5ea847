#pragma once
// The rate prompt's entry. A player who has rated is never asked again. The prompt itself (its
// configuration request, limits and view) comes with the reward features' views.
#include <string_view>

class ZyRateView {
public:
    // Preference key of the rated flag (an int; 1 = rated, -1 when absent).
    static constexpr std::string_view kRatedKey = "zy_rate_rated";
    static constexpr int kRated = 1;
    static constexpr int kNotRated = -1;
    static constexpr std::string_view kRatedLog = "ZyRateView: the player has rated; no prompt";
    static constexpr std::string_view kNoPromptYet =
        "ZyRateView: the rating configuration request comes with the HTTP helper; no prompt";

    // Checks and opens the prompt.
    static void ShowView();
};
