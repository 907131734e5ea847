#pragma once
// The offer wall's one-time guide: over the wall's first task list, a pulsing hand on the claim
// button of the first task line. A tap finishes it for good.
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "reward/features/guides/ZyGuideBaseView.h"

class ZyIntegralWallView;

class ZyGuideView_IntegralWall : public ZyGuideBaseView {
    ENGINE_COMPONENT(ZyGuideView_IntegralWall, ZyGuideBaseView)
public:
    static constexpr std::string_view kDoneKey = "guide_integral_wall_done";
    static constexpr std::string_view kClaimButton = "Button";
    static constexpr float kHandDelay = 0.1f;

    engine::Ref<engine::Transform> guideHand;
    ENGINE_FIELDS(guideHand)

    engine::Ref<ZyIntegralWallView> integralWallView;

    // Nothing once finished, or when the wall draws at order 0; else just above the wall.
    static void ShowView(ZyIntegralWallView* integralWallView);
    void OnNextGuideClick() override;

    void Start() override;

    // The claim button of the wall's first task line, or null.
    static engine::Transform* FirstTaskButton(ZyIntegralWallView* wall);

private:
    engine::Routine PointAtFirstTask();
};
