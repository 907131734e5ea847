#pragma once
// The points mall's first-visit guide: the mall's cash line lifted above the mask with a text
// bubble; a tap ends it for good.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "reward/features/guides/ZyGuideBaseView.h"

class ZyPointsMallView;

class ZyGuideView_PointsMall : public ZyGuideBaseView {
    ENGINE_COMPONENT(ZyGuideView_PointsMall, ZyGuideBaseView)
public:
    static constexpr std::string_view kDoneKey = "guide_points_mall_done";
    static constexpr std::string_view kTextKey = "guide_points_mall";
    static constexpr engine::Vector2 kBubblePosition{0, -100};

    engine::Ref<engine::Transform> guideHand;
    engine::Ref<engine::RectTransform> guideTextBg;
    engine::Ref<engine::Text> guideText;
    ENGINE_FIELDS(guideHand, guideTextBg, guideText)

    engine::Ref<ZyPointsMallView> pointsMallView;
    int guideIndex = 0;
    engine::Ref<engine::GameObject> item;

    // Opens just above the mall unless the guide was finished, the mall draws at order 0 or it
    // shows no item.
    static void ShowView(ZyPointsMallView* pointsMallView);
    void OnNextGuideClick() override;
    void Start() override;
};
