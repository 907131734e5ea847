/*
 * Sets the look of one day line by comparing its day with the claimable one: earlier days are
 * marked received and faded, an equal day gets the current mark and the get button, and later days
 * show neither.
 */
#include "slot/presentation/features/DailyRewardLine.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(DailyRewardLine)

namespace {
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    if (T* live = ref.Get()) live->gameObject()->SetActive(active);
}

void SetAlpha(engine::Graphic* graphic, float alpha) { graphic->color.a = alpha; }
}  // namespace

void DailyRewardLine::SetData(const GameReward& /*reward*/, int day, int rewardDay) {
    const bool received = day < rewardDay;
    const bool current = day == rewardDay;
    SetActive(rewardReceivedImage, received);
    SetActive(currentRewardImage, current);
    SetActive(getButton, current);
    if (current) {
        if (engine::Text* text = dayText.Get()) {
            text->SetText(std::string(kCurrentDayText));
            text->SetEnabled(false);
        }
    }
    // An opacityReceived of 50 gives 0.5. Other days get 1 explicitly, so a line faded by an
    // earlier call becomes opaque again.
    const float alpha = received ? static_cast<float>(opacityReceived) / 100.f : 1.f;
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) SetAlpha(image, alpha);
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) SetAlpha(text, alpha);
}
