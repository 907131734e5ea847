#pragma once
// The new lucky wheel's first-visit guide: for a player without cash yet, a hand points at the
// wheel's play button, lifted above the guide's mask; pressing it spins (free, the wheel knows the
// guide opened) and finishes the guide for good.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "reward/features/guides/ZyGuideBaseView.h"

class ZyNewWheelView;

class ZyGuideView_NewWheel : public ZyGuideBaseView {
    ENGINE_COMPONENT(ZyGuideView_NewWheel, ZyGuideBaseView)
public:
    static constexpr std::string_view kDoneKey = "guide_new_wheel_done";
    static constexpr std::string_view kTextKey = "new_wheel_guide";
    // The operation run by name once the guide has started: the first step at once.
    static constexpr std::string_view kStartOperation = "OnNextGuideClick";
    static constexpr std::string_view kRefreshOperation = "RefreshLayoutRebuilder";
    static constexpr std::string_view kUnknownOperationLog = "ZyGuideView_NewWheel: no operation named ";
    static constexpr float kStartDelay = 0.1f;
    static constexpr engine::Vector2 kBubblePosition{0.f, 230.f};

    engine::Ref<engine::Transform> guideHand;
    engine::Ref<engine::RectTransform> guideTextBg;
    engine::Ref<engine::Text> guideText;
    ENGINE_FIELDS(guideHand, guideTextBg, guideText)

    engine::Ref<ZyNewWheelView> wheelView;
    int guideIndex = 0;
    // Set while only the lifted button may end the step.
    bool isBreakClick = false;
    engine::Ref<engine::GameObject> showItem;

    // Opens over the wheel for a player with no cash yet who has not finished it, just above the
    // wheel's canvas; true when it opened.
    static bool ShowView(ZyNewWheelView* wheelView);
    // Whether the guide may open now: no cash score and not finished.
    static bool IsDue();

    void OnNextGuideClick() override;
    // Fits the text bubble to its text.
    void RefreshLayoutRebuilder();
    // Runs one of the guide's operations by its name; false for an unknown name.
    bool InvokeOperation(std::string_view name);

    void Start() override;
    // A wheel closed under the guide takes the guide along (unfinished): the mask would else block
    // the game with nothing left to press.
    void Update() override;

private:
    engine::Routine InvokeLater(std::string_view name, float seconds);
    void PointAtPlay();
};
