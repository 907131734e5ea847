#pragma once
// The reward layer's helper for talking to the reward server, and small utilities of the reward
// screens. So far: the hex colour parser and the particle sorting-layer setter.
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Transform;
}

class NetUtils {
public:
    static constexpr std::string_view kBadHexLog = "NetUtils.HexToColor: not an RRGGBBAA colour: ";
    // What a text that is not eight hex digits gives.
    static constexpr engine::Color kDefaultColor = engine::Color::white();

    // Eight hex digits, red, green, blue and alpha, each byte / 255. Anything else gives
    // kDefaultColor and a log line.
    static engine::Color HexToColor(std::string_view hex);
    // Every particle system under the root (inactive ones included) draws in the sorting layer;
    // its order is set only when sortingOrder is 0 or more.
    static void SetParticleLayer(engine::Transform* particalRoot, std::string_view sortingLayerName, int sortingOrder);
};
