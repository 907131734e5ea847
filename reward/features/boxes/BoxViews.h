/*
 * Declares the box views with the tuning values and template references that their animations use.
 * Each view starts its work in Start and keeps no reward data itself; limits, pacing and scene
 * configuration are read from the box's model. BoxPath and GiftItem are helper components, the
 * first holding points for the floating box and the second passing a tap on to the offline view.
 */
#pragma once
// The four reward box views. Each shows a box, takes one tap and hands the reward to the reward
// popup (a rewarded advert first, the double offer when the scene allows it). The floating and
// bubble boxes may show the client configuration's scene advert instead.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Animation.h"
#include "reward/core/views/ZyView.h"

// The default points of a floating box's flight, set in the view template.
class BoxPath : public engine::Behaviour {
    ENGINE_COMPONENT(BoxPath, engine::Behaviour)
public:
    // In flight order and relative to the UI camera; used only when the model supplies no path of
    // its own.
    std::vector<engine::Vector3> wayPoints;
    ENGINE_FIELDS(wayPoints)
};

// Whether a box's double offer is on: its scene configuration's doubles is 1.
template <class Model>
bool BoxDoubles() {
    // A scene without a configuration counts as no double, as does a doubles value other than 1.
    const auto& config = Model::Instance().SceneConfig;
    return config && config->doubles == 1;
}

// Flies a box across the screen once; it closes on a tap or when the flight ends.
class ZyFloatBoxView : public ZyView {
    ENGINE_COMPONENT(ZyFloatBoxView, ZyView)
public:
    static constexpr std::string_view kPlacement = "FloatBox";
    static constexpr int kPathResolution = 10;

    engine::Ref<engine::Transform> boxRoot;
    engine::Ref<engine::Button> boxBtn;
    engine::Ref<BoxPath> path;
    float flyTime = 10.f;  // seconds
    ENGINE_FIELDS(boxRoot, boxBtn, path, flyTime)

    void OpenBox();
    // Closes at once, with no lock check and no change to the model's last show time.
    void CloseView() { Destroy(); }
    void Fly();

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine StartFly();
};

// Shows a bubble at the position held by its model and accepts a tap once the entrance has
// finished.
class ZyBubbleBoxView : public ZyView {
    ENGINE_COMPONENT(ZyBubbleBoxView, ZyView)
public:
    static constexpr std::string_view kPlacement = "BubbleBox";
    static constexpr std::string_view kShowClip = "bubble_idle";
    static constexpr std::string_view kStartColor = "FFFFFF00";
    static constexpr std::string_view kEndColor = "FFFFFFFF";
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kStartScale = 0.9f;
    static constexpr float kRise = 20.f;

    // The whole bubble, placed and switched on by StartShow; box is the part that is scaled and
    // lifted.
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Transform> box;
    engine::Ref<engine::Button> bubbleBtn;
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::GameObject> lizi;
    ENGINE_FIELDS(root, box, bubbleBtn, ani, lizi)

    void OpenBox();
    void PlayShowAni();

    void Start() override;

private:
    engine::Routine StartShow();
};

// Waits for a tap on the box or its text, or for the no-thanks button, and plays a short scale
// animation before the reward.
class ZyPopupBoxView : public ZyView {
    ENGINE_COMPONENT(ZyPopupBoxView, ZyView)
public:
    static constexpr std::string_view kIdleClip = "box_idle";

    engine::Ref<engine::Button> boxBtn;
    engine::Ref<engine::Button> boxTextBtn;
    engine::Ref<engine::GameObject> openBox;
    engine::Ref<engine::Button> noThanksBtn;
    engine::Ref<engine::Animation> boxAni;
    ENGINE_FIELDS(boxBtn, boxTextBtn, openBox, noThanksBtn, boxAni)

    void OpenBox();
    void PlayScaleAni();
    void CloseView(bool isClickQuit);

    void Start() override;
};

// One gift of the offline box.
class GiftItem : public engine::Behaviour {
    ENGINE_COMPONENT(GiftItem, engine::Behaviour)
public:
    // Despite its name, a tap on this button opens the gift through OpenGift.
    engine::Ref<engine::Button> close;
    engine::Ref<engine::GameObject> open;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Animation> idle;
    // Overwritten by Init with the slot number, which is what the callback receives.
    int index = 0;
    ENGINE_FIELDS(close, open, bg, idle, index)

    std::function<void(int)> callback;

    void Init(int giftIndex, std::function<void(int)> action);
    void OpenGift();

    void Start() override;
};

// Offers kGiftCount gifts, of which one can be opened; the choice locks the view until the reward
// popup is shown.
class ZyOfflineBoxView : public ZyView {
    ENGINE_COMPONENT(ZyOfflineBoxView, ZyView)
public:
    static constexpr std::string_view kPlacement = "OfflineBox";
    static constexpr int kGiftCount = 3;
    static constexpr float kMoveSeconds = 1.f;
    static constexpr float kSettleDelay = 1.f;
    static constexpr float kNoThanksDelay = 1.5f;
    static constexpr float kNoThanksGrow = 0.5f;
    static constexpr std::string_view kBadIndexLog = "ZyOfflineBoxView: no gift at index";

    std::array<engine::Ref<GiftItem>, kGiftCount> items;
    engine::Ref<engine::Button> noThankBtn;
    // Where the chosen gift moves before it opens, in the local space of the gift's parent.
    engine::Vector3 openAwardPos{0.f, 51.f, 0.f};
    ENGINE_FIELDS(items, noThankBtn, openAwardPos)

    void Layout();
    void Get(int index);
    // The item must not be null; Get checks this before the call.
    void PlayMoveAni(GiftItem* item);
    void OpenSettle();
    void CloseView(bool isClickQuit);

    void Start() override;
};
