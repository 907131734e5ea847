#pragma once
// The old-invited page's guide: the invite button with the cash of one invitation, whose press leads
// on to the withdraw button with the advert count a friend must reach; a tap then ends it. Shown
// until finished once.
#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "reward/features/guides/ZyGuideBaseView.h"

class ZyOldInvitedView;

class ZyGuideView_OldInvited : public ZyGuideBaseView {
    ENGINE_COMPONENT(ZyGuideView_OldInvited, ZyGuideBaseView)
public:
    static constexpr std::string_view kDoneKey = "guide_old_invited_done";
    static constexpr std::array<std::string_view, 3> kTextKeys = {"guide_old_invited_0", "guide_old_invited_1",
                                                                  "guide_old_invited_2"};
    // The number a step names stands out.
    static constexpr std::string_view kValueOpening = "<color=#C2410C>";
    static constexpr std::string_view kValueClosing = "</color>";
    static constexpr float kStartDelay = 0.1f;
    static constexpr engine::Vector2 kInviteBubble{100, 230};
    static constexpr engine::Vector2 kWithdrawBubble{150, -250};

    engine::Ref<engine::Transform> guideHand;
    engine::Ref<engine::RectTransform> guideTextBg;
    engine::Ref<engine::Text> guideText;
    ENGINE_FIELDS(guideHand, guideTextBg, guideText)

    engine::Ref<ZyOldInvitedView> rebateView;
    int guideIndex = 0;
    bool isBreakClick = false;
    engine::Ref<engine::GameObject> showItem;

    static void ShowView(ZyOldInvitedView* rebateView);

    void OnNextGuideClick() override;
    // Fits the bubble to its text.
    void RefreshLayoutRebuilder();
    void Start() override;

private:
    engine::Routine AfterStart();
    void Unlift();
};
