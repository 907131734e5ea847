#pragma once
// The shell's floating score text: pops up at a world point, rests, then rises and shrinks away
// back into its pool.
#include <string_view>

#include "engine/Math.h"
#include "foundation/effects/AnimUtil.h"

class MinerAnimUtil : public AnimUtil {
public:
    static constexpr std::string_view kScoreViewPath = "effects/MinerScore";
    static constexpr float kPopTime = 0.4f;    // s, scale 0 -> 1
    static constexpr float kRestTime = 1.5f;   // s
    static constexpr float kLeaveTime = 0.4f;  // s, rise and scale 1 -> 0
    static constexpr engine::Vector3 kRise{0.f, 1.f, 0.f};

    // Resolves once the text has gone (at once when its template is missing).
    static Promise MinerScoreAnim(engine::Vector3 position, std::string_view score);
};
