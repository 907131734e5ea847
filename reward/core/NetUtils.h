#pragma once
// The reward layer's helper for talking to the reward server, and small utilities of the reward
// screens. So far: the delayed invoke, the hex colour parser and the particle sorting-layer setter.
#include <functional>
#include <string_view>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}

class NetUtils {
public:
    static constexpr std::string_view kBadHexLog = "NetUtils.HexToColor: not an RRGGBBAA colour: ";
    // What a text that is not eight hex digits gives.
    static constexpr engine::Color kDefaultColor = engine::Color::white();

    // A routine that calls action once after delayTime seconds of scaled game time; the caller
    // starts it on SDKGaming. An absent action is skipped.
    static engine::Routine Invoke(float delayTime, std::function<void()> action);
    // Eight hex digits, red, green, blue and alpha, each byte / 255. Anything else gives
    // kDefaultColor and a log line.
    static engine::Color HexToColor(std::string_view hex);
    // Every particle system under the root (inactive ones included) draws in the sorting layer;
    // its order is set only when sortingOrder is 0 or more.
    static void SetParticleLayer(engine::Transform* particalRoot, std::string_view sortingLayerName, int sortingOrder);
};
