/*
 * Casts rays at colliders placed in an empty world and checks which one is hit, how far away and
 * with what normal. Each expected distance is worked out from a default collider one unit across,
 * so a surface lies 0.5 from its centre. The last test covers the gravity setting, which an engine
 * reset restores.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestUtil.h"
#include "engine/world/Physics.h"

using namespace engine;

namespace {

class PhysicsTest : public enginetest::EngineTest {
protected:
    template <class T>
    T* Make(const char* name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<T>();
    }
};

TEST_F(PhysicsTest, RaycastReturnsTheNearestHit) {
    Make<BoxCollider>("Far", {0, 0, 10});
    Make<SphereCollider>("Near", {0, 0, 5});
    Make<BoxCollider>("Aside", {3, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->GetName(), "Near");
    // The sphere is centred at 5 with radius 0.5, so the ray enters at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());

    auto all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->GetName(), "Far");
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-4f);

    // A maximum distance of 4 ends short of the sphere's surface at 4.5.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 4.f));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1})));
}

TEST_F(PhysicsTest, ShapesFollowTheirTransformAndSkipRaysFromInside) {
    auto* box = Make<BoxCollider>("Box", {0, 0, 10});
    box->size = {1, 1, 4};
    box->transform()->SetEulerAngles({0, 90, 0});  // now 4 wide on x, 1 deep on z
    RaycastHit hit;
    // x 1.5 is inside the box only once it is turned: its half width there goes from 0.5 to 2.
    ASSERT_TRUE(Physics::Raycast(Ray({1.5f, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);

    auto* sphere = Make<SphereCollider>("Sphere", {0, 20, 0});
    sphere->transform()->SetLocalScale({1, 4, 1});  // radius 2
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, 1, 0}), hit));
    // The sphere takes its largest scale axis, so the radius is 0.5 * 4 = 2, its lower surface is
    // at y 18, and a ray from y 10 travels 8.
    EXPECT_NEAR(hit.distance, 8, 1e-4f);

    EXPECT_FALSE(Physics::Raycast(Ray({0, 20, 0}, {0, 1, 0})));  // starts inside
    sphere->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, {0, 1, 0})));
}

TEST_F(PhysicsTest, GravityIsSettableAndResets) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Physics::SetGravity({0, -1, 0});
    EXPECT_EQ(Physics::gravity(), Vector3(0, -1, 0));
    Engine::Reset();
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
