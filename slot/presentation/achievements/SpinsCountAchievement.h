#pragma once
// Counts the spins of the listed machines (every machine when none is listed).
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Reflect.h"
#include "slot/presentation/achievements/Achievement.h"

namespace Vantor {

class SpinsCountAchievement : public Achievement {
    ENGINE_COMPONENT(SpinsCountAchievement, Achievement)
public:
    static constexpr std::string_view kUniqueName = "spins";

    std::string GetUniqueName() const override { return std::string(kUniqueName); }
    // Reads the stored state, counts while the target is not met and pays claims into the wallet.
    void Load() override;
};

}  // namespace Vantor
