/*
 * Checks how transforms combine position, rotation and scale through their parents, what a change
 * of parent keeps, and how lookups by path or component treat inactive objects. Each test builds a
 * small hierarchy and compares it with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "EngineTestUtil.h"

using namespace engine;

namespace {

class TransformTest : public enginetest::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, WorldPoseComposesParentPositionRotationAndScale) {
    auto* parent = GameObject::Create("P")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("C", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about Z to (0, 2, 0), then
    // moved by the parent's 10 to (10, 2, 0).
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->eulerAngles(), {0, 0, 90});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
    // The way back: less the parent's position this is (0, -4, 0), turned by -90 degrees (-4, 0,
    // 0), and halved (-2, 0, 0).
    child->SetPosition({10, -4, 0});
    ExpectNear(child->localPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsOrDropsTheWorldPose) {
    auto* parent = GameObject::Create("P")->transform();
    parent->SetLocalPosition({5, 5, 0});
    parent->SetLocalScale({2, 1, 1});
    auto* a = GameObject::Create("A")->transform();
    a->SetLocalPosition({1, 1, 0});
    // To stay at (1, 1, 0) the local position becomes (1 - 5) / 2 = -2 and (1 - 5) / 1 = -4, and
    // the local scale has to make up for the parent's 2 on x.
    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 1, 0});
    ExpectNear(a->localPosition(), {-2, -4, 0});
    ExpectNear(a->lossyScale(), {1, 1, 1});
    auto* b = GameObject::Create("B")->transform();
    b->SetLocalPosition({1, 1, 0});
    // Here the local values stay and the world position moves: 5 + 2 * 1 = 7 and 5 + 1 * 1 = 6.
    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), {1, 1, 0});
    ExpectNear(b->position(), {7, 6, 0});
}

TEST_F(TransformTest, RefusesCycles) {
    LogCapture log;
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B", a)->transform();
    // B is already a child of A, so this would close a loop. The call must leave both parents as
    // they were and log one error.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(TransformTest, EulerRoundTripsInTheEngineOrder) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 270}, {10, 20, 30}, {350, 100, 5}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        // The rotations are compared, not the angles, because different angle triples can stand
        // for the same rotation.
        EXPECT_TRUE(Quaternion::Euler(q.EulerAngles()) == q) << e.x << "," << e.y << "," << e.z;
    }
    // Z is applied first, then X, then Y.
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // X turns (0, 0, 1) to (0, -1, 0), which the Y turn leaves alone. With Y first the result
    // would be (1, 0, 0).
    ExpectNear(q * Vector3{0, 0, 1}, {0, -1, 0});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
    auto* root = GameObject::Create("Root")->transform();
    auto* a = GameObject::Create("A", root)->transform();
    auto* b = GameObject::Create("B", root)->transform();
    auto* c = GameObject::Create("C", b)->transform();
    c->gameObject()->SetActive(false);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->Find("B/C"), c) << "transform find includes inactive objects";
    EXPECT_EQ(root->Find("B/X"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/B/C"), nullptr) << "scene find skips inactive objects";
    EXPECT_EQ(GameObject::Find("/Root/B"), b->gameObject());
    // A bare name also matches an object below the scene root.
    EXPECT_EQ(GameObject::Find("A"), a->gameObject());
    EXPECT_EQ(c->GetPath(), "Root/B/C");
}

class Marker : public Behaviour {};

TEST_F(TransformTest, ComponentFindsRespectInactiveFlags) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    auto* m = leaf->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    // The search starts at the object itself, so Leaf's own transform comes before those of Mid
    // and Root.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(true), m);
}

}  // namespace
