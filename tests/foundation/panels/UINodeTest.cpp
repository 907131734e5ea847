/*
 * Checks UINode, the chainable wrapper around a game object that panels use to find children, bind
 * clicks, set texts and colours, hide with an animation and scroll. The fixture builds a small
 * tree with a button and a two-item list, and wraps its root in a PanelModule from which the tests
 * look up nodes by path. Lookups that fail give an empty node instead of null, so a chain of calls
 * can go on. Tests about click guards, double clicks, hiding and scrolling step frames, since
 * those effects depend on time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/RuntimeAnimatorController.h"
#include "foundation/PanelTestUtil.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/panels/UINode.h"

namespace {

class UINodeTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        AnimUtil::Init(context);
        root = engine::GameObject::Create("Root");
        button = AddButton(root, "Btn");
        engine::GameObject* list = AddChild(root, "List");
        AddChild(list, "A");
        AddChild(list, "B");
        Init({});
        // The module is made straight from the root object, without an entry in the panel table.
        // Paths are resolved when Find is called, so tests may add children under root afterwards.
        module = PanelManager::GetPanel("", root);
    }

    engine::GameObject* root = nullptr;
    engine::Button* button = nullptr;
    PanelModule::Ptr module;
};

TEST_F(UINodeTest, ModulesCacheNodesByPathAndAlias) {
    UINode::Ptr a = module->Find("List/A");
    EXPECT_EQ(module->Find("List/A"), a);
    EXPECT_EQ(a->query(), "List/A");
    // An alias is a second key to the same cached node, not a new one.
    EXPECT_EQ(module->Alias("first", "List/A"), a);
    EXPECT_EQ(module->Find("first"), a);
    UINode::Ptr list = module->Find("List");
    // Only the module caches: a node's own Find builds a new node each time, though both point to
    // the same object. State kept on such a node, like a click parameter, is not there on the next
    // lookup.
    EXPECT_NE(list->Find("A"), list->Find("A"));
    EXPECT_EQ(list->Find("A")->gameObject, a->gameObject);
    // The alias is registered with the module that owns the node, which is why module->Find sees
    // it.
    list->Find("B")->AliasAs("second");
    EXPECT_EQ(module->Find("second")->gameObject.Get()->name(), "B");
    EXPECT_TRUE(module->Find("Missing")->IsEmpty());
    EXPECT_EQ(module->node->gameObject, root);
}

TEST_F(UINodeTest, ChildrenByIndex) {
    UINode::Ptr list = module->Find("List");
    EXPECT_EQ(list->GetChild(0)->gameObject.Get()->name(), "A");
    // Negative indexes count from the end, so with A and B -1 gives B. An index past the end, or
    // any index into a node without children, gives the empty node.
    EXPECT_EQ(list->GetChild(-1)->gameObject.Get()->name(), "B");
    EXPECT_TRUE(list->GetChild(2)->IsEmpty());
    // A node reached by index has no path to report.
    EXPECT_FALSE(list->GetChild(-1)->query().has_value());
    EXPECT_TRUE(module->Find("List/A")->GetChild(-1)->IsEmpty());
    EXPECT_EQ(list->GetChildTransform(1)->gameObject()->name(), "B");
    // Unlike GetChild, this one doesn't count from the end: a negative index gives null.
    EXPECT_EQ(list->GetChildTransform(-1), nullptr);
    std::vector<std::string> seen;
    list->Foreach([&](engine::GameObject* go) {
        seen.push_back(go->name());
        // Returning false stops the loop, so B is never visited.
        return false;
    });
    EXPECT_EQ(seen, std::vector<std::string>{"A"});

    UINode::Ptr copy = list->GetChild(0)->Clone(list);
    ASSERT_FALSE(copy->IsEmpty());
    EXPECT_TRUE(copy->gameObject.Get()->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), list->transform());
    EXPECT_TRUE(module->Find("Missing")->Clone(list)->IsEmpty());
}

// A bound value wins over the node's own parameter, unless it is the default of its type. Bound 0
// with node parameter 7 gives 7; bound 5 with the same node gives 5.
TEST_F(UINodeTest, ClickParametersComeFromTheBindingOrTheNode) {
    struct Case {
        int bound;
        bool nodeParam;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{5, false, 5}, {5, true, 5}, {0, true, 7}, {0, false, 0}}) {
        SCOPED_TRACE(c.bound);
        engine::Button* b = AddButton(root, "Case");
        // Built from the object and not through Find, because all cases share one name and the
        // module would return the cached node of the first.
        UINode::Ptr node = UINode::Create(module, b->gameObject());
        if (c.nodeParam) node->SetParam(7);
        // No case expects -100, so a handler that never ran can't pass for one that received 0.
        int got = -100;
        node->OnClick<int>(c.bound, [&](int v) { got = v; });
        b->Press();
        EXPECT_EQ(got, c.expected);
    }
    // A text parameter, from the node.
    UINode::Ptr btn = module->Find("Btn");
    btn->SetParam(std::string("gift"));
    std::string text;
    btn->OnClick<std::string>([&](std::string v) { text = v; });
    button->Press();
    EXPECT_EQ(text, "gift");
}

// A click makes the button non-interactable for a time, short by default and about a second with
// autoTmpDisable.
TEST_F(UINodeTest, TheClickGuardBlocksTheButtonForAWhile) {
    struct Case {
        bool autoTmpDisable;
        int blockedFrames;
    };
    // The frame counts bracket the end of the guard. The short one still holds after 5 frames and
    // is gone after 10; the long one still holds after 58 and is gone after 63.
    for (const Case& c : std::vector<Case>{{false, 5}, {true, 58}}) {
        engine::Button* b = AddButton(root, "Guarded");
        int clicks = 0;
        UINode::Create(module, b->gameObject())->OnClick([&]() { ++clicks; }, c.autoTmpDisable);
        b->Press();
        b->Press();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(b->interactable);
        Frames(c.blockedFrames);
        b->Press();
        EXPECT_EQ(clicks, 1);
        Frames(5);
        EXPECT_TRUE(b->interactable);
        b->Press();
        EXPECT_EQ(clicks, 2);
        // Longer than either guard, so the one started by the last press is over before the next
        // case.
        Frames(70);
    }
    // Without a scheduler host the guard could never be lifted: the button stays usable.
    GameScheduler::Reset();
    engine::Button* unguarded = AddButton(root, "Unguarded");
    int clicks = 0;
    UINode::Create(module, unguarded->gameObject())->OnClick([&]() { ++clicks; });
    unguarded->Press();
    unguarded->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(unguarded->interactable);

    // Bindings add up.
    int first = 0;
    int second = 0;
    // Both handlers run on the same press, as a later OnClick doesn't replace an earlier one.
    module->Find("Btn")->OnClick([&]() { ++first; }).OnClick([&]() { ++second; });
    button->Press();
    EXPECT_EQ(first + second, 2);
}

TEST_F(UINodeTest, DoubleClicksNeedTwoClicksWithinTheWindow) {
    Frames(60);  // away from time zero
    int doubles = 0;
    UINode::Ptr btn = module->Find("Btn");
    btn->OnDoubleClick([&]() { ++doubles; });
    button->Press();
    EXPECT_EQ(doubles, 0);
    Frames(12);  // 0.2 s: past the 0.1 s guard, inside the 0.4 s window
    button->Press();
    EXPECT_EQ(doubles, 1);
    Frames(30);  // 0.5 s
    button->Press();
    EXPECT_EQ(doubles, 1);

    // Stopped time never makes a double click.
    engine::Time::SetTimeScale(0.f);
    engine::Button* stopped = AddButton(root, "Stopped");
    UINode::Create(module, stopped->gameObject())->OnDoubleClick([&]() { ++doubles; });
    stopped->Press();
    // No frame has run since the first press, so the guard still holds the button. It is lifted by
    // hand to let the second press reach the handler.
    stopped->interactable = true;
    stopped->Press();
    EXPECT_EQ(doubles, 1);
    // The time scale is global, so it has to be put back for the tests that follow.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(UINodeTest, MissingObjectsAndButtonsAreWarnedUnlessSilent) {
    engine::LogCapture log;
    // The last argument of OnClick silences its warning. The other calls in the chain do nothing
    // on an empty node and don't log either.
    module->Find("Missing")->OnClick([]() {}, false, true).SetColorAlpha(0.5f).CanClick(false).PlayAnim();
    EXPECT_TRUE(log.Entries().empty());
    module->Find("Missing")->OnClick([]() {});
    EXPECT_TRUE(log.Contains(UINode::kEmptyMiddle));
    // An object that exists but has no button gets a different message from one that wasn't found.
    module->Find("List")->OnClick([]() {});
    EXPECT_TRUE(log.Contains(UINode::kNoButtonMiddle));
    log.Clear();
    module->Find("Missing")->SetText("x");
    module->Find("Missing")->SetActive(true);
    // SetText and SetActive log one entry each; the failed lookups themselves add none.
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(UINodeTest, TextsAndColours) {
    engine::Text* text = AddChild(root, "Label")->AddComponent<engine::Text>();
    engine::Image* image = AddChild(root, "Icon")->AddComponent<engine::Image>();
    UINode::Ptr label = module->Find("Label");
    label->SetText(42);
    EXPECT_EQ(text->text(), "42");
    label->SetText(1.5f).SetTextColor("#FF0000");
    EXPECT_EQ(text->text(), "1.5");
    EXPECT_FLOAT_EQ(text->color.r, 1.f);
    EXPECT_FLOAT_EQ(text->color.g, 0.f);
    // Text that isn't a valid colour is not ignored: it makes the label fully transparent.
    label->SetTextColor("red");
    EXPECT_FLOAT_EQ(text->color.a, 0.f);
    // Eight digits carry the alpha too, here 80; SetColorAlpha then replaces it and leaves the
    // other channels as they are.
    module->Find("Icon")->SetColor("#00ff0080").SetColorAlpha(0.25f);
    EXPECT_FLOAT_EQ(image->color.g, 1.f);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    // Five digits fit no accepted form, while three digits are the short form, so "#fff" is white.
    EXPECT_FALSE(UINode::ParseHexColor("#12345").has_value());
    EXPECT_FLOAT_EQ(UINode::ParseHexColor("#fff")->b, 1.f);
}

TEST_F(UINodeTest, HidingPlaysTheHideClipFirst) {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->animationClips = {{"Idle", 1.f, true, {}}, {"PanelOut", 0.5f, false, {}}};
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.motion = "Idle";
    engine::AnimatorState out;
    out.name = "PanelOut";
    out.motion = "PanelOut";
    controller->states = {idle, out};
    engine::GameObject* animated = AddChild(root, "Animated");
    animated->AddComponent<engine::Animator>()->runtimeAnimatorController = controller;
    UINode::Ptr node = module->Find("Animated");

    node->SetActive(false, true);
    EXPECT_TRUE(node->Animating());
    // The object has to stay active while the clip plays, and is switched off once the clip has
    // ended. The 60 frames below cover its half second.
    EXPECT_TRUE(animated->activeSelf());
    Frames(60);
    EXPECT_FALSE(node->Animating());
    EXPECT_FALSE(animated->activeSelf());

    // Already hidden, or without a hide clip: at once.
    node->SetActive(false, true);
    EXPECT_FALSE(node->Animating());
    // Removes the last clip in the list, PanelOut. The animator shares this controller, so the
    // node finds no hide clip from now on.
    controller->animationClips.pop_back();
    node->Toggle(true);
    EXPECT_TRUE(animated->activeSelf());
    node->Toggle(true);
    EXPECT_FALSE(node->Animating());
    EXPECT_FALSE(animated->activeSelf());
}

TEST_F(UINodeTest, ScrollToBringsTheItemToTheViewOrigin) {
    engine::GameObject* view = engine::GameObject::CreateWith<engine::RectTransform>("View", root->transform());
    engine::GameObject* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", view->transform());
    engine::GameObject* item = engine::GameObject::CreateWith<engine::RectTransform>("Item", content->transform());
    item->transform()->SetLocalPosition({40.f, -300.f, 0.f});
    engine::ScrollRect* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = dynamic_cast<engine::RectTransform*>(content->transform());
    // With horizontal scrolling off, the item's x of 40 must not move the content, whose x is
    // expected to stay 0.
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;

    UINode::Ptr viewNode = module->Find("View");
    viewNode->ScrollTo(viewNode->Find("Content/Item"));
    // ScrollTo doesn't move the content within the call; it takes effect on the next frame. The
    // item at y = -300 then needs the content at +300 to reach the origin.
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 300.f);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().x, 0.f);

    // An offset is added to the present position and applies at once: 300 - 100 = 200.
    viewNode->ScrollOffset(0.f, -100.f, 0.f);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 200.f);
}

}  // namespace
