/*
 * Plays presses on a spin button frame by frame and compares what it raises with the expected
 * sequence. The fixture wires four of the button's events to one list, so order across them can be
 * checked as well as presence. A press is a Down, some frames and an Up: the frames in between let
 * the button's watch measure the hold, show the hold mark and turn the press into a long one. The
 * bet controls supply the auto mode that the mode texts follow. The last test puts the separate
 * auto-spin button on the same controls.
 */
#include "slot/core/SpinButtonBehavior.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/AutoSpinButtonBehavior.h"
#include "slot/core/SlotControls.h"
#include "slot/presentation/input/SceneButton.h"

namespace {

// For divides by this and adds 0.5 before truncating, so 0.1 s gives 6 frames even when the float
// quotient lands just under 6.
constexpr float kFrame = 1.f / 60.f;

// A spin button with its hold mark, five labels, a mode text mesh and an image, on bet controls
// that never start (only their auto mode and holdToAutoSpin are used).
class SpinButtonBehaviorTest : public slottest::SlotTest {
protected:
    // The panel is switched off before the controls are added, which is what keeps them from
    // starting. The spin button sits on an active object, so its references are filled in before
    // the single frame at the end runs.
    void SetUp() override {
        SlotTest::SetUp();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        panel->SetActive(false);
        controls = panel->AddComponent<SlotControls>();

        engine::GameObject* object = engine::GameObject::Create("SpinButton");
        image = object->AddComponent<engine::Image>();
        image->sprite = slottest::MakeSprite("normal");
        button = object->AddComponent<engine::Button>();
        spin = object->AddComponent<SpinButtonBehavior>();
        spin->slotControls = controls;
        spin->drawingImg = slottest::MakeSprite("drawing");
        spin->greyImg = slottest::MakeSprite("grey");
        holdMark = engine::GameObject::Create("Hold", object->transform());
        holdMark->SetActive(false);
        spin->parHold = holdMark;
        spin->autoText = Label(object, "Auto");
        spin->spinText = Label(object, "Spin");
        spin->stopText = Label(object, "Stop");
        spin->drawingText = Label(object, "Drawing");
        spin->freeText = Label(object, "Free");
        mesh = engine::GameObject::Create("AutoMesh", object->transform())->AddComponent<engine::TextMesh>();
        spin->autoTextMesh = mesh;

        // The four handlers append to one vector; separate counters would lose the order between,
        // say, longDown and longClick.
        spin->ClickEvent.Subscribe([this] { raised.push_back("click"); });
        spin->LongPressClickEvent.Subscribe([this] { raised.push_back("longClick"); });
        spin->PointerDownEvent.Subscribe([this] { raised.push_back("down"); });
        spin->LongPointerDownEvent.Subscribe([this] { raised.push_back("longDown"); });
        Frames(1);
    }

