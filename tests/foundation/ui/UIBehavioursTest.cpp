/*
 * Checks small UI behaviours one by one: the circular layout of wheel sectors, the switching of a
 * panel's buttons, toggles, event listeners, clip-end callbacks, icons, the back key and the
 * binding of a canvas to the main camera. Most calls act at once and are checked directly. Those
 * that depend on the frame loop need Frames(1) first: collecting buttons, reading keys and binding
 * the camera. Log captures show the cases in which a behaviour finds nothing to work with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/world/AnimationClip.h"
#include "engine/world/Camera.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/effects/AnimEndCallback.h"
#include "foundation/effects/SetTextPosition.h"
#include "foundation/events/EventListener.h"
#include "foundation/panels/ControlsPanel.h"
#include "foundation/ui/CanvasCameraBinder.h"
#include "foundation/ui/IconView.h"
#include "foundation/ui/ObjectToggle.h"
#include "foundation/ui/QuitOnBack.h"
#include "slot/presentation/wheel/Sector.h"

namespace {

using UIBehavioursTest = foundationtest::FoundationTest;

TEST_F(UIBehavioursTest, SectorsGoClockwiseFromTheTop) {
    engine::GameObject* wheel = engine::GameObject::Create("Wheel");
    wheel->transform()->SetPosition({1.f, 2.f, 0.f});
    auto* layout = wheel->AddComponent<VantorFW::SetTextPosition>();
    layout->SetPostion();  // no sector: nothing happens

    std::vector<engine::Transform*> sectors;
    sectors.push_back(engine::GameObject::Create("S0", wheel->transform())->transform());
    sectors.back()->gameObject()->AddComponent<VantorFW::Sector>();
    // Lays out the sectors present at the time of the call, so it has to be called again after
    // more are added.
    layout->SetPostion();
    EXPECT_NEAR(sectors[0]->position().x, 1.f, 1e-4f);
    // The radius is 2.5 around the wheel's own position: 2 + 2.5 = 4.5 for the first sector,
    // straight above the centre.
    EXPECT_NEAR(sectors[0]->position().y, 4.5f, 1e-4f);
    // The turn is the angle of the sector's direction from the x axis, which is 90 degrees at the
    // top.
    EXPECT_NEAR(sectors[0]->localEulerAngles().z, 90.f, 1e-3f);
    EXPECT_EQ(sectors[0]->parent(), wheel->transform());

    for (const char* name : {"S1", "S2", "S3"}) {
        sectors.push_back(engine::GameObject::Create(name, wheel->transform())->transform());
        sectors.back()->gameObject()->AddComponent<VantorFW::Sector>();
    }
    layout->SetPostion();
    // Four sectors stand 360 / 4 = 90 degrees apart: top, right, bottom, left, in the order they
    // were added. The offsets are relative to the wheel at (1, 2), which the checks subtract.
    const std::vector<engine::Vector2> expected = {{0.f, 2.5f}, {2.5f, 0.f}, {0.f, -2.5f}, {-2.5f, 0.f}};
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(sectors[i]->position().x - 1.f, expected[i].x, 1e-4f);
        EXPECT_NEAR(sectors[i]->position().y - 2.f, expected[i].y, 1e-4f);
    }
}

TEST_F(UIBehavioursTest, ControlsPanelSwitchesTheButtonsOfItsActiveChildren) {
    engine::GameObject* panel = engine::GameObject::Create("Controls");
    auto* controls = panel->AddComponent<ControlsPanel>();
    controls->SetControlActivity(false);  // before its first frame: no buttons yet
    auto* spin = engine::GameObject::Create("Spin", panel->transform())->AddComponent<engine::Button>();
    auto* hidden = engine::GameObject::Create("Hidden", panel->transform())->AddComponent<engine::Button>();
    // Has to happen before the frame below, in which the panel collects its buttons; an inactive
    // child is then left out of the list.
    hidden->gameObject()->SetActive(false);
    Frames(1);
    ASSERT_TRUE(controls->buttons.has_value());
    EXPECT_EQ(controls->buttons->size(), 1u);
    controls->SetControlActivity(false);
    EXPECT_FALSE(spin->interactable);
    // The hidden button is not in the list, so switching the controls off leaves it as it was.
    EXPECT_TRUE(hidden->interactable);
    controls->SetControlActivity(true);
    EXPECT_TRUE(spin->interactable);

    engine::LogCapture log;
    controls->ResetPlayer();
    EXPECT_TRUE(log.Contains(ControlsPanel::kNoPlayer));
}

TEST_F(UIBehavioursTest, SmallBehaviours) {
    // The object toggle flips its own object.
    engine::GameObject* box = engine::GameObject::Create("Box");
    // All the behaviours below share this one object, so the toggle has to leave it active again:
    // two calls, off and on.
    auto* toggle = box->AddComponent<ObjectToggle>();
    toggle->Toggle();
    EXPECT_FALSE(box->activeSelf());
    toggle->Toggle();
    EXPECT_TRUE(box->activeSelf());

    // The listener calls its delegates with its object, not the trigger's entries.
    auto* listener = Halvik::EventListener::Get(box);
    // Get adds the listener on the first call and returns the same one afterwards, so delegates
    // set earlier are kept.
    EXPECT_EQ(Halvik::EventListener::Get(box), listener);
    std::vector<std::string> seen;
    listener->onClick = [&](engine::GameObject* go) { seen.push_back("click:" + go->name()); };
    listener->AddListener(engine::EventTriggerType::PointerClick,
                          [&](engine::BaseEventData&) { seen.push_back("entry"); });
    engine::PointerEventData data(nullptr);
    // Called directly, without an event system. Only onClick is set, so the pointer-down adds
    // nothing, and the entry added with AddListener stays silent for the click.
    listener->OnPointerClick(data);
    listener->OnPointerDown(data);
    EXPECT_EQ(seen, std::vector<std::string>{"click:Box"});

    // The end-of-clip event runs the callback.
    auto* end = box->AddComponent<AnimEndCallback>();
    int ends = 0;
    end->SetEndCallBack([&]() { ++ends; });
    engine::AnimationEvent event;
    // The event is matched by function name: this one runs the callback, while "Other" reaches the
    // same object and is ignored, which leaves the count at 1.
    event.functionName = std::string(AnimEndCallback::kEndEventName);
    engine::SendAnimationEvent(box, event);
    event.functionName = "Other";
    engine::SendAnimationEvent(box, event);
    EXPECT_EQ(ends, 1);

    // The icon view shows the sprite and keeps the id.
    auto* icon = box->AddComponent<IconView>();
    icon->iconImage = engine::GameObject::Create("Img", box->transform())->AddComponent<engine::Image>();
    auto sprite = std::make_shared<engine::Sprite>();
    icon->SetIcon(sprite, 4);
    EXPECT_EQ(icon->iconImage->sprite, sprite);
    EXPECT_EQ(icon->iconId, 4);

    // The back key quits.
    box->AddComponent<QuitOnBack>();
    // A frame without the key first, to show that the behaviour does not quit by itself.
    Frames(1);
    EXPECT_FALSE(engine::Engine::QuitRequested());
    // The fed key is seen in the next frame, hence the Frames(1) before the check.
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(UIBehavioursTest, TheCanvasGetsTheMainCameraOnceBothExist) {
    engine::LogCapture log;
    engine::GameObject* canvasObj = engine::GameObject::Create("Canvas");
    // The object has no canvas yet and the scene no main camera, so the first frame only logs that
    // something is missing. The binder tries again in a later frame.
    canvasObj->AddComponent<CanvasCameraBinder>();
    Frames(1);
    EXPECT_TRUE(log.Contains(CanvasCameraBinder::kMissing));

    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    auto* cam = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
    // The binder takes the camera marked as main, so the mark is set before the frame runs.
    cam->isMain = true;
    Frames(1);
    EXPECT_EQ(canvas->worldCamera, cam);
    EXPECT_TRUE(log.Contains(CanvasCameraBinder::kBound));
}

}  // namespace
