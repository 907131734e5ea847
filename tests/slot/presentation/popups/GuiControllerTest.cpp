/*
 * Drives the popup manager through whole window lifetimes: opening from a template, animating in,
 * taking clicks, animating out and being destroyed. Template and MessageTemplate build the
 * inactive originals, the Show calls on gui return the live copies, and Frames advances the
 * animations at sixty frames a second. Callbacks write into the shared journal, so a test can
 * check both that they ran and in which order. Closing is not immediate: a window stays alive
 * while it fades, so frames must pass before its destruction or its answer callback can be
 * checked.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/GuiFader_v2.h"
#include "slot/presentation/popups/PopUpsController.h"
#include "slot/presentation/popups/ShowGuiPopUp.h"
#include "slot/presentation/popups/WarningMessController.h"

namespace {

using presentationtest::Journal;
using Vantor::MessageAnswer;
using Vantor::WarningMessController;

engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
    auto* rect = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    return rect;
}

class GuiControllerTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // The 1000 x 1000 size is the area in which windows are placed, so the positions expected
        // in the slide test depend on it.
        gui = Rect("Gui", nullptr, {1000, 1000})->gameObject()->AddComponent<GuiController>();
    }

    // An inactive template: a 1000 x 1000 window with a dimmer and a 200 x 100 panel holding a
    // button, faded (or animated by options) in and out.
    template <class TPopup = PopUpsController>
    TPopup* Template(const char* description, std::optional<Vantor::WindowOpions> options = std::nullopt) {
        engine::RectTransform* root = Rect("Popup", nullptr, {1000, 1000});
        auto* popup = root->gameObject()->AddComponent<TPopup>();
        popup->description = description;
        auto* fader = root->gameObject()->AddComponent<GuiFader_v2>();
        engine::RectTransform* bg = Rect("Bg", root, {1000, 1000});
        // Half transparency gives the dimmer an alpha of its own, which the fade test needs to
        // tell a fade to 0.5 from a fade to full opacity.
        bg->gameObject()->AddComponent<engine::Image>()->color.a = 0.5f;
        engine::RectTransform* panel = Rect("Panel", root, {200, 100});
        panel->gameObject()->AddComponent<engine::Image>();
        Rect("Ok", panel, {50, 20})->gameObject()->AddComponent<engine::Button>();
        fader->backGround = bg;
        fader->guiPanel = panel;
        // Without options the window is simply centred. A caller that passes options sets the
        // position itself.
        if (!options) {
            options.emplace();
            options->position = Vantor::Position::Center;
        }
        fader->winOptions = options;
        // Switched off last, once the fader and the panel are linked. The window copied from it is
        // active, as the first test checks.
        root->gameObject()->SetActive(false);
        return popup;
    }

    // A message template: caption, text and the three buttons.
    PopUpsController* MessageTemplate() {
        auto* window = Template<WarningMessController>("message");
        // The caption, text and buttons go under the fader's panel, so they move and scale with
        // it.
        engine::Transform* panel = window->GetComponent<GuiFader_v2>()->guiPanel.Get();
        window->caption = Rect("Caption", panel, {100, 20})->gameObject()->AddComponent<engine::Text>();
        window->message = Rect("Message", panel, {100, 20})->gameObject()->AddComponent<engine::Text>();
        window->yesButton = Rect("Yes", panel, {20, 20})->gameObject()->AddComponent<engine::Button>();
        window->cancelButton = Rect("Cancel", panel, {20, 20})->gameObject()->AddComponent<engine::Button>();
        window->noButton = Rect("No", panel, {20, 20})->gameObject()->AddComponent<engine::Button>();
        return window;
    }

    static engine::Button* ButtonOf(PopUpsController* popup) {
        return popup->GetComponentInChildren<engine::Button>(true);
    }
    static engine::RectTransform* PanelOf(PopUpsController* popup) {
        return popup->GetComponent<GuiFader_v2>()->guiPanel.Get();
    }

    GuiController* gui = nullptr;
    Journal journal;
};

TEST_F(GuiControllerTest, WindowsOpenInOrderAndCloseOnceEach) {
    PopUpsController* tmpl = Template("shop");
    PopUpsController* first = gui->ShowPopUp(tmpl, journal.Note("first opened"), journal.Note("first closed"));
    // With a single callback it is the closing one, while the call above passes opening and then
    // closing. The journal would otherwise start with "second closed".
    PopUpsController* second = gui->ShowPopUp(tmpl, journal.Note("second closed"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(gui->GetAllPopUps(), (std::vector<PopUpsController*>{first, second}));
    EXPECT_EQ(second->transform()->GetSiblingIndex(), first->transform()->GetSiblingIndex() + 1);
    EXPECT_FALSE(ButtonOf(first)->interactable);  // controls stay off while opening
    EXPECT_FALSE(gui->HasNoPopUp());

    Frames(30);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(ButtonOf(first)->interactable);
    // Both open windows are called "shop", and the lookup returns the one opened first.
    EXPECT_EQ(gui->GetPopUpWindowByDescription("shop"), first);

    // The Ref turns empty when the window is destroyed, while the raw pointer first would dangle.
    // It must be taken while the window still exists.
    const engine::Ref<PopUpsController> firstRef(first);
    first->CloseWindow();
    // A second closing sequence would show up as a repeated "first closed" in the journal.
    first->CloseWindow();  // one closing sequence
    EXPECT_FALSE(ButtonOf(first)->interactable);
    Frames(30);
    EXPECT_FALSE(firstRef);  // destroyed
    EXPECT_FALSE(gui->HasNoPopUp());
    second->CloseWindow();
    Frames(30);
    EXPECT_TRUE(gui->HasNoPopUp());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first opened", "first closed", "second closed"}));
}

TEST_F(GuiControllerTest, CloseDuringTheOpeningLeavesTheControlsOffAndTheWindowNeverVisible) {
    // The opening takes 12 frames and the closing 60. The gap lets the test look at frame 23, when
    // the opening is over but the closing is not.
    Vantor::WindowOpions options(FadeAnim{0.2f}, FadeAnim{1.f});
    options.position = Vantor::Position::Center;
    const engine::Ref<PopUpsController> window = gui->ShowPopUp(Template("shop", options), journal.Note("closed"));
    Frames(3);
    window->CloseWindow();
    Frames(20);  // the opening has ended, the closing runs
    ASSERT_TRUE(window);
    // The end of the opening would normally switch the controls on and mark the window visible. A
    // close already requested has to suppress both, or the user could click a window that is going
    // away.
    EXPECT_FALSE(ButtonOf(window.Get())->interactable);
    EXPECT_FALSE(window->IsVisible());
    Frames(60);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(window);
}

TEST_F(GuiControllerTest, TimedMessageRunsItsCompletionThenFadesOut) {
    gui->MessageWindowTemplate = MessageTemplate();
    const engine::Ref<WarningMessController> window =
        gui->ShowMessage("Caption", "Hello", 1.5f, journal.Note("time up"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Caption(), "Caption");
    EXPECT_EQ(window->Message(), "Hello");
    EXPECT_FALSE(window->yesButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->cancelButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->noButton->gameObject()->activeSelf());
    // The message lasts 1.5 s, or 90 frames. At frame 80 its completion has not run, at 95 the
    // time is up but the window still exists for its fade, and by 115 it is gone.
    Frames(80);
    EXPECT_TRUE(journal.lines.empty());
    Frames(15);
    ASSERT_TRUE(window);  // fading out now
    // No button was pressed, so running out of time leaves the answer at None.
    EXPECT_EQ(window->Answer(), MessageAnswer::None);
    Frames(20);
    EXPECT_FALSE(window);
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(GuiControllerTest, MessageButtonsFollowTheirCallbacksAndAnswerAfterClosing) {
    gui->MessageWindowTemplate = MessageTemplate();
    // Buttons appear only for the callbacks that are given: with null for the second one, the yes
    // button stands alone.
    engine::Ref<WarningMessController> window =
        gui->ShowMessageWithYesNoButton("Buy?", "Really", journal.Note("yes"), nullptr);
    EXPECT_TRUE(window->yesButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->cancelButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->noButton->gameObject()->activeSelf());
    Frames(30);
    window->yesButton->Press();
    EXPECT_TRUE(journal.lines.empty());  // runs once the window has closed
    // The last click decides. Had the answer stayed at no, nothing would be journalled, as there
    // is no callback for it; had both yes clicks counted, "yes" would appear twice.
    window->No_Click();                  // a second click while closing changes the answer only
    window->Yes_Click();
    Frames(30);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"yes"}));
    EXPECT_FALSE(window);

    // Only a cancel callback: only the cancel button.
    window = gui->ShowMessageWithCloseButton("", "Closing", journal.Note("cancel"));
    EXPECT_FALSE(window->yesButton->gameObject()->activeSelf());
    EXPECT_TRUE(window->cancelButton->gameObject()->activeSelf());
    EXPECT_EQ(window->Caption(), "");
    Frames(30);
    window->cancelButton->Press();
    Frames(30);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"yes", "cancel"}));

    // A cancel whose callback is missing closes with nothing to run.
    window = gui->ShowMessageWithYesNoCloseButton("", "", journal.Note("yes again"), nullptr, journal.Note("no"));
    Frames(30);
    // Called directly, since a cancel without a callback leaves no button to press. The journal
    // keeps its two earlier entries, so neither of the other callbacks ran in its place.
    window->Cancel_Click();
    Frames(30);
    EXPECT_EQ(journal.lines.size(), 2u);
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(GuiControllerTest, LookupsByDescription) {
    PopUpsController* shop = Template("shop");
    // The wanted template is second, so a lookup that simply took the first entry would fail.
    gui->popUpTemplates = {Template("bonus"), shop};
    engine::LogCapture log;
    EXPECT_EQ(gui->GetPopUpTemplateByDescription("shop"), shop);
    EXPECT_EQ(gui->GetPopUpWindowByDescription(""), nullptr);
    // An empty description returns null without a log entry, while an unknown one returns null and
    // adds exactly one. The check sits between the two lookups to tell them apart.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(gui->GetPopUpWindowByDescription("shop"), nullptr);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(GuiController::kNoWindowLog));

    PopUpsController* opened = gui->ShowPopUpByDescription("shop");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(gui->GetPopUpWindowByDescription("shop"), opened);
    EXPECT_EQ(gui->ShowPopUpByDescription("nothing"), nullptr);
    EXPECT_TRUE(log.Contains(GuiController::kNoTemplateLog));
    EXPECT_EQ(gui->ShowPopUp(nullptr), nullptr);
}

TEST_F(GuiControllerTest, WindowDestroyedMeanwhileIsNeitherTouchedNorCounted) {
    gui->MessageWindowTemplate = MessageTemplate();
    WarningMessController* window = gui->ShowMessage("", "Bye", 1.f, journal.Note("done"));
    ASSERT_NE(window, nullptr);
    Frames(10);
    engine::Destroy(window->gameObject());
    Frames(1);
    EXPECT_TRUE(gui->HasNoPopUp());
    // The message time of 60 frames ends after the window is gone. Its completion still has to
    // run, so it cannot depend on the window being alive.
    Frames(60);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"done"}));
}

TEST_F(GuiControllerTest, PanelSlidesInFromTheLeftAndBackWhereItStarted) {
    // Both moves take 0.25 s, or 15 frames, so the 30 frames waited below are ample. The closing
    // move uses AsIs, which returns the panel to the place it opened from.
    Vantor::WindowOpions options(MoveAnim{Vantor::Position::Center, 0.25f, {}, false},
                                 MoveAnim{Vantor::Position::AsIs, 0.25f, {}, false});
    options.position = Vantor::Position::LeftMiddleOut;
    PopUpsController* window = gui->ShowPopUp(Template("slide", options));
    engine::RectTransform* panel = PanelOf(window);
    // The left edge is at -500 and the panel is 200 wide, so its centre lies another 100 further
    // out, at -600.
    EXPECT_EQ(panel->position(), (engine::Vector3{-600, 0, 0}));  // just outside the left edge
    Frames(30);
    EXPECT_EQ(panel->position(), (engine::Vector3{0, 0, 0}));
    // The fader alone, so that the window stays to be looked at.
    window->GetComponent<GuiFader_v2>()->FadeOut(0.f, nullptr);
    Frames(30);
    EXPECT_EQ(panel->position(), (engine::Vector3{-600, 0, 0}));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(GuiControllerTest, ScaleFromTheTopKeepsTheTopEdge) {
    Vantor::WindowOpions options(ScaleAnim{ScaleType::Top, 0.5f}, ScaleAnim{ScaleType::Top, 0.5f});
    options.position = Vantor::Position::Center;
    PopUpsController* window = gui->ShowPopUp(Template("scale", options));
    engine::RectTransform* panel = PanelOf(window);
    // The 0.5 s animation takes 30 frames, so the samples at 6, 12, 18 and 24 all fall inside it.
    // The panel is 100 high and centred, which puts its top at 50. Holding it there means moving
    // the centre as the height grows: at half height the centre is at 25.
    for (int step = 0; step < 4; ++step) {
        Frames(6);
        const GuiFader_v2::Edges edges = GuiFader_v2::WorldEdges(panel);
        EXPECT_NEAR(edges.top, 50.f, 1e-3f);
        EXPECT_LT(edges.Height(), 100.f);
    }
    Frames(10);
    EXPECT_EQ(panel->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_NEAR(GuiFader_v2::WorldEdges(panel).top, 50.f, 1e-3f);
    EXPECT_NEAR(GuiFader_v2::WorldEdges(panel).bottom, -50.f, 1e-3f);
}

TEST_F(GuiControllerTest, PlacementAtAGivenPointAndTemplateThatOpensItself) {
    Vantor::WindowOpions options;
    options.position = Vantor::Position::CustomPosition;
    PopUpsController* tmpl = Template("custom", options);
    PopUpsController* window = gui->ShowPopUp(tmpl, nullptr, engine::Vector3{120, -30, 5}, nullptr, nullptr);
    // Only x and y of the given point are used; the depth of 5 is dropped and the panel stays at z
    // = 0.
    EXPECT_EQ(PanelOf(window)->position(), (engine::Vector3{120, -30, 0}));

    // The template is given no controller here, yet its window is counted by gui, so it finds the
    // active controller by itself.
    PopUpsController* self = tmpl->CreateWindow();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(gui->GetAllPopUps().size(), 2u);
}

TEST_F(GuiControllerTest, SecondControllerDestroysItselfAndControlActivityReachesOpenWindows) {
    engine::GameObject* other = Rect("Gui2", nullptr, {10, 10})->gameObject();
    other->AddComponent<GuiController>();
    // The duplicate is gone as soon as it is added, without waiting for a frame, and the first
    // controller stays the instance.
    EXPECT_TRUE(other->IsDestroyed());
    EXPECT_EQ(GuiController::Instance(), gui);

    PopUpsController* window = gui->ShowPopUp(Template("shop"));
    // The opening has to finish first, since the controls are off until then and the check for
    // false would prove nothing.
    Frames(30);
    gui->SetControlActivity(false);
    EXPECT_FALSE(gui->IsActive());
    EXPECT_FALSE(ButtonOf(window)->interactable);
    gui->SetControlActivity(true);
    EXPECT_TRUE(gui->IsActive());
    EXPECT_TRUE(ButtonOf(window)->interactable);
}

TEST_F(GuiControllerTest, AlphaFadeKeepsEachGraphicsOwnTransparency) {
    PopUpsController* window = gui->ShowPopUp(Template("fade"));
    auto* dimmer = window->GetComponent<GuiFader_v2>()->backGround->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(dimmer->color.a, 0.f);
    Frames(30);
    // The fade scales each graphic's own alpha, so the dimmer ends at 0.5 and not at 1.
    EXPECT_FLOAT_EQ(dimmer->color.a, 0.5f);
    window->CloseWindow();
    // Six frames in, the fade is part way, so the alpha must lie strictly between 0 and 0.5.
    Frames(6);
    EXPECT_GT(dimmer->color.a, 0.f);
    EXPECT_LT(dimmer->color.a, 0.5f);
    const engine::Ref<PopUpsController> ref(window);
    Frames(30);
    EXPECT_FALSE(ref);
}

TEST_F(GuiControllerTest, PopUpHookFindsTheControllerWhenThereIsOne) {
    PopUpsController* tmpl = Template("hooked");
    // The controller from SetUp has to go, and gui must not be used after this. If it were still
    // there, the one added later would destroy itself as a duplicate.
    engine::Destroy(gui->gameObject());
    Frames(1);
    auto* hook = Make("Hook")->AddComponent<Vantor::ShowGuiPopUp>();
    hook->ShowPopUp(tmpl);  // no controller: nothing, and nothing kept
    GuiController* later = Rect("Gui2", nullptr, {1000, 1000})->gameObject()->AddComponent<GuiController>();
    hook->ShowPopUp(tmpl);
    // Exactly one window: had the first call been kept for later, there would be two.
    EXPECT_EQ(later->GetAllPopUps().size(), 1u);
}

TEST_F(GuiControllerTest, MessageWindowWithoutTextObjectsReadsEmpty) {
    // This template has none of its text or button fields set. The window must still open with the
    // caption and text it is given, and the getters return empty strings instead of following a
    // null reference.
    auto* bare = Template<WarningMessController>("bare");
    WarningMessController* window =
        gui->ShowMessageWithYesNoCloseButton(bare, "Caption", "Text", nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "");
    EXPECT_EQ(window->Message(), "");
}

}  // namespace
