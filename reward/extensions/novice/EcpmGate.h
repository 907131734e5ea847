#pragma once
// The eCPM bands that can keep the new-user envelope from a player: a band suppresses when the
// first advert's eCPM lies in it (no upper bound when maxECPM is below 0) and it does not allow
// taking (canTake 0). An eCPM of 0 or below (no advert seen yet) never suppresses.
#include <string>
#include <string_view>

#include "foundation/text/NumberFormatter.h"
#include "reward/extensions/mall/ZyWithdrawPage.h"

namespace EcpmGate {

inline constexpr std::string_view kEcpmKey = "ecpm";
inline constexpr std::string_view kEcpmFormat = "0.00";

inline bool Suppresses(const ZyNewUserEcpmItem& band, double ecpm) {
    if (!(ecpm > 0)) return false;
    return band.minECPM <= ecpm && (ecpm < band.maxECPM || band.maxECPM < 0) && band.canTake == 0;
}

inline std::string EcpmText(double ecpm) { return NumberFormatter::Format(ecpm, kEcpmFormat); }

}  // namespace EcpmGate
