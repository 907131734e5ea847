/*
 * Checks 2D collider queries and contact callbacks against small scenes whose answers can be
 * worked out by hand. Point, ray and screen ray queries are asked directly and see the scene as it
 * stands at the call. Contacts are different: they are found while frames run, so those tests move
 * a collider, call Frames and then read the log that a ContactProbe has gathered. Colliders keep
 * their default size of one unit across unless a test sets another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"

using namespace engine;

namespace {

class Physics2DTest : public enginetest::EngineTest {
protected:
    template <class T>
    T* Make(const char* name, Vector3 position = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<T>();
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->GetName());
        return out;
    }
};

TEST_F(Physics2DTest, PointQueriesListNearestZFirstThenCreationOrder) {
    Make<BoxCollider2D>("A");
    Make<CircleCollider2D>("B", {0, 0, -1});
    Make<BoxCollider2D>("C");
    Make<BoxCollider2D>("Far", {5, 0, 0});
    // This one and the inactive one below also lie under the queried point, so they would show up
    // in the list if they were counted.
    auto* disabled = Make<BoxCollider2D>("Disabled");
    disabled->SetEnabled(false);
    Make<BoxCollider2D>("Inactive")->gameObject()->SetActive(false);

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f})), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f})->GetName(), "B");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);

    // The query must cut the vector down to its single result: Names dereferences each entry, so a
    // leftover null would crash it.
    std::vector<Collider2D*> reused{nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({5, 0}, reused), 1);
    EXPECT_EQ(Names(reused), std::vector<std::string>{"Far"});
}

TEST_F(Physics2DTest, BoxesFollowRotationScaleAndOffset) {
    auto* box = Make<BoxCollider2D>("Box", {10, 0, 0});
    box->size = {4, 1};
    box->transform()->SetEulerAngles({0, 0, 90});  // now 1 wide, 4 tall
    // 1.9 up is within the half height of 2, while 1.9 sideways is far beyond the half width of
    // 0.5.
    EXPECT_TRUE(box->OverlapPoint({10, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({11.9f, 0}));

    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 1, 1});
    auto* scaled = Make<BoxCollider2D>("Scaled");
    // With false the local values are kept, so the parent's scale of 2 stretches the box in world
    // space.
    scaled->transform()->SetParent(parent->transform(), false);
    scaled->offset = {0.5f, 0};  // spans local x 0..1, world x 0..2
    EXPECT_TRUE(scaled->OverlapPoint({1.9f, 0.4f}));
    EXPECT_FALSE(scaled->OverlapPoint({-0.1f, 0}));
    // The parent scales only x, so the half height stays 0.5 and y 0.6 is outside.
    EXPECT_FALSE(scaled->OverlapPoint({1, 0.6f}));
    Bounds b = scaled->bounds();
    EXPECT_NEAR(b.min().x, 0, 1e-4f);
    EXPECT_NEAR(b.max().x, 2, 1e-4f);
}

TEST_F(Physics2DTest, CirclesScaleByTheLargerAxisAndPolygonsMayBeConcave) {
    auto* circle = Make<CircleCollider2D>("Circle", {0, 0, 0});
    circle->offset = {1, 0};
    circle->transform()->SetLocalScale({3, 1, 1});  // centre at x 3, radius 1.5
    EXPECT_TRUE(circle->OverlapPoint({4.4f, 0}));
    // This point tells the larger axis from the y axis: with the y scale of 1 the radius would be
    // 0.5 and y 1.4 would miss.
    EXPECT_TRUE(circle->OverlapPoint({3, 1.4f}));
    EXPECT_FALSE(circle->OverlapPoint({1.4f, 0}));

    // An L: the square 0..2 with the top-right quarter cut away.
    auto* poly = Make<PolygonCollider2D>("L", {10, 0, 0});
    poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {{{10.5f, 1.5f}, true},
                          {{11.5f, 0.5f}, true},
                          {{11.5f, 1.5f}, false},
                          {{12, 0.5f}, true},  // on the edge
                          {{9.9f, 0.5f}, false}};
    for (const Case& c : cases) EXPECT_EQ(poly->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;

    // The two points left are (0, 0) and (2, 0). The queried point is the first of them in world
    // space, yet it does not count as inside, unlike the edge point above.
    poly->points.resize(2);
    EXPECT_FALSE(poly->OverlapPoint({10, 0}));  // a line encloses nothing
}

TEST_F(Physics2DTest, RaycastFindsTheNearestSurfaceWithItsNormal) {
    Make<BoxCollider2D>("Near", {0, 0, 0});
    Make<CircleCollider2D>("Far", {4, 0, 0});
    // The direction has length 2, but the distance comes back in world units: from x -5 to the
    // face at -0.5 is 4.5.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetName(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);

    auto all = Physics2D::RaycastAll({-5, 0}, {1, 0}, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->GetName(), "Far");
    EXPECT_NEAR(all[1].distance, 8.5f, 1e-4f);
    // The fraction is the distance over the length of the cast. The circle's rim is at x 3.5, so
    // 8.5 of 20 gives 0.425.
    EXPECT_NEAR(all[1].fraction, 8.5f / 20, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 4));         // too short
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {-1, 0}));           // pointing away
    RaycastHit2D inside = Physics2D::Raycast({0.2f, 0}, {1, 0});  // starts inside
    EXPECT_EQ(inside.collider->GetName(), "Near");
    // A ray that starts inside a collider reports it at distance 0, not at the face where it
    // leaves.
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(Physics2D::Raycast({4, 0.2f}, {0, 0}).collider->GetName(), "Far");  // a point test
}

TEST_F(Physics2DTest, ScreenPointRayHitsCollidersAtTheirOwnPlane) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    Make<BoxCollider2D>("Button", {1, 2, 0});
    Make<BoxCollider2D>("Front", {1, 2, -3});
    Make<BoxCollider2D>("Elsewhere", {-2, 0, 0});

    // Projecting a known world point gives a pixel that surely lies over Button and Front,
    // whatever the screen size.
    Vector3 screen = camera->WorldToScreenPoint({1.2f, 2.1f, 0});
    auto hits = Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay(screen));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->GetName(), "Front");
    EXPECT_EQ(hits[1].collider->GetName(), "Button");
    // The ray starts on the near plane, not at the camera, so the near distance is missing from
    // the 10 units to z 0.
    EXPECT_NEAR(hits[1].distance, 10 - camera->nearClipPlane, 1e-3f);
    Ray ray = camera->ScreenPointToRay(screen);
    ASSERT_TRUE(Physics2D::GetRayIntersection(ray, 7));  // Front lies 6.7 along the ray
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, 7).collider->GetName(), "Front");
    EXPECT_FALSE(Physics2D::GetRayIntersection(ray, 6));

    // A perspective ray meets each plane at a different x y.
    camera->orthographic = false;
    // The pixel must be computed again, since the same world point lands elsewhere under
    // perspective.
    screen = camera->WorldToScreenPoint({1.2f, 2.1f, 0});
    hits = Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay(screen));
    ASSERT_FALSE(hits.empty());
    // The ray crosses z -3 at about (0.84, 1.47), just under Front's lower edge at y 1.5. Button
    // lies farthest, so taking the last hit works whether or not Front is in the list.
    EXPECT_EQ(hits.back().collider->GetName(), "Button");
    EXPECT_NEAR(hits.back().point.x, 1.2f, 1e-3f);
}

// Records contact callbacks of its object.
class ContactProbe : public Behaviour, public Collision2DHandler {
public:
    std::vector<std::string> log;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The collision's gameObject is the other party, while otherCollider is the listener's own
        // collider: the probe on Pointer logs "enter:Pin:Pointer".
        log.push_back("enter:" + c.gameObject()->name() + ":" + c.otherCollider->GetName());
    }
    void OnCollisionExit2D(const Collision2D& c) override { log.push_back("exit:" + c.gameObject()->name()); }
    void OnTriggerEnter2D(Collider2D* other) override { log.push_back("trigger-enter:" + other->GetName()); }
    void OnTriggerExit2D(Collider2D* other) override { log.push_back("trigger-exit:" + other->GetName()); }
};

TEST_F(Physics2DTest, ContactsRaiseEnterOnceAndExitWhenApart) {
    auto* pointer = Make<PolygonCollider2D>("Pointer");
    // A narrow triangle: at y 0.5 its right edge is at x 0.1. A pin of radius 0.1 centred at x
    // 0.15 therefore overlaps it although its centre is outside.
    pointer->points = {{-0.2f, 0}, {0.2f, 0}, {0, 1}};
    auto* probe = pointer->gameObject()->AddComponent<ContactProbe>();
    auto* pin = Make<CircleCollider2D>("Pin", {3, 0.5f, 0});
    pin->radius = 0.1f;

    Frames(1);
    EXPECT_TRUE(probe->log.empty());
    pin->transform()->SetPosition({0.15f, 0.5f, 0});  // centre outside, rim over the edge
    Frames(3);
    // Three frames of touching leave a single entry, so enter is not repeated while the contact
    // lasts.
    EXPECT_EQ(probe->log, std::vector<std::string>{"enter:Pin:Pointer"});
    pin->transform()->SetPosition({-3, 0.5f, 0});
    Frames(1);
    EXPECT_EQ(probe->log.back(), "exit:Pin");

    probe->log.clear();
    pin->isTrigger = true;
    pin->transform()->SetPosition({0, 0.5f, 0});
    Frames(1);
    // Disabling the pin ends the contact without any move, and the probe still hears the exit
    // because the pin itself exists.
    pin->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"trigger-enter:Pin", "trigger-exit:Pin"}));
}

TEST_F(Physics2DTest, BothListeningSidesHearOneContactEach) {
    auto* a = Make<BoxCollider2D>("A");
    // A spans x -0.5 to 0.5 and B spans 0 to 1, so they overlap from the first frame.
    auto* b = Make<BoxCollider2D>("B", {0.5f, 0, 0});
    auto* probeA = a->gameObject()->AddComponent<ContactProbe>();
    auto* probeB = b->gameObject()->AddComponent<ContactProbe>();
    Frames(2);
    EXPECT_EQ(probeA->log, std::vector<std::string>{"enter:B:A"});
    EXPECT_EQ(probeB->log, std::vector<std::string>{"enter:A:B"});
    probeB->SetEnabled(false);  // B no longer hears; A still does
    Destroy(b->gameObject());
    Frames(2);
    // The one entry is the enter from before: unlike a disabled collider, a destroyed one brings
    // no exit to the side that remains.
    EXPECT_EQ(probeA->log.size(), 1u);  // a destroyed collider has nobody left to tell
}

}  // namespace
