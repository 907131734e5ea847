/*
 * Checks a text label that rises by a set distance, raises a start and an end event, and then
 * destroys itself unless told to stay. The fixture builds an inactive flyer whose events are
 * written to a journal, and each test launches it by activating it, calling Fly or copying it with
 * CreateFlyer. The order of the journal's lines and the height of the flyer show which flight is
 * running.
 */
#include "slot/presentation/effects/GUIFlyer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "slot/presentation/PresentationTestUtil.h"

namespace {

class GUIFlyerTest : public presentationtest::PresentationTest {
protected:
    // A linear flyer of 1 s over 300 units, starting at (10, 20, 0); inactive until Launch.
    GUIFlyer* MakeFlyer(engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create("Flyer", parent);
        // Inactive until a test has changed the settings it needs, because activation alone starts
        // a flight.
        go->SetActive(false);
        go->transform()->SetLocalPosition({10.f, 20.f, 0.f});
        auto* flyer = go->AddComponent<GUIFlyer>();
        flyer->text = engine::GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
        flyer->flyTime = 1.f;
        flyer->ease = EaseAnim::EaseLinear;
        flyer->StartEvent.AddListener(journal.Note("start"));
        flyer->EndEvent.AddListener(journal.Note("end"));
        return flyer;
    }
    static float Y(const GUIFlyer* flyer) { return flyer->transform()->localPosition().y; }

    presentationtest::Journal journal;
};

TEST_F(GUIFlyerTest, RisesByItsDistanceThenGoesAway) {
    GUIFlyer* flyer = MakeFlyer();
    const engine::Ref<engine::GameObject> object(flyer->gameObject());
    flyer->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"start"});
    Frames(30);
    // Half of the 300 units after about half of the 1 s flight. One frame moves the flyer 5 units,
    // so the tolerance allows for being one frame out.
    EXPECT_NEAR(Y(flyer), 20.f + 150.f, 6.f);
    EXPECT_NEAR(flyer->transform()->localPosition().x, 10.f, 1e-4f);
    Frames(40);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(object);
}

TEST_F(GUIFlyerTest, KeptFlyerWaitsItsDelayAndCanFlyAgain) {
    GUIFlyer* flyer = MakeFlyer();
    flyer->destroy = false;
    flyer->delay = 0.5f;
    flyer->distance = 100.f;
    flyer->gameObject()->SetActive(true);
    // 25 frames are about 0.42 s, still inside the delay of 0.5 s.
    Frames(25);
    EXPECT_FLOAT_EQ(Y(flyer), 20.f) << "still in its delay";
    Frames(120);
    EXPECT_FLOAT_EQ(Y(flyer), 120.f);
    flyer->delay = 0.f;
    flyer->Fly("+20");
    EXPECT_EQ(flyer->text->text(), "+20");
    Frames(70);
    // The rise is relative to the current position: 120 + 100 = 220, not back to the first start
    // at 20.
    EXPECT_FLOAT_EQ(Y(flyer), 220.f) << "a second flight starts where the first ended";
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start", "end", "start", "end"}));
}

TEST_F(GUIFlyerTest, ANewFlightReplacesOneUnderWay) {
    GUIFlyer* flyer = MakeFlyer();
    const engine::Ref<engine::GameObject> object(flyer->gameObject());
    flyer->gameObject()->SetActive(true);
    Frames(31);
    const float midway = Y(flyer);
    flyer->Fly();
    // 71 frames have now passed since the first launch, so the first flight would have ended and
    // destroyed the object by now. The new one needs 60 frames of its own.
    Frames(40);
    EXPECT_TRUE(object) << "the replaced flight must not end the new one";
    EXPECT_GT(Y(flyer), midway);
    Frames(30);
    EXPECT_FALSE(object);
    // A replaced flight raises no end event, so starts and ends need not pair up.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start", "start", "end"}));
}

TEST_F(GUIFlyerTest, CreateFlyerMakesAFlyingCopyWithTheText) {
    GUIFlyer* flyerTemplate = MakeFlyer();
    flyerTemplate->text->SetText("template");
    auto* parent = Make("Hud")->transform();
    // The template is inactive, yet the copy flies without further calls, so CreateFlyer also has
    // to activate it. The text goes to the copy's own label and leaves the template's label alone.
    GUIFlyer* copy = flyerTemplate->CreateFlyer(parent, "+500");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, flyerTemplate);
    EXPECT_EQ(copy->transform()->parent(), parent);
    EXPECT_EQ(copy->text->text(), "+500");
    EXPECT_EQ(flyerTemplate->text->text(), "template");
    Frames(31);
    EXPECT_GT(Y(copy), 100.f);
    EXPECT_FLOAT_EQ(Y(flyerTemplate), 20.f) << "the template stays put";
}

}  // namespace
