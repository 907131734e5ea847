/*
 * Builds a row from a template, binds it to one achievement and redraws it from that achievement's
 * events. CreateInstance fills the row at once, while Start connects the button and the events. A
 * click only asks the achievement to pay; the row changes when the resulting event comes back, so
 * it holds no claim state of its own.
 */
#include "slot/presentation/achievements/AchievementsLine.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/util/GameLog.h"
#include "slot/presentation/achievements/Achievement.h"

ENGINE_REGISTER_COMPONENT(Vantor::AchievementsLine)

namespace Vantor {

// Runs on the template and changes only the copy; the template itself stays as it was.
AchievementsLine* AchievementsLine::CreateInstance(engine::Transform* parent, Achievement* shown) {
    if (!parent || !shown) return nullptr;
    AchievementsLine* row = engine::Instantiate(this, parent);
    if (!row) return nullptr;
    row->transform()->SetLocalScale({1.f, 1.f, 1.f});
    row->gameObject()->SetActive(true);  // templates are kept inactive
    // Must be set before the row's Start runs, because Start reads it once to subscribe and leaves
    // the row without events if it is empty.
    row->achievement = shown;
    row->RefreshCount();
    row->RefreshState();
    return row;
}

void AchievementsLine::GetButton_Click() {
    Achievement* shown = achievement.Get();
    if (!shown) return;
    if (shown->RewardReceived()) {
        GameLog::Log(kAlreadyReceivedLog, shown->GetUniqueName());
    } else if (shown->TargetAchieved()) {
        // The achievement may still refuse the claim when there is no wallet; no event follows
        // then, and the button stays available.
        shown->OnGetRewardEvent();
    }
}

void AchievementsLine::RefreshCount() {
    const Achievement* shown = achievement.Get();
    engine::Text* text = countText.Get();
    if (!shown || !text) return;
    text->SetText(std::to_string(shown->CurrentCount()) + std::string(kCountSeparator) +
                  std::to_string(shown->TargetCount()));
}

// While counting, the reward group shows and the button is hidden; once complete, they swap; after
// the claim both are hidden.
void AchievementsLine::RefreshState() {
    const Achievement* shown = achievement.Get();
    if (!shown) return;
    const bool received = shown->RewardReceived();
    const bool achieved = shown->TargetAchieved();
    if (engine::Button* button = getButton.Get()) button->gameObject()->SetActive(achieved && !received);
    if (engine::GameObject* group = rewardGroup.Get()) group->SetActive(!achieved && !received);
    if (engine::Text* text = rewardCountText.Get()) text->SetText(std::to_string(shown->AchReward()));
}

void AchievementsLine::Start() {
    // Bound here, not on the template, so a row's button calls the row itself.
    if (engine::Button* button = getButton.Get()) {
        engine::Ref<AchievementsLine> self(this);
        clickToken_ = button->onClick.AddListener([self] {
            if (AchievementsLine* row = self.Get()) row->GetButton_Click();
        });
    }
    Achievement* shown = achievement.Get();
    if (!shown) return;
    // The callbacks hold a reference that is checked on each call, so an event arriving after the
    // row is gone does nothing.
    engine::Ref<AchievementsLine> self(this);
    rewardReceived_ = shown->RewardReceivedEvent.SubscribeScoped([self](int) {
        if (AchievementsLine* row = self.Get()) row->RefreshState();
    });
    // A change of the count can also complete the achievement or undo that, so the button and
    // group are refreshed along with the text.
    countChanged_ = shown->ChangeCurrentCountEvent.SubscribeScoped([self](int, int) {
        if (AchievementsLine* row = self.Get()) {
            row->RefreshCount();
            row->RefreshState();
        }
    });
    resetReceived_ = shown->ResetReceivedEvent.SubscribeScoped([self] {
        if (AchievementsLine* row = self.Get()) row->RefreshState();
    });
}

void AchievementsLine::OnDestroy() {
    rewardReceived_.Reset();
    countChanged_.Reset();
    resetReceived_.Reset();
    // The click listener is held by a plain token, not a scoped subscription, so it has to be
    // removed by hand.
    if (engine::Button* button = getButton.Get()) button->onClick.RemoveListener(clickToken_);
    clickToken_ = 0;
}

}  // namespace Vantor
