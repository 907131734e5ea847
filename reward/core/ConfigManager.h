#pragma once
// The client configuration of the reward server and what the reward layer derives from it. So far:
// the Orvia placements it names; the fetch and the banner and scene-advert rules come with the
// remote configuration.
#include <optional>
#include <string>
#include <vector>

#include "engine/Reflect.h"

// One placement of the Orvia offer wall. Member names are the reply's JSON keys.
struct OrviaPlacement {
    std::string Placement;
    int isShow = 0;  // 1: used
    int isApi = 0;   // 1: its images come from the Orvia materials request
    std::vector<std::string> images;
    int time = 0;
    std::string image;
    int index = 0;

    ENGINE_FIELDS(Placement, isShow, isApi, images, time, image, index)
};

class ConfigManager {
public:
    // Created on first use; emptied by Engine::Reset (tests).
    static ConfigManager& Instance();

    // The banner placement and the offer-wall placement of the last client configuration.
    std::optional<OrviaPlacement> homeItem;
    std::optional<OrviaPlacement> offerWallItem;

private:
    ConfigManager() = default;
};
