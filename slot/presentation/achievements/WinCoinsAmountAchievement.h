#pragma once
// Adds up the coins won by spins of the listed machines (every machine when none is listed).
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Reflect.h"
#include "slot/presentation/achievements/Achievement.h"

namespace Vantor {

class WinCoinsAmountAchievement : public Achievement {
    ENGINE_COMPONENT(WinCoinsAmountAchievement, Achievement)
public:
    static constexpr std::string_view kUniqueName = "winCoins";

    std::string GetUniqueName() const override { return std::string(kUniqueName); }
    // Reads the stored state, counts while the target is not met and pays claims into the wallet.
    void Load() override;
};

}  // namespace Vantor
