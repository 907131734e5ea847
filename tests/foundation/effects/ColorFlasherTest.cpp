/*
 * Exercises a flasher that records the colours of meshes, texts, sprites and images, then drives
 * them with a looping pulse until it is cancelled or goes away. The fixture supplies one element
 * of each kind plus the owner object that the pulse runs on. Tests build a flasher, start it,
 * advance frames of 1/60 s and read the elements' colours directly. The recorded colours are the
 * base for the pulse and the state that Cancel returns to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/effects/ColorFlasher.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

using engine::Color;

class ColorFlasherTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        owner = engine::GameObject::Create("Owner");
        mesh = engine::GameObject::Create("Mesh")->AddComponent<engine::TextMesh>();
        mesh->color = {1, 0, 0, 1};
        sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
        // The half alpha tells a pulse scaled by the recorded alpha apart from one that simply
        // writes the factor.
        sprite->color = {0, 1, 0, 0.5f};
        text = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
        image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
        image->color = {0, 0, 1, 1};
    }
    ColorFlasher Make(float period = 1.f) {
        // The mesh is listed twice on purpose of coverage: a repeated element must still end up
        // with the plain factor, not the factor applied twice.
        return ColorFlasher(owner, {mesh, mesh}, {text}, {sprite}, {image}, period);
    }
    engine::GameObject* owner = nullptr;
    engine::TextMesh* mesh = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Text* text = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(ColorFlasherTest, FlashingAlphaPulsesFromFullToZeroAndBackEachPeriod) {
    ColorFlasher flasher = Make(1.f);
    flasher.FlashingAlpha();
    struct Point {
        int frame;
        float factor;
    };
    // Frames of 1/60 s into a 1 s pulse; sixty float steps fall just short of 1 s, so the first
    // period ends (at full alpha) on frame 61 and the next one starts from there.
    const std::vector<Point> points = {{15, 0.5f}, {30, 0.f}, {45, 0.5f}, {61, 1.f}, {76, 0.5f}, {91, 0.f}};
    int at = 0;
    for (const Point& p : points) {
        // Frames takes a number of steps to run, while the points hold absolute frame numbers, so
        // the difference is passed: 15, 15, 15, 16, 15, 15.
        Frames(p.frame - at);
        at = p.frame;
        SCOPED_TRACE(p.frame);
        EXPECT_NEAR(mesh->color.a, p.factor, 1e-3f);
        EXPECT_NEAR(sprite->color.a, 0.5f * p.factor, 1e-3f);  // pulses between its own alpha and 0
        EXPECT_NEAR(image->color.a, p.factor, 1e-3f);
        EXPECT_EQ(mesh->color.r, 1.f);  // colour channels untouched
        EXPECT_EQ(sprite->color.g, 1.f);
    }
}

TEST_F(ColorFlasherTest, CancelStopsThePulseAndRestoresTheRecordedColours) {
    ColorFlasher flasher = Make();
    const Color textColour = text->color;
    flasher.FlashingAlpha();
    Frames(20);
    flasher.Cancel();
    EXPECT_EQ(mesh->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(sprite->color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(text->color, textColour);
    Frames(20);
    EXPECT_EQ(sprite->color, (Color{0, 1, 0, 0.5f}));  // no pulse any more

    sprite->color = Color::white();
    // This flasher is made after the sprite turned white, so white is the colour it recorded and
    // Cancel leaves it unchanged.
    Make().Cancel();  // a flasher that never flashed puts the recorded colours back
    EXPECT_EQ(sprite->color, Color::white());
}

TEST_F(ColorFlasherTest, FlashingUsesTheCallersRuleAndSkipsDestroyedElements) {
    ColorFlasher flasher = Make();
    EXPECT_TRUE(flasher.hasTextMeshes() && flasher.hasTexts() && flasher.hasSprites() && flasher.hasImages());
    // The image goes before flashing starts, so the pulse has to pass over a list entry whose
    // object no longer exists.
    engine::Destroy(image->gameObject());
    flasher.Flashing([](Color recorded, float k) { return Color{k, k, k, recorded.a}; });
    // Half of the one-second period brings k to 0. The rule then yields black with the recorded
    // alpha, so the mesh's red drops from 1 to 0 while the sprite keeps 0.5.
    Frames(30);
    EXPECT_NEAR(mesh->color.r, 0.f, 1e-3f);
    EXPECT_EQ(sprite->color.a, 0.5f);
}

TEST_F(ColorFlasherTest, NoListsMeansNothingRecorded) {
    // Empty lists are valid input: flashing and cancelling run with nothing to colour.
    ColorFlasher flasher(owner, {}, {}, {}, {}, 1.f);
    EXPECT_FALSE(flasher.hasTextMeshes() || flasher.hasTexts() || flasher.hasSprites() || flasher.hasImages());
    flasher.FlashingAlpha();
    Frames(10);
    flasher.Cancel();
}

TEST_F(ColorFlasherTest, AFlasherThatGoesAwayStopsOnlyItsOwnPulse) {
    int otherSteps = 0;
    {
        ColorFlasher flasher = Make();
        flasher.FlashingAlpha();
        // Both tweens belong to the same owner, so a flasher that stopped everything on its owner
        // when destroyed would also freeze this counter.
        SimpleTween::Value(owner, 0.f, 1.f, 5.f).SetOnUpdate([&](float) { ++otherSteps; });
        Frames(10);
    }
    const Color left = mesh->color;
    Frames(10);
    // The colour merely has to stop changing once the flasher is gone; the test does not require
    // it to return to the recorded one.
    EXPECT_EQ(mesh->color, left);
    // Ten steps ran inside the scope and ten after it, so the other tween did not miss a frame.
    EXPECT_EQ(otherSteps, 20);
}

}  // namespace
