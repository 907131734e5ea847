// Cached world values: after every kind of change a read gives what the chain of local values
// gives, also when the change comes from a callback in the middle of a frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineTestUtil.h"
#include "engine/Event.h"

using namespace engine;

namespace {

class TransformWorldCacheTest : public enginetest::EngineTest {};

// The world point of p under t, worked out up the chain from the local values alone.
Vector3 ChainPoint(const Transform* t, Vector3 p) {
    for (; t; t = t->parent()) p = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), p);
    return p;
}

Quaternion ChainRotation(const Transform* t) {
    Quaternion q = Quaternion::identity();
    for (; t; t = t->parent()) q = t->localRotation() * q;
    return q;
}

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

// Every world value of t against the chain.
void ExpectWorldMatchesChain(const Transform* t) {
    const Vector3 probe{0.5f, -2.f, 1.5f};
    ExpectNear(t->position(), ChainPoint(t, {}), "position");
    ExpectNear(t->TransformPoint(probe), ChainPoint(t, probe), "TransformPoint");
    ExpectNear(t->InverseTransformPoint(ChainPoint(t, probe)), probe, "InverseTransformPoint");
    EXPECT_TRUE(t->rotation() == ChainRotation(t));
    Vector3 scale = t->localScale();
    for (const Transform* p = t->parent(); p; p = p->parent()) scale = Vector3::Scale(scale, p->localScale());
    ExpectNear(t->lossyScale(), scale, "lossyScale");
}

struct Chain {
    Transform* root;
    Transform* mid;
    Transform* leaf;
    Transform* other;  // a second child of root
};

Chain MakeChain() {
    Chain c;
    c.root = GameObject::Create("Root")->transform();
    c.mid = GameObject::Create("Mid", c.root)->transform();
    c.leaf = GameObject::Create("Leaf", c.mid)->transform();
    c.other = GameObject::Create("Other", c.root)->transform();
    c.root->SetLocalPosition({3, 1, 0});
    c.root->SetLocalEulerAngles({0, 0, 30});
    c.mid->SetLocalPosition({2, 0, 1});
    c.mid->SetLocalScale({2, 0.5f, 1});
    c.leaf->SetLocalPosition({1, 1, 0});
    c.leaf->SetLocalEulerAngles({10, 20, 0});
    c.other->SetLocalPosition({-4, 0, 0});
    return c;
}

