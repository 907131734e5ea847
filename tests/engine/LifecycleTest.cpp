/*
 * Checks when the engine calls a behaviour's callbacks and what it does with objects that are
 * created, switched off, moved or destroyed. Recorders write lines such as "A:Awake" into the
 * fixture's journal, the tests run frames by hand, and the journal is compared with an exact list,
 * so both order and absence are tested. Setup noise is cleared from the journal before the step
 * under test. Other tests use small behaviours that count calls, throw, or change the scene from
 * inside Update.
 */
#include <gtest/gtest.h>

#include "EngineTestUtil.h"
#include "engine/Time.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using Journal = std::vector<std::string>;

namespace {

// AddComponent on an object that is not yet set up: Awake needs the journal, so create inactive.
Recorder* AddRecorder(GameObject* go, Journal& journal, std::string tag = {}) {
    // Remembers the object's own flag rather than the state of its hierarchy, so an object under
    // an inactive parent gets back the flag it had.
    bool wasActive = go->activeSelf();
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    r->tag = std::move(tag);
    // Awake and OnEnable are written here, inside the call, if the object and its parents are
    // active. Otherwise they wait for a later activation.
    go->SetActive(wasActive);
    return r;
}

// Recorders hold a plain pointer to this journal, so it has to outlive the objects of the test.
class LifecycleTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();  // callbacks of the last objects still write here
        journal.clear();
    }
    Journal journal;
};

TEST_F(LifecycleTest, FirstFramesFollowTheEngineOrder) {
    Journal& j = journal;
    auto* go = GameObject::Create("A");
    AddRecorder(go, j);
    // No frame has run yet: both callbacks come from the activation itself, while Start waits for
    // the first frame.
    EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable"}));
    Frames(2);
    EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationPropagatesThroughTheHierarchy) {
    Journal& j = journal;
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    auto* grandchild = GameObject::Create("G", child->transform());
    // Done before the recorders are added, so that restoring the active flag of C and G in
    // AddRecorder wakes nothing.
    parent->SetActive(false);
    AddRecorder(child, j);
    AddRecorder(grandchild, j);
    EXPECT_TRUE(j.empty()) << "no Awake while the hierarchy is inactive";
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());

    parent->SetActive(true);
    // Goes down the tree, and C gets both of its callbacks before G gets its first.
    EXPECT_EQ(j, (Journal{"C:Awake", "C:OnEnable", "G:Awake", "G:OnEnable"}));
    j.clear();

    child->SetActive(false);
    // G's own flag hasn't changed; it is told because an object above it went inactive.
    EXPECT_EQ(j, (Journal{"C:OnDisable", "G:OnDisable"}));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    j.clear();
    parent->SetActive(false);  // child already inactive: nothing to tell
    parent->SetActive(true);
    EXPECT_TRUE(j.empty());
    child->SetActive(true);
    EXPECT_EQ(j, (Journal{"C:OnEnable", "G:OnEnable"})) << "Awake only once";
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButNeitherStartsNorUpdates) {
    Journal& j = journal;
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->journal = &j;
    // Has to happen while the object is inactive; after activation OnEnable would already be in
    // the journal.
    r->SetEnabled(false);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(j, (Journal{"A:Awake"}));
    r->SetEnabled(true);
    Frames(1);
    // OnEnable comes from SetEnabled, and the held-back Start comes in the next frame, just before
    // the first Update.
    EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    Journal& j = journal;
    auto* inactive = GameObject::Create("Off");
    inactive->SetActive(false);
    auto* go = GameObject::Create("A");
    AddRecorder(go, j);
    j.clear();
    go->transform()->SetParent(inactive->transform());
    EXPECT_EQ(j, (Journal{"A:OnDisable"}));
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(j, (Journal{"A:OnDisable", "A:OnEnable"}));
    // An object that loses its parent goes to the end of the root list, behind "Off", though it
    // was created after it anyway.
    EXPECT_EQ(go->scene()->roots().back(), go);
}

