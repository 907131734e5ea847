// Cached collider shapes and the box test before the exact one: queries follow moves and field
// changes at once, and the boxes never change what a query finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/world/Physics.h"
#include "engine/world/Physics2D.h"

using namespace engine;

namespace {

class ColliderCacheTest : public enginetest::EngineTest {
protected:
    template <class T>
    T* Make(const char* name, Transform* parent = nullptr, Vector3 position = {}) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(position);
        return go->AddComponent<T>();
    }
    static std::vector<std::string> NamesOf(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->GetName());
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(ColliderCacheTest, QueriesFollowMovesAndFieldChangesAtOnce) {
    Transform* holder = GameObject::Create("Holder")->transform();
    auto* box = Make<BoxCollider2D>("Box", holder);
    auto* circle = Make<CircleCollider2D>("Circle", nullptr, {10, 0, 0});
    auto* polygon = Make<PolygonCollider2D>("Polygon", nullptr, {0, 10, 0});
    polygon->points = {{-1, -1}, {1, -1}, {0, 1}};
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), Names{"Box"});

    holder->SetLocalPosition({5, 5, 0});  // the parent moves
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), box);
    holder->SetLocalScale({4, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({6.8f, 5}), box);
    holder->SetLocalEulerAngles({0, 0, 90});  // now 1 wide and 4 tall
    EXPECT_EQ(Physics2D::OverlapPoint({6.8f, 5}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 6.8f}), box);

    box->size = {1, 10};  // a field, no transform change
    EXPECT_EQ(Physics2D::OverlapPoint({3, 5}), box);
    box->offset = {0, 100};
    EXPECT_EQ(Physics2D::OverlapPoint({3, 5}), nullptr);

    EXPECT_EQ(Physics2D::OverlapPoint({10.7f, 0}), nullptr);
    circle->radius = 1;
    EXPECT_EQ(Physics2D::OverlapPoint({10.7f, 0}), circle);
    circle->transform()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({10.7f, 0}), nullptr);

    EXPECT_EQ(Physics2D::OverlapPoint({0, 11.5f}), nullptr);
    polygon->points[2] = {0, 2};  // changed in place
    EXPECT_EQ(Physics2D::OverlapPoint({0, 11.5f}), polygon);

    // A ray cast and a world bounds read after a move in the same frame.
    polygon->transform()->SetLocalPosition({0, -10, 0});
    const RaycastHit2D hit = Physics2D::Raycast({0, -20}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, polygon);
    EXPECT_NEAR(hit.distance, 9, 1e-4);
    EXPECT_NEAR(polygon->bounds().max().y, -8, 1e-4);
}

// The queries keep their list of colliders between calls: colliders that come, go, switch off or
// change a field in place without any transform moving are seen by the next query, and a batch of
// points finds what the points find one by one.
TEST_F(ColliderCacheTest, QueriesFollowCollidersThatComeGoOrSwitchOff) {
    auto* a = Make<BoxCollider2D>("A");
    auto* b = Make<CircleCollider2D>("B", nullptr, {0, 0, -1});
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), (Names{"B", "A"}));  // nearer z first

    b->SetEnabled(false);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), Names{"A"});
    b->SetEnabled(true);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), Names{"B"});
    a->gameObject()->SetActive(true);
    Destroy(b);  // absent at once, freed at the end of the frame
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), Names{"A"});
    Frames(1);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), Names{"A"});
    auto* late = Make<PolygonCollider2D>("Late", nullptr, {0, 0, 1});
    late->points = {{-1, -1}, {1, -1}, {0, 1}};
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), (Names{"A", "Late"}));
    late->points.push_back({-3, 3});  // grown in place: now reaches (-2, 2)
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({-2, 2})), Names{"Late"});

    const std::vector<Vector2> points{{0, 0}, {5, 5}, {-2, 2}, {0.4f, 0.4f}};
    std::vector<Collider2D*> hits;
    std::vector<std::size_t> ends;
    Physics2D::OverlapPointsNonAlloc(points, hits, ends);
    ASSERT_EQ(ends.size(), points.size());
    std::size_t begin = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<Collider2D*> one(hits.begin() + static_cast<std::ptrdiff_t>(begin),
                                           hits.begin() + static_cast<std::ptrdiff_t>(ends[i]));
        EXPECT_EQ(one, Physics2D::OverlapPointAll(points[i])) << i;
        begin = ends[i];
    }
    EXPECT_EQ(ends.back(), 4u);  // A and Late, Late, A
}