TEST_F(TransformWorldCacheTest, EveryKindOfChangeIsSeenByTheNextRead) {
    const std::vector<std::pair<const char*, std::function<void(Chain&)>>> changes{
        {"local move of the middle",
         [](Chain& c) {
             c.mid->SetLocalPosition({-1, 5, 2});
         }},
        {"world move of the leaf",
         [](Chain& c) {
             c.leaf->SetPosition({7, 7, 7});
         }},
        {"translate of the root",
         [](Chain& c) {
             c.root->Translate({1, 2, 3});
         }},
        {"rotation of the root",
         [](Chain& c) {
             c.root->SetLocalEulerAngles({0, 45, 90});
         }},
        {"world rotation of the middle", [](Chain& c) { c.mid->SetRotation(Quaternion::Euler(5, 0, 60)); }},
        {"rotate of the middle",
         [](Chain& c) {
             c.mid->Rotate({0, 0, 15});
         }},
        {"scale of the root",
         [](Chain& c) {
             c.root->SetLocalScale({3, 3, 0.5f});
         }},
        {"reparent keeping the world pose", [](Chain& c) { c.mid->SetParent(c.other, true); }},
        {"reparent keeping the local pose", [](Chain& c) { c.mid->SetParent(c.other, false); }},
        {"move to the scene root", [](Chain& c) { c.mid->SetParent(nullptr, false); }},
        {"sibling order", [](Chain& c) { c.other->SetAsFirstSibling(); }},
        {"deactivate and move",
         [](Chain& c) {
             c.mid->gameObject()->SetActive(false);
             c.root->SetLocalPosition({-9, 0, 0});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Engine::Reset();
        Chain c = MakeChain();
        for (Transform* t : {c.root, c.mid, c.leaf, c.other}) ExpectWorldMatchesChain(t);  // caches filled
        const Vector3 before = c.leaf->position();
        change(c);
        for (Transform* t : {c.root, c.mid, c.leaf, c.other}) ExpectWorldMatchesChain(t);
        if (std::string(name) == "reparent keeping the world pose") ExpectNear(c.leaf->position(), before, "kept");
    }
}

TEST_F(TransformWorldCacheTest, VersionsChangeForTheMovedSubtreeOnly) {
    Chain c = MakeChain();
    ExpectWorldMatchesChain(c.leaf);
    ExpectWorldMatchesChain(c.other);
    const auto root = c.root->version(), mid = c.mid->version(), leaf = c.leaf->version(), other = c.other->version();
    // Reads change nothing.
    (void)c.leaf->position();
    (void)c.leaf->worldToLocal();
    EXPECT_EQ(c.leaf->version(), leaf);

    c.mid->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(c.root->version(), root);
    EXPECT_NE(c.mid->version(), mid);
    EXPECT_NE(c.leaf->version(), leaf);
    EXPECT_EQ(c.other->version(), other);

    // A second change before any read still leaves the leaf with a version its readers have not seen.
    const auto seen = c.leaf->version();
    ExpectWorldMatchesChain(c.leaf);
    c.root->SetLocalScale({2, 2, 2});
    EXPECT_NE(c.leaf->version(), seen);
    EXPECT_NE(c.other->version(), other);
}

// Moves made by handlers in the middle of a frame are read correctly by the handlers after them,
// in the same frame.
class Mover : public Behaviour {
public:
    Transform* target = nullptr;
    Vector3 to;
    void Update() override { target->SetLocalPosition(to); }
};

class Reader : public Behaviour {
public:
    Transform* watched = nullptr;
    std::vector<Vector3> seen;
    void Update() override { seen.push_back(watched->position()); }
    void LateUpdate() override { seen.push_back(watched->position()); }
};

TEST_F(TransformWorldCacheTest, MovesFromCallbacksMidFrameAreReadAtOnce) {
    Chain c = MakeChain();
    auto* mover = GameObject::Create("Mover")->AddComponent<Mover>();
    mover->target = c.root;
    mover->to = {10, 0, 0};
    auto* reader = GameObject::Create("Reader")->AddComponent<Reader>();
    reader->watched = c.leaf;
    Event<> moved;
    auto subscription = moved.SubscribeScoped([&] { c.mid->SetLocalScale({1, 1, 1}); });
    ExpectWorldMatchesChain(c.leaf);
    Frames(1);  // Update of the mover, then of the reader (creation order)
    ASSERT_EQ(reader->seen.size(), 2u);
    ExpectNear(reader->seen[0], ChainPoint(c.leaf, {}), "after the mover");
    moved.Invoke();
    ExpectWorldMatchesChain(c.leaf);
    // A move and a read inside one handler.
    auto second = moved.SubscribeScoped([&] {
        c.root->SetLocalEulerAngles({0, 0, 90});
        ExpectWorldMatchesChain(c.leaf);
    });
    moved.Invoke();
}

TEST_F(TransformWorldCacheTest, ReparentingUnderAMovedParentBeforeAnyRead) {
    Chain c = MakeChain();
    ExpectWorldMatchesChain(c.leaf);
    c.other->SetLocalPosition({0, 9, 0});  // not read since
    c.leaf->SetParent(c.other, true);
    ExpectWorldMatchesChain(c.leaf);
    c.leaf->SetParent(c.mid, false);
    c.mid->SetLocalEulerAngles({0, 0, 180});
    ExpectWorldMatchesChain(c.leaf);
    // A new child of a parent that is dirty.
    c.root->SetLocalPosition({1, 1, 1});
    auto* late = GameObject::Create("Late", c.leaf)->transform();
    late->SetLocalPosition({1, 0, 0});
    ExpectWorldMatchesChain(late);
}

TEST_F(TransformWorldCacheTest, ZeroScaleMapsBackToZeroOnThatAxis) {
    auto* t = GameObject::Create("Flat")->transform();
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalScale({0, 2, 1});
    ExpectNear(t->InverseTransformPoint({5, 4, 3}), {0, 1, 0}, "collapsed x");
    ExpectNear(t->TransformPoint({7, 1, 0}), {1, 4, 3}, "forward");
}

}  // namespace
