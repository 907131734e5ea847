/*
 * Checks how a layout spreads the transforms below it around a circle and turns them to match
 * their angle. The engine is reset before and after each test because objects are built directly,
 * without a fixture. A single SetPostion call does the whole job: it centres the layout on its
 * parent, gathers active descendants, reparents them and places them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/effects/CircleLayout.h"

namespace {

using engine::Vector3;

TEST(CircleLayoutAngles, FourChildrenRunClockwiseFromJustRightOfTheTop) {
    engine::Engine::Reset();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetPosition({1, 1, 0});
    engine::GameObject* root = engine::GameObject::Create("Circle", holder->transform());
    // This offset must vanish: once the layout is centred, the circle's middle is the holder's
    // position (1, 1), which the expected positions below use.
    root->transform()->SetLocalPosition({5, 5, 0});  // the layout is centred on its parent first
    auto* layout = root->AddComponent<CircleLayout>();
    layout->dist = 2.f;
    std::vector<engine::Transform*> items;
    engine::Transform* a = engine::GameObject::Create("A", root->transform())->transform();
    engine::Transform* b = engine::GameObject::Create("B", a)->transform();  // nested
    engine::Transform* c = engine::GameObject::Create("C", root->transform())->transform();
    engine::Transform* d = engine::GameObject::Create("D", root->transform())->transform();
    // An inactive child takes no slot. Four items give steps of 90 degrees, starting half a step
    // right of the top at 90 - 45 = 45.
    engine::GameObject::Create("Off", root->transform())->SetActive(false);
    layout->SetPostion();

    const std::vector<engine::Transform*> order{a, b, c, d};
    const std::vector<float> angles{45.f, -45.f, -135.f, -225.f};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        const float rad = angles[i] * engine::math::kDeg2Rad;
        EXPECT_EQ(order[i]->parent(), root->transform());  // nested ones become direct children
        // With radius 2 the first item lands at 1 + 2 x cos 45 = 2.414 on both axes.
        EXPECT_EQ(order[i]->position(), (Vector3{1 + 2 * std::cos(rad), 1 + 2 * std::sin(rad), 0}));
        EXPECT_EQ(order[i]->rotation(), engine::Quaternion::Euler(0, 0, angles[i]));
    }
    EXPECT_EQ(root->transform()->localPosition(), Vector3::zero());
    engine::Engine::Reset();
}

TEST(CircleLayoutAngles, NoChildrenOnlyCentresTheLayout) {
    engine::Engine::Reset();
    engine::GameObject* root = engine::GameObject::Create("Circle");
    root->transform()->SetLocalPosition({3, 3, 0});
    root->AddComponent<CircleLayout>()->SetPostion();
    EXPECT_EQ(root->transform()->localPosition(), Vector3::zero());
    engine::Engine::Reset();
}

}  // namespace
