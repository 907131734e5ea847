#pragma once
// The achievements window: one row per achievement of the controller, rebuilt each time the window
// opens, and a scroll hint shown once there are enough rows to scroll. Without a controller the
// list is empty. Line templates kept under the rows' parent are left in place.
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/popups/PopUpsController.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

class AchievementsLine;

class AchievementsPU : public PopUpsController {
    ENGINE_COMPONENT(AchievementsPU, PopUpsController)
public:
    // Layout parent of the rows.
    engine::Ref<engine::Transform> LinesParent;
    engine::Ref<engine::GameObject> scrollFlag;
    int minItemsCountToShowFlag = 4;
    ENGINE_FIELDS(LinesParent, scrollFlag, minItemsCountToShowFlag)

    // The rows made by the last refresh.
    const std::vector<engine::Ref<AchievementsLine>>& Lines() const { return lines_; }

    void RefreshWindow() override;

private:
    std::vector<engine::Ref<AchievementsLine>> lines_;
};

}  // namespace Vantor
