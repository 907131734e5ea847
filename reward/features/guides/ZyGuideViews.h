#pragma once
// The guides that stand on their own: the plain guide over a button, the guide around a screen's
// action button, and the daily bonus's overlay.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "reward/features/guides/ZyGuideBaseView.h"

// A hand on a button; the button's click closes the guide.
class ZyGuideView : public ZyGuideBaseView {
    ENGINE_COMPONENT(ZyGuideView, ZyGuideBaseView)
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> hand;
    ENGINE_FIELDS(target, hand)

    // Opens at that drawing order; null when the view could not open.
    static ZyGuideView* ShowView(int sortingOrder);
    void ShowButton(engine::Button* btn);

private:
    engine::Routine PointAt(engine::Ref<engine::Button> btn);
};

// A pulsing hand on a screen's action button. Forced, the rest of the screen is blocked and the
// button's click ends the guide; otherwise a tap anywhere does.
class ZyGuideView_ButtonClick : public ZyGuideBaseView {
    ENGINE_COMPONENT(ZyGuideView_ButtonClick, ZyGuideBaseView)
public:
    static constexpr float kHandDelay = 0.1f;

    engine::Ref<engine::Transform> guideHand;
    engine::Ref<engine::GameObject> LockMask;
    ENGINE_FIELDS(guideHand, LockMask)

    engine::Ref<engine::Button> guideButton;
    bool isForce = false;

    // Opens just above the button's screen; nothing when that screen draws at order 0.
    static void ShowView(engine::Button* guideButton, bool isForce);
    void OnNextGuideClick() override;

    void Start() override;

private:
    engine::Routine ShowHand();
};

// A static overlay of the daily bonus, shown until the player taps it once.
class ZyGuideView_DailyBonus : public ZyGuideBaseView {
    ENGINE_COMPONENT(ZyGuideView_DailyBonus, ZyGuideBaseView)
public:
    static constexpr std::string_view kDoneKey = "guide_daily_bonus_done";

    static void ShowView(int sortingOrder);
    void OnNextGuideClick() override;
};