    static engine::Text* Label(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
    }
    // Presses as the event system does: inside the frame's input phase, before the watch's pass.
    void Down() { spin->OnPointerDown(data); }
    void Up() { spin->OnPointerUp(data); }
    // Frames until t seconds of game time have passed since now.
    static void For(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Reads the label's own active flag, so the state of its parents does not matter.
    bool Visible(engine::Text* label) const { return label->gameObject()->activeSelf(); }

    engine::PointerEventData data;
    SlotControls* controls = nullptr;
    SpinButtonBehavior* spin = nullptr;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::GameObject* holdMark = nullptr;
    engine::TextMesh* mesh = nullptr;
    // Grows over the whole test; a test that checks a second press on its own clears it first.
    std::vector<std::string> raised;
};

using Events = std::vector<std::string>;

TEST_F(SpinButtonBehaviorTest, ShortAndMediumPressesClick) {
    // A release before the hold mark's time: no mark at all.
    Down();
    For(0.1f);
    EXPECT_FALSE(holdMark->activeSelf());
    Up();
    EXPECT_EQ(raised, (Events{"down", "click"}));
    // Waits well past the mark's 0.2 s after the release, to catch a watch that outlives its press
    // and shows the mark late.
    For(0.5f);
    EXPECT_FALSE(holdMark->activeSelf());

    // One second: the mark shows from 0.2 s and goes at the release; still a plain click.
    raised.clear();
    Down();
    // 9 frames, still short of 0.2 s. The next 6 bring the hold to 0.25 s and the 45 after them to
    // one second.
    For(0.15f);
    EXPECT_FALSE(holdMark->activeSelf());
    For(0.1f);
    EXPECT_TRUE(holdMark->activeSelf());
    For(0.75f);
    Up();
    EXPECT_EQ(raised, (Events{"down", "click"}));
    EXPECT_FALSE(holdMark->activeSelf());
}

TEST_F(SpinButtonBehaviorTest, LongHoldClicksByItselfWhenHoldingStartsAutoMode) {
    controls->holdToAutoSpin = true;
    EXPECT_EQ(spin->autoText->text(), spin->singleSpinModeText);
    Down();
    For(2.0f);
    EXPECT_EQ(raised, (Events{"down"}));
    // Steps single frames so that the loop stops on the very frame that raises longDown; the check
    // after it can then show that longClick follows one frame later. The long press must come
    // within 20 frames after 2 s.
    for (int i = 0; i < 20 && raised.size() < 2; ++i) Frames(1);
    EXPECT_EQ(raised, (Events{"down", "longDown"}));
    // The texts already change with longDown, a frame before the click itself.
    EXPECT_EQ(spin->autoText->text(), spin->autoSpinModeText);
    EXPECT_EQ(mesh->text, spin->autoSpinModeText);
    Frames(1);
    EXPECT_EQ(raised, (Events{"down", "longDown", "longClick"}));
    // The finger is still down; its real release is ignored. The mark outlives the long-press
    // click by three seconds.
    For(1.f);
    Up();
    EXPECT_EQ(raised, (Events{"down", "longDown", "longClick"}));
    // Together with the second before the release this is 2.9 s after the click, so the mark is
    // still there; 0.2 s more passes the three seconds.
    For(1.9f);
    EXPECT_TRUE(holdMark->activeSelf());
    For(0.2f);
    EXPECT_FALSE(holdMark->activeSelf());
    // The next press works normally.
    raised.clear();
    Down();
    Up();
    EXPECT_EQ(raised, (Events{"down", "click"}));
}

TEST_F(SpinButtonBehaviorTest, LongHoldWithoutAutoStartClicksAtTheRelease) {
    controls->holdToAutoSpin = false;
    Down();
    For(2.3f);
    EXPECT_EQ(raised, (Events{"down", "longDown"}));
    EXPECT_EQ(spin->autoText->text(), spin->singleSpinModeText);
    // Holding on neither repeats longDown nor clicks; the long click is left to the release.
    For(1.f);
    EXPECT_EQ(raised, (Events{"down", "longDown"}));
    Up();
    EXPECT_EQ(raised, (Events{"down", "longDown", "longClick"}));
}

TEST_F(SpinButtonBehaviorTest, QuickSecondPressWatchesOnce) {
    controls->holdToAutoSpin = false;
    Down();
    Up();
    Down();  // before the first watch's next pass
    // Long enough for the second press to become a long one. Two watches running side by side
    // would put longDown in the list twice.
    For(2.3f);
    EXPECT_EQ(raised, (Events{"down", "click", "down", "longDown"}));
}

TEST_F(SpinButtonBehaviorTest, ThresholdsHoldInRealTimeWhenAccelerated) {
    engine::Time::SetTimeScale(100.f);
    controls->holdToAutoSpin = false;
    Down();
    For(1.f);  // 100 s of game time, 1 s of real time
    EXPECT_EQ(raised, (Events{"down"}));
    EXPECT_TRUE(holdMark->activeSelf());
    For(1.2f);
    EXPECT_EQ(raised, (Events{"down", "longDown"}));
    Up();
    // The scale belongs to the engine and not to an object of this test, so it is put back by
    // hand.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(SpinButtonBehaviorTest, NotInteractableRaisesNothing) {
    spin->SetInteractable(false);
    EXPECT_FALSE(button->interactable);
    Down();
    // Longer than both thresholds, so neither the mark nor the long press can be missing just for
    // lack of time.
    For(2.5f);
    Up();
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(holdMark->activeSelf());
}

TEST_F(SpinButtonBehaviorTest, ExitBeforeTheLongPressStillClicksAtTheRelease) {
    Down();
    For(0.5f);
    spin->OnPointerExit(data);
    For(2.f);  // the watch has ended: no long press
    Up();
    EXPECT_EQ(raised, (Events{"down", "click"}));
}

TEST_F(SpinButtonBehaviorTest, ModeTextFollowsAutoMode) {
    // No frame runs between the mode change and the checks: the texts have to follow within the
    // call.
    controls->SetAutoSpinsMode();
    EXPECT_EQ(spin->autoText->text(), spin->autoSpinModeText);
    EXPECT_EQ(mesh->text, spin->autoSpinModeText);
    controls->ResetAutoSpinsMode();
    EXPECT_EQ(spin->autoText->text(), spin->singleSpinModeText);
}

TEST_F(SpinButtonBehaviorTest, LooksShowTheirLabelsAndSprite) {
    struct Case {
        std::string_view key;
        std::vector<bool> visible;  // spin, auto, stop, drawing, free
        std::string sprite;
    };
    // The looks are shown one after another on the same button, so each row also proves that the
    // labels of the row before are hidden: busy must clear the spin and auto labels. The last key
    // is no known look and leaves no label visible.
    const std::vector<Case> cases{
        {SpinButtonBehavior::kSpinLook, {true, true, false, false, false}, "normal"},
        {SpinButtonBehavior::kBusyLook, {false, false, false, true, false}, "grey"},
        {SpinButtonBehavior::kAutoLook, {false, true, true, false, false}, "drawing"},
        {SpinButtonBehavior::kFreeLook, {true, false, false, false, true}, "normal"},
        {"spin look", {false, false, false, false, false}, "normal"},
    };
    for (const Case& c : cases) {
        spin->ShowSpinBtn(c.key);
        // Same order as Case::visible; the two lists are compared position by position.
        const std::vector<bool> visible{Visible(spin->spinText.Get()), Visible(spin->autoText.Get()),
                                        Visible(spin->stopText.Get()), Visible(spin->drawingText.Get()),
                                        Visible(spin->freeText.Get())};
        EXPECT_EQ(visible, c.visible) << c.key;
        EXPECT_EQ(image->sprite->name, c.sprite) << c.key;
    }
}

TEST_F(SpinButtonBehaviorTest, AutoSpinButtonShowsAutoModeAndClicksWhenInteractable) {
    engine::GameObject* object = engine::GameObject::Create("AutoButton");
    auto* sceneButton = object->AddComponent<SceneButton>();
    auto* autoButton = object->AddComponent<AutoSpinButtonBehavior>();
    autoButton->slotControls = controls;
    int clicks = 0;
    autoButton->ClickEvent.Subscribe([&] { ++clicks; });
    Frames(1);
    EXPECT_FALSE(sceneButton->Pressed());
    controls->SetAutoSpinsMode();
    EXPECT_TRUE(sceneButton->Pressed());
    controls->ResetAutoSpinsMode();
    EXPECT_FALSE(sceneButton->Pressed());

    // Neither the press nor leaving the button clicks. The release does, even after the exit, and
    // the same release raises nothing once the button is not interactable.
    autoButton->OnPointerDown(data);
    autoButton->OnPointerExit(data);
    EXPECT_EQ(clicks, 0);
    autoButton->OnPointerUp(data);
    EXPECT_EQ(clicks, 1);
    autoButton->SetInteractable(false);
    EXPECT_FALSE(sceneButton->interactable);
    autoButton->OnPointerUp(data);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
