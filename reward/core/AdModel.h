#pragma once
// The one door through which the reward layer plays adverts and shows or hides the banner. One
// play is one bridge call behind the advert-loading view; the host's answers (the names of
// adCallbackType values) hide that view and run the caller's callbacks, each at most once per
// play. The first finished advert of a play counts towards the newcomer advert task.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Numbers and names are part of the bridge contract: the kind travels as its number, the banner
// size as its name, the answer as a kind name.
enum class AdType { reward = 0, Interstitial = 1, reward2 = 2 };
enum class BannerType { size_32050 = 0, size_32090 = 1, size_30050 = 2, size_smart = 3 };
enum class adCallbackType {
    loadShow = 0,
    loadFail = 1,
    close = 2,
    click = 3,
    willShow = 4,
    willShowFail = 5,
    playFinish = 6,
    rewardFinish = 7,
};

class AdModel {
public:
    using Callbacks = std::map<adCallbackType, std::function<void()>>;

    static constexpr std::string_view kPlayLogPrefix = "AdModel.Play: ";
    static constexpr std::string_view kPlayLogSeparator = " / ";
    static constexpr std::string_view kUnknownAnswer = "AdModel: unknown advert answer: ";

    // Starts one play. callbacks may be absent: the play then runs without callbacks.
    static void Play(std::string_view adPlacement, AdType adType, BannerType bannerType,
                     std::optional<Callbacks> callbacks);

    // Callbacks of a rewarded play that pays only when watched: a play- or reward-finished answer
    // before the close makes closed(true); a close without one closed(false); a load or show
    // failure calls failed.
    static Callbacks WatchedCallbacks(std::function<void()> failed, std::function<void(bool watched)> closed);

    static std::string_view Name(AdType type);
    static std::string_view Name(BannerType type);
    static std::string_view Name(adCallbackType type);
    // Exact, case-sensitive.
    static std::optional<adCallbackType> ParseCallbackType(std::string_view name);

    // Whether the latest play has counted its finished advert. Each play keeps its own flag, so
    // overlapping plays never count one advert twice.
    static bool IsRewardCounted() { return isReward; }
    // The names of the view kinds that never touch the banner.
    static const std::array<std::string, 5>& BannerFilter();

    // The banner counts the open views that hide it: each view's hide lowers the count, a show
    // raises it to at most 1, and the banner is shown when the count is then above 0. Views named
    // in the banner filter never touch it. entrance is the view kind's enumerator name.
    static void ShowBanner(std::string_view entrance);
    static void HideBanner(std::string_view entrance);
    static int ShowBannerCount() { return showBannerCount; }
    static bool IsBannerFiltered(std::string_view entrance);

    // Tests: back to the start of a run (Engine::Reset does it).
    static void ResetState();

private:
    // One play: its callbacks and whether it has counted a finished advert.
    struct PlayState {
        std::optional<Callbacks> callbacks;
        bool rewarded = false;
        std::uint64_t number = 0;
    };
    static void OnAnswer(PlayState& play, std::string_view answer);

    static inline bool isReward = false;
    static inline int showBannerCount = 0;
    static inline std::uint64_t latestPlay = 0;
};
