/*
 * Builds a GameObject tree from JSON, checks the fields that arrived in each component, then
 * clones the tree and checks the clone. Data goes from the text through Template::Parse to
 * Instantiate on the parsed template, and from there to the free Instantiate that copies live
 * objects. References within the tree must point into the clone, while a shared asset such as an
 * animator controller stays the same object in both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineTestUtil.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"

using namespace engine;

namespace {

class WorldTemplateTest : public enginetest::EngineTest {};

// World components load their fields (nested modules included) from a template and copy with
// Instantiate, references into the copy remapped.
TEST_F(WorldTemplateTest, ComponentsLoadFromTemplatesAndCopy) {
    // Enum fields are written as numbers and vectors as arrays. The particle system sits on a
    // child, so its "." reference shows which object such paths start from.
    const char* json = R"({
      "name": "Effect",
      "components": [
        {"type": "Camera", "orthographicSize": 7, "isMain": true},
        {"type": "PolygonCollider2D", "isTrigger": true, "points": [[0, 0], [1, 0], [0, 1]]},
        {"type": "LineRenderer", "positions": [[0, 0, 0], [2, 1, 0]], "startWidth": 0.15, "sortingOrder": 4},
        {"type": "AudioSource", "volume": 0.5, "loop": true, "playOnAwake": false}
      ],
      "children": [
        {"name": "Coins", "components": [
          {"type": "ParticleSystem",
           "main": {"duration": 0.8, "loop": false, "startSpeed": {"mode": 1, "constantMin": 2, "constantMax": 4},
                    "simulationSpace": 2, "customSimulationSpace": ".", "playOnAwake": false},
           "emission": {"rateOverTime": {"constant": 0}, "bursts": [{"time": 0, "count": 12}]}}]}
      ]})";
    // The capture starts before parsing so that errors from both Parse and Instantiate are
    // counted.
    LogCapture log;
    auto parsed = Template::Parse(json, "test/world");
    ASSERT_TRUE(parsed);
    GameObject* root = parsed->Instantiate();
    ASSERT_TRUE(root);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // The isMain flag is enough to make this the main camera, without a further call.
    EXPECT_EQ(Camera::main(), root->GetComponent<Camera>());
    EXPECT_EQ(root->GetComponent<Camera>()->orthographicSize, 7);
    auto* poly = root->GetComponent<PolygonCollider2D>();
    ASSERT_TRUE(poly);
    EXPECT_TRUE(poly->isTrigger);
    // The point lies inside the triangle because 0.2 + 0.2 is below 1, the sum along its slanted
    // edge.
    EXPECT_TRUE(poly->OverlapPoint({0.2f, 0.2f}));
    auto* line = root->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->sortingOrder, 4);
    EXPECT_FLOAT_EQ(line->startWidth, 0.15f);
    EXPECT_FALSE(root->GetComponent<AudioSource>()->playOnAwake);

    auto* ps = root->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_FLOAT_EQ(ps->main.duration, 0.8f);
    EXPECT_EQ(ps->main.startSpeed.mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_EQ(ps->main.simulationSpace, ParticleSystemSimulationSpace::Custom);
    // "." names the root of the template, not the "Coins" object that carries the component.
    EXPECT_EQ(ps->main.customSimulationSpace.Get(), root->transform());
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->emission.bursts[0].count, 12);
    // With playOnAwake false the system stays stopped after instantiation.
    EXPECT_TRUE(ps->isStopped());

    GameObject* copy = Instantiate(root);
    auto* copiedPs = copy->GetComponentInChildren<ParticleSystem>();
    // A plain copy of the field would still point at the original root, so this fails if
    // references aren't remapped.
    EXPECT_EQ(copiedPs->main.customSimulationSpace.Get(), copy->transform());
    EXPECT_EQ(copiedPs->emission.bursts[0].count, 12);
    EXPECT_EQ(copy->GetComponent<LineRenderer>()->GetPosition(1), Vector3(2, 1, 0));
}

TEST_F(WorldTemplateTest, AnimatorKeepsItsControllerInACopy) {
    GameObject* go = GameObject::Create("Box");
    auto* animator = go->AddComponent<Animator>();
    auto controller = std::make_shared<RuntimeAnimatorController>();
    // A single state is enough here, since the copy is expected to report it as current without a
    // frame being stepped.
    controller->states = {{"Idle", "", 1.f, {}}};
    animator->runtimeAnimatorController = controller;
    animator->speed = 0.5f;
    GameObject* copy = Instantiate(go);
    auto* copied = copy->GetComponent<Animator>();
    // This compares shared pointers, so the copy must hold the very same controller and not an
    // equal one.
    EXPECT_EQ(copied->runtimeAnimatorController, controller);
    EXPECT_EQ(copied->speed, 0.5f);
    EXPECT_TRUE(copied->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
