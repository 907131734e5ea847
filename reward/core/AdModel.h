#pragma once
// The one door through which the reward layer plays adverts. One play is one bridge call; the
// host's answers (the names of adCallbackType values) run the caller's callbacks, each at most
// once per play. The first finished advert of a play counts towards the newcomer advert task.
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
    // Neighbours of the play that arrive with the reward layer's view framework and extensions.
    static constexpr std::string_view kNoAdLoadView = "AdModel: no view manager; advert-loading view skipped";
    static constexpr std::string_view kNoNewcomerStore = "AdModel: no newcomer task store; finished advert not counted";

    // Starts one play. callbacks may be absent: the play then runs without callbacks.
    static void Play(std::string_view adPlacement, AdType adType, BannerType bannerType,
                     std::optional<Callbacks> callbacks);

    static std::string_view Name(AdType type);
    static std::string_view Name(BannerType type);
    static std::string_view Name(adCallbackType type);
    // Exact, case-sensitive.
    static std::optional<adCallbackType> ParseCallbackType(std::string_view name);

    // Whether the current play has counted its finished advert.
    static bool IsRewardCounted() { return isReward; }

private:
    static void OnAnswer(Callbacks* callbacks, std::string_view answer);

    static inline bool isReward = false;
};
