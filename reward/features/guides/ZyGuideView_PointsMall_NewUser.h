#pragma once
// The points mall's guide for a new player who can already afford the new-user item: the item is
// lifted, the hand moves on to the convert button, and the button's own click (the cash-out) ends
// the guide for good. Without such an item the guide closes at once and shows again next time.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "reward/features/guides/ZyGuideBaseView.h"

class ZyPointsMallView;

class ZyGuideView_PointsMall_NewUser : public ZyGuideBaseView {
    ENGINE_COMPONENT(ZyGuideView_PointsMall_NewUser, ZyGuideBaseView)
public:
    static constexpr std::string_view kDoneKey = "guide_points_mall_new_user_done";
    static constexpr float kHandDelay = 0.1f;
    static constexpr int kNewUserReset = 3;

    engine::Ref<engine::Transform> guideHand;
    engine::Ref<engine::RectTransform> guideTextBg;
    ENGINE_FIELDS(guideHand, guideTextBg)

    engine::Ref<ZyPointsMallView> pointsMallView;
    int guideIndex = 0;
    engine::Ref<engine::GameObject> item;

    static void ShowView(ZyPointsMallView* pointsMallView);
    // The mall's first item is the new-user item and the cash score pays it.
    static bool Affordable(ZyPointsMallView* pointsMallView);
    void Start() override;

private:
    engine::Routine PointAtConvert();
};
