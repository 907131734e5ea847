#pragma once
// The route table of the reward API: every path the client calls, with its handler.
#include <vector>

#include "tools/reward-server/RouteContext.h"

namespace rewardserver {

std::vector<Route> RewardRoutes();

}  // namespace rewardserver