TEST_F(LifecycleTest, DestroyReadsAbsentAtOnceAndFreesAtEndOfFrame) {
    Journal& j = journal;
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    auto* r = AddRecorder(child, j);
    // The references are taken before the destroy, to compare what they read at once with when the
    // callbacks run.
    Ref<Recorder> ref(r);
    Ref<GameObject> childRef(child);
    Frames(1);
    j.clear();

    Destroy(parent);
    // Destroying the parent is enough: references to the child and its component read as absent in
    // the same call.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(j.empty()) << "callbacks run when the object goes, at the end of the frame";
    EXPECT_EQ(GameObject::Find("P"), nullptr);
    Frames(1);
    EXPECT_EQ(j, (Journal{"C:OnDisable", "C:OnDestroy"})) << "no Update after Destroy; disable before destroy";
    EXPECT_TRUE(SceneManager::GetActiveScene()->roots().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    Journal& j = journal;
    auto* go = GameObject::Create("A");
    auto* r = AddRecorder(go, j);
    Frames(1);
    j.clear();
    Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Frames(1);
    EXPECT_EQ(j, (Journal{"A:OnDisable", "A:OnDestroy"}));
    // The one left is the component the object had from Create, since the recorder was the only
    // one added.
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    auto* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // A frame lasts 1/60 s. 29 frames make about 0.483 s, short of 0.5, and 31 make about 0.517.
    // Frame 30 isn't checked, as rounding would decide it.
    Frames(29);
    EXPECT_TRUE(ref);
    Frames(2);
    EXPECT_FALSE(ref);
}

// A behaviour that destroys another and spawns a new one during Update.
class Mutator : public Behaviour {
public:
    GameObject* victim = nullptr;
    Journal* journal = nullptr;
    void Update() override {
        if (victim) {
            Destroy(victim);
            // Makes the change a one-time event; without it the next frame would destroy and spawn
            // again.
            victim = nullptr;
            auto* spawned = GameObject::Create("New");
            // Same order as in AddRecorder: the journal has to be set before Awake writes to it.
            spawned->SetActive(false);
            auto* r = spawned->AddComponent<Recorder>();
            r->journal = journal;
            spawned->SetActive(true);
        }
    }
};

TEST_F(LifecycleTest, ObjectsMayComeAndGoDuringUpdate) {
    Journal& j = journal;
    auto* m = GameObject::Create("M")->AddComponent<Mutator>();
    auto* victim = GameObject::Create("V");
    AddRecorder(victim, j);
    m->journal = &j;
    // Lets M and V get through Start while victim is still null, so the next frame tests a running
    // pair.
    Frames(1);
    j.clear();
    m->victim = victim;
    Frames(1);  // Mutator runs first and removes V before its Update
    // New wakes inside the running Update but doesn't start in that frame. V gets no Update, and
    // its last callbacks come after the updates.
    EXPECT_EQ(j, (Journal{"New:Awake", "New:OnEnable", "V:OnDisable", "V:OnDestroy"}));
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"New:Start", "New:Update", "New:LateUpdate"}));
}

TEST_F(LifecycleTest, BehavioursMovedUpTheUpdateListCanStillLeaveIt) {
    std::vector<GameObject*> objects;
    // The names follow creation order, R0 to R3, which is also the order the updates are expected
    // in.
    for (int i = 0; i < 4; ++i) AddRecorder(objects.emplace_back(GameObject::Create("R" + std::to_string(i))), journal);
    Frames(1);
    Destroy(objects[0]);  // the others move down one place
    Frames(1);
    // R3 was added fourth but now stands third, so removal has to use its present place. A stale
    // one would take out the wrong entry or none.
    Destroy(objects[3]);
    Frames(1);
    journal.clear();
    Frames(1);
    // All Updates run before the first LateUpdate; they aren't paired by object.
    EXPECT_EQ(journal, (Journal{"R1:Update", "R2:Update", "R1:LateUpdate", "R2:LateUpdate"}));
    EXPECT_EQ(Engine::UpdateCount(), 2u);
}