// Random scenes of every shape: point, ray and 3D-ray queries give what testing every collider
// exactly gives, including points on the edges, inside the tolerance and on degenerate shapes.
TEST_F(ColliderCacheTest, BoxTestsNeverChangeWhatTwoDQueriesFind) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-6, 6), unit(0, 1);
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < 24; ++i) {
        Transform* parent = GameObject::Create("Parent")->transform();
        parent->SetLocalPosition({coordinate(random), coordinate(random), 0});
        parent->SetLocalEulerAngles({0, 0, 360 * unit(random)});
        const float sx = i % 7 == 0 ? 0.f : 0.5f + unit(random), sy = 0.5f + unit(random);
        parent->SetLocalScale({sx, sy, 1});
        const std::string name = "C" + std::to_string(i);
        Collider2D* c = nullptr;
        if (i % 3 == 0) {
            auto* box = Make<BoxCollider2D>(name.c_str(), parent, {0, 0, static_cast<float>(i % 4)});
            box->size = {1 + 2 * unit(random), 1 + 2 * unit(random)};
            c = box;
        } else if (i % 3 == 1) {
            auto* circle = Make<CircleCollider2D>(name.c_str(), parent, {0, 0, static_cast<float>(i % 4)});
            circle->radius = i % 5 == 0 ? 0.f : unit(random) * 2;
            c = circle;
        } else {
            auto* polygon = Make<PolygonCollider2D>(name.c_str(), parent, {0, 0, static_cast<float>(i % 4)});
            polygon->points = {{-1, -1}, {2, -1}, {0.5f, 0}, {2, 2}, {-1, 1.5f}};  // concave
            c = polygon;
        }
        c->offset = {unit(random) - 0.5f, unit(random) - 0.5f};
        colliders.push_back(c);
    }
    // Points: a grid, the shapes' own corners and centres, and points just beside them.
    std::vector<Vector2> points;
    for (float x = -8; x <= 8; x += 0.37f)
        for (float y = -8; y <= 8; y += 0.41f) points.push_back({x, y});
    for (Collider2D* c : colliders) {
        Shape2D shape;
        c->GetWorldShape(shape);
        points.push_back(shape.center);
        for (Vector2 p : shape.points)
            for (Vector2 d : {Vector2{0, 0}, Vector2{4e-6f, 0}, Vector2{0, -4e-6f}, Vector2{2e-5f, 2e-5f}})
                points.push_back(p + d);
        if (shape.isCircle) points.push_back(shape.center + Vector2{shape.radius + 2e-6f, 0});
    }
    auto exactOverlap = [&](Vector2 p) {
        std::vector<Collider2D*> out;
        for (Collider2D* c : Collider2D::All()) {
            Shape2D shape;
            c->GetWorldShape(shape);
            if (c->IsQueryable() && geometry2d::Contains(shape, p)) out.push_back(c);
        }
        return out;
    };
    for (Vector2 p : points) {
        std::vector<Collider2D*> found = Physics2D::OverlapPointAll(p);
        std::vector<Collider2D*> expected = exactOverlap(p);
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(found, expected) << p.x << ", " << p.y;
    }
    for (int i = 0; i < 300; ++i) {
        const Vector2 origin{coordinate(random) * 1.5f, coordinate(random) * 1.5f};
        const float angle = unit(random) * 6.2831853f;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        const float distance = i % 3 == 0 ? Physics2D::kInfinity : unit(random) * 10;
        std::vector<Collider2D*> expected;
        for (Collider2D* c : Collider2D::All()) {
            Shape2D shape;
            c->GetWorldShape(shape);
            float t = 0;
            Vector2 normal;
            if (c->IsQueryable() && geometry2d::Cast(shape, origin, direction, distance, t, normal))
                expected.push_back(c);
        }
        std::vector<Collider2D*> found;
        for (const RaycastHit2D& hit : Physics2D::RaycastAll(origin, direction, distance))
            found.push_back(hit.collider);
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(found, expected) << i;
        // The same points through 3D rays down the z axis.
        const Ray ray({origin.x, origin.y, -10}, {0, 0, 1});
        std::vector<Collider2D*> down;
        for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray)) down.push_back(hit.collider);
        std::sort(down.begin(), down.end());
        std::vector<Collider2D*> under = exactOverlap(origin);
        std::sort(under.begin(), under.end());
        ASSERT_EQ(down, under) << i;
    }
}

TEST_F(ColliderCacheTest, BoxTestsNeverChangeWhatThreeDRayCastsFind) {
    std::mt19937 random(9);
    std::uniform_real_distribution<float> coordinate(-5, 5), unit(0, 1);
    for (int i = 0; i < 20; ++i) {
        Transform* parent = GameObject::Create("Parent")->transform();
        parent->SetLocalPosition({coordinate(random), coordinate(random), coordinate(random)});
        parent->SetLocalEulerAngles({360 * unit(random), 360 * unit(random), 360 * unit(random)});
        // Some boxes flat on one axis: cast in their own space they have no extent there to miss.
        parent->SetLocalScale({i % 6 == 0 ? 0.f : 0.5f + unit(random), 0.5f + unit(random), 0.5f + unit(random)});
        const std::string name = "C" + std::to_string(i);
        if (i % 2 == 0) {
            auto* box = Make<BoxCollider>(name.c_str(), parent);
            box->size = {1 + unit(random), 1 + unit(random), 1 + unit(random)};
            box->center = {unit(random) - 0.5f, 0, 0};
        } else {
            auto* sphere = Make<SphereCollider>(name.c_str(), parent);
            sphere->radius = unit(random) * 1.5f;
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const Vector3 origin{coordinate(random) * 2, coordinate(random) * 2, coordinate(random) * 2};
        const Vector3 toward{coordinate(random), coordinate(random), coordinate(random)};
        const Ray ray(origin, toward - origin);
        const float distance = i % 2 == 0 ? Physics::kInfinity : unit(random) * 12;
        std::vector<Collider*> expected;
        for (Collider* c : Collider::All()) {
            float t = 0;
            Vector3 normal;
            if (c->IsQueryable() && c->Cast(ray, distance, t, normal)) expected.push_back(c);
        }
        std::vector<Collider*> found;
        for (const RaycastHit& hit : Physics::RaycastAll(ray, distance)) found.push_back(hit.collider);
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(found, expected) << i;
    }
    // A collider moved after a cast is found at its new place by the next one.
    auto* sphere = Make<SphereCollider>("Moved", nullptr, {100, 0, 0});
    ASSERT_FALSE(Physics::Raycast(Ray({0, 0, -100}, {0, 0, 1}), 50));
    sphere->transform()->SetLocalPosition({0, 0, -80});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -100}, {0, 0, 1}), hit, 50));
    EXPECT_EQ(hit.collider, sphere);
    sphere->radius = 4;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -100}, {0, 0, 1}), hit, 50));
    EXPECT_NEAR(hit.distance, 16, 1e-4);
}

}  // namespace
