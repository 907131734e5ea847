#pragma once
// A rewarded advert as a promise: true when it was watched (the advert closed), false when it
// failed. Never rejected; callers grant their reward on true only.
#include <string_view>

#include "engine/Promise.h"

class RewardVideo {
public:
    static constexpr std::string_view kWatchedLog = "RewardVideo: advert watched:";
    static constexpr std::string_view kFailedLog = "RewardVideo: advert failed:";

    // Asks for the advert at once; the promise settles on the first answer that decides.
    static engine::Promise<bool> ShowVideo(std::string_view placement);
};
