#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestUtil.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Reflect.h"

using namespace engine;

namespace {

struct Hop {
    Ref<Transform> to;
    float weight = 0;
    ENGINE_FIELDS(to, weight)
};

class CopyProbe : public Behaviour {
    ENGINE_COMPONENT(CopyProbe, Behaviour)
public:
    int value = 0;
    Ref<CopyProbe> inside;
    Ref<GameObject> outside;
    Ref<GameObject> owner;
    std::vector<Hop> hops;
    ENGINE_FIELDS(value, inside, outside, owner, hops)

    int notSerialised = 0;  // not a field: a copy starts from the default
    int awakeCount = 0;
    bool insideWasCopyAtAwake = false;
    void Awake() override {
        ++awakeCount;
        insideWasCopyAtAwake = inside && inside->gameObject()->transform()->root() == transform()->root();
    }
};
ENGINE_REGISTER_COMPONENT(CopyProbe)

// Never registered: a copy has to leave it out.
class LooseBehaviour : public Behaviour {};

class InstantiateTest : public enginetest::EngineTest {
protected:
    // Root (probe) -> Child (probe, inactive flag kept on Grandchild) -> Grandchild
    void SetUp() override {
        EngineTest::SetUp();
        external = GameObject::Create("External");
        root = GameObject::Create("Root");
        child = GameObject::Create("Child", root->transform());
        grandchild = GameObject::Create("Grandchild", child->transform());
        grandchild->SetActive(false);
        child->transform()->SetLocalPosition({1, 2, 3});
        child->transform()->SetLocalEulerAngles({0, 0, 45});
        child->transform()->SetLocalScale({2, 2, 2});

        rootProbe = root->AddComponent<CopyProbe>();
        childProbe = child->AddComponent<CopyProbe>();
        rootProbe->value = 7;
        rootProbe->notSerialised = 99;
        rootProbe->inside = childProbe;
        rootProbe->outside = external;
        rootProbe->owner = root;
        rootProbe->hops = {{grandchild->transform(), 0.5f}, {external->transform(), 1.f}};
        childProbe->inside = rootProbe;  // up to the copied root: also inside
        childProbe->SetEnabled(false);
    }

    GameObject* external = nullptr;
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
    CopyProbe* rootProbe = nullptr;
    CopyProbe* childProbe = nullptr;
};

TEST_F(InstantiateTest, CopiesTheSubtreeWithNamesFlagsPosesAndFields) {
    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, root);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    Transform* copyChild = copy->transform()->Find("Child");
    Transform* copyGrandchild = copy->transform()->Find("Child/Grandchild");
    ASSERT_TRUE(copyChild && copyGrandchild);
    EXPECT_NE(copyChild, child->transform());
    EXPECT_FALSE(copyGrandchild->gameObject()->activeSelf());
    EXPECT_EQ(copyChild->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copyChild->localRotation(), child->transform()->localRotation());
    EXPECT_EQ(copyChild->localScale(), Vector3(2, 2, 2));

    auto* probe = copy->GetComponent<CopyProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->value, 7);
    EXPECT_EQ(probe->notSerialised, 0);
    EXPECT_FALSE(copyChild->gameObject()->GetComponent<CopyProbe>()->enabled());
}

TEST_F(InstantiateTest, ReferencesIntoTheSubtreeAreRemappedAndOthersKept) {
    GameObject* copy = Instantiate(root);
    auto* probe = copy->GetComponent<CopyProbe>();
    auto* copyChildProbe = copy->transform()->Find("Child")->gameObject()->GetComponent<CopyProbe>();
    EXPECT_EQ(probe->inside.Get(), copyChildProbe);
    EXPECT_EQ(copyChildProbe->inside.Get(), probe);
    EXPECT_EQ(probe->owner.Get(), copy);
    EXPECT_EQ(probe->outside.Get(), external);
    ASSERT_EQ(probe->hops.size(), 2u);
    EXPECT_EQ(probe->hops[0].to.Get(), copy->transform()->Find("Child/Grandchild"));
    EXPECT_FLOAT_EQ(probe->hops[0].weight, 0.5f);
    EXPECT_EQ(probe->hops[1].to.Get(), external->transform());
    // The original is untouched.
    EXPECT_EQ(rootProbe->inside.Get(), childProbe);
    EXPECT_EQ(rootProbe->hops[0].to.Get(), grandchild->transform());
}

TEST_F(InstantiateTest, CopyingAChildKeepsReferencesToItsAncestorsAsTheyAre) {
    GameObject* copy = Instantiate(child, root->transform());
    EXPECT_EQ(copy->name(), "Child(Clone)");
    EXPECT_EQ(copy->transform()->parent(), root->transform());
    EXPECT_EQ(copy->GetComponent<CopyProbe>()->inside.Get(), rootProbe);
}

TEST_F(InstantiateTest, TheCopyWakesOnceWhenComplete) {
    const int originalAwakes = rootProbe->awakeCount;
    GameObject* copy = Instantiate(root);
    auto* probe = copy->GetComponent<CopyProbe>();
    EXPECT_EQ(probe->awakeCount, 1);
    EXPECT_TRUE(probe->insideWasCopyAtAwake);
    EXPECT_EQ(rootProbe->awakeCount, originalAwakes);

    root->SetActive(false);
    GameObject* sleeping = Instantiate(root);
    EXPECT_FALSE(sleeping->activeSelf());
    EXPECT_EQ(sleeping->GetComponent<CopyProbe>()->awakeCount, 0);
}

TEST_F(InstantiateTest, CopyingUnderTheOriginalItselfCopiesOnlyWhatWasThere) {
    GameObject* copy = Instantiate(root, root->transform());
    EXPECT_EQ(copy->transform()->parent(), root->transform());
    EXPECT_EQ(copy->transform()->Find("Root(Clone)"), nullptr);
    EXPECT_NE(copy->transform()->Find("Child/Grandchild"), nullptr);
}

TEST_F(InstantiateTest, TheComponentOverloadReturnsTheCopysComponent) {
    CopyProbe* copy = Instantiate(childProbe);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, childProbe);
    EXPECT_EQ(copy->gameObject()->name(), "Child(Clone)");
    Transform* transformCopy = Instantiate(child->transform(), external->transform());
    ASSERT_NE(transformCopy, nullptr);
    EXPECT_EQ(transformCopy->parent(), external->transform());
    EXPECT_EQ(transformCopy->gameObject()->name(), "Child(Clone)");
}

TEST_F(InstantiateTest, UnregisteredComponentsAreReportedAndLeftOut) {
    child->AddComponent<LooseBehaviour>();
    LogCapture log;
    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Contains("component class is not registered", LogLevel::Error));
    EXPECT_TRUE(log.Contains("LooseBehaviour", LogLevel::Error));
    GameObject* copyChild = copy->transform()->Find("Child")->gameObject();
    EXPECT_EQ(copyChild->GetComponent<LooseBehaviour>(), nullptr);
    EXPECT_NE(copyChild->GetComponent<CopyProbe>(), nullptr);
}

TEST_F(InstantiateTest, MissingOrDestroyedOriginalsGiveNothing) {
    LogCapture log;
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    Destroy(child);
    EXPECT_EQ(Instantiate(child), nullptr);
    EXPECT_EQ(Instantiate(childProbe), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    // A destroyed child is not copied with its parent.
    GameObject* copy = Instantiate(root);
    EXPECT_EQ(copy->transform()->childCount(), 0);
    EXPECT_FALSE(copy->GetComponent<CopyProbe>()->inside);
}

}  // namespace
