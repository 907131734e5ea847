#include "slot/presentation/achievements/AchievementsPU.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "slot/presentation/achievements/Achievement.h"
#include "slot/presentation/achievements/AchievementsController.h"
#include "slot/presentation/achievements/AchievementsLine.h"

ENGINE_REGISTER_COMPONENT(Vantor::AchievementsPU)

namespace Vantor {

void AchievementsPU::RefreshWindow() {
    engine::Transform* parent = LinesParent.Get();
    AchievementsController* controller = AchievementsController::Instance();
    lines_.clear();
    if (parent) {
        // A line template kept under the parent is not a row and must survive the refresh, with or
        // without a controller.
        const std::vector<Achievement*> all = engine::GameObject::FindObjectsOfType<Achievement>(true);
        auto isTemplate = [&all](const AchievementsLine* row) {
            return std::any_of(all.begin(), all.end(), [row](const Achievement* achievement) {
                return achievement->achievementsLineTemplate.Get() == row;
            });
        };
        // Destroyed rows read as absent at once, so none of them is found again below.
        for (AchievementsLine* row : parent->gameObject()->GetComponentsInChildren<AchievementsLine>(true)) {
            if (!isTemplate(row)) engine::Destroy(row->gameObject());
        }
    }
    if (controller) {
        for (const engine::Ref<Achievement>& ref : controller->achievements) {
            Achievement* achievement = ref.Get();
            if (!achievement) continue;
            if (AchievementsLine* row = achievement->CreateGuiLine(parent)) lines_.emplace_back(row);
        }
    }
    if (engine::GameObject* flag = scrollFlag.Get()) {
        flag->SetActive(static_cast<int>(lines_.size()) >= minItemsCountToShowFlag);
    }
    PopUpsController::RefreshWindow();
}

}  // namespace Vantor