// A behaviour without an Update of its own is passed over after its first frame; one that only
// has a LateUpdate, or gets its Update from a base class, is still called every frame.
class LateOnly : public Behaviour {
public:
    int late = 0;
    // Counts calls instead of keeping a journal, so it needs no setup before Awake.
    void LateUpdate() override { ++late; }
};

class UpdatingBase : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class InheritsUpdate : public UpdatingBase {};

TEST_F(LifecycleTest, OnlyTheCallbacksABehaviourHasAreCalledEachFrame) {
    auto* lateOnly = GameObject::Create("Late")->AddComponent<LateOnly>();
    auto* inherits = GameObject::Create("Inherits")->AddComponent<InheritsUpdate>();
    Frames(3);
    EXPECT_EQ(lateOnly->late, 3);
    EXPECT_EQ(inherits->updates, 3);
    // Leaving and rejoining must not lose the LateUpdate: 3 calls before and 2 after make 5.
    lateOnly->SetEnabled(false);
    lateOnly->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(lateOnly->late, 5);
}

// GetComponent keeps its last answer until the tree changes: every kind of change is seen at once.
TEST_F(LifecycleTest, GetComponentFollowsComponentsThatComeAndGo) {
    auto* go = GameObject::Create("A");
    auto* late = go->AddComponent<LateOnly>();
    EXPECT_EQ(go->GetComponent<LateOnly>(), late);
    // Asked while there is none on purpose, so that a remembered "not found" has to give way when
    // the component is added below.
    EXPECT_EQ(go->GetComponent<UpdatingBase>(), nullptr);
    auto* inherits = go->AddComponent<InheritsUpdate>();
    EXPECT_EQ(go->GetComponent<UpdatingBase>(), inherits);  // a subclass counts
    EXPECT_EQ(go->GetComponent<LateOnly>(), late);
    const GameObject* view = go;
    EXPECT_EQ(view->GetComponent<const InheritsUpdate>(), inherits);
    Destroy(inherits);
    // Checked twice: here the component is marked but not yet freed, and after the frame it is
    // gone.
    EXPECT_EQ(go->GetComponent<UpdatingBase>(), nullptr);
    Frames(1);
    EXPECT_EQ(go->GetComponent<UpdatingBase>(), nullptr);
    EXPECT_EQ(go->GetComponent<LateOnly>(), late);
    late->SetEnabled(false);  // disabled components are still found
    EXPECT_EQ(go->GetComponent<LateOnly>(), late);
}

class Thrower : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the number shows calls made, not calls completed.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, ThrowInUpdateIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Journal& j = journal;
    auto* t = GameObject::Create("T")->AddComponent<Thrower>();
    // Added after T, so its Update comes after the throw within the same frame.
    AddRecorder(GameObject::Create("A"), j);
    Frames(2);
    // Two calls in two frames: a behaviour that throws is not switched off.
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
    EXPECT_EQ(std::count(j.begin(), j.end(), "A:Update"), 2);
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoads) {
    SceneManager::SetSceneBuilder([](std::string_view name) {
        // False stands for an unknown scene. LoadScene passes that on, and the objects of the
        // current scene stay alive.
        if (name != "Next") return false;
        GameObject::Create("FromNext");
        return true;
    });
    auto* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> gone(GameObject::Create("Gone"));
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    EXPECT_TRUE(gone);
    EXPECT_TRUE(SceneManager::LoadScene("Next"));
    Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_NE(GameObject::Find("FromNext"), nullptr);
    // The builder is static and would otherwise carry over into later tests.
    SceneManager::SetSceneBuilder(nullptr);
}

TEST_F(LifecycleTest, TimeFollowsTicksAndScale) {
    Frames(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    Time::SetTimeScale(0.5f);
    Frames(60);
    // 60 frames at full speed give 1 s and 60 at half speed give 0.5 s more. Unscaled time counts
    // both as whole seconds, so it reaches 2.
    EXPECT_NEAR(Time::time(), 1.5, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60.f);
    EXPECT_EQ(Time::frameCount(), 120);
}

}  // namespace
