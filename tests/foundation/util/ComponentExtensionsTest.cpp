/*
 * Checks the search for components by an interface that is no engine type, and the helpers that
 * get or add a component and list descendants.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/util/ComponentExtensions.h"

namespace {

class IScore {
public:
    virtual ~IScore() = default;
    virtual int Score() const = 0;
};

// Joins the engine's behaviour and the plain interface, which do not know each other. The value
// tells the scorers apart in the results.
class Scorer : public engine::Behaviour, public IScore {
public:
    int value = 0;
    int Score() const override { return value; }
};

class ComponentExtensionsTest : public foundationtest::FoundationTest {};

TEST_F(ComponentExtensionsTest, InterfacesOfActiveBehaviours) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child", root->transform());
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    child->AddComponent<Scorer>()->value = 1;
    elsewhere->AddComponent<Scorer>()->value = 2;
    // Disabled on an active object, whereas Hidden below has an enabled scorer on an inactive
    // object. Both are left out of every search.
    auto* disabled = root->AddComponent<Scorer>();
    disabled->value = 3;
    disabled->SetEnabled(false);
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", root->transform());
    hidden->AddComponent<Scorer>()->value = 4;
    hidden->SetActive(false);

    std::vector<IScore*> inChildren = ComponentExtensions::GetInterfacesInChildren<IScore>(root);
    ASSERT_EQ(inChildren.size(), 1u);
    EXPECT_EQ(inChildren[0]->Score(), 1);
    // The argument does not narrow this search: it finds the scorers 1 and 2, although the second
    // is not under root. That is also why a null argument still gives a result below.
    EXPECT_EQ(ComponentExtensions::GetInterfaces<IScore>(root).size(), 2u);  // the whole scene
    // The search in children starts with the object itself.
    EXPECT_EQ(ComponentExtensions::GetInterfaceInChildren<IScore>(elsewhere)->Score(), 2);
    EXPECT_EQ(ComponentExtensions::GetInterfaceInChildren<IScore>(hidden), nullptr);
    EXPECT_NE(ComponentExtensions::GetInterface<IScore>(nullptr), nullptr);
}

TEST_F(ComponentExtensionsTest, GetOrAddAndDescendants) {
    engine::GameObject* g = engine::GameObject::Create("G");
    engine::GameObject* a = engine::GameObject::Create("A", g->transform());
    engine::GameObject::Create("A1", a->transform());
    engine::GameObject::Create("B", g->transform());
    auto* source = ComponentExtensions::GetOrAddComponent<engine::AudioSource>(g);
    // Given a component, it looks on that component's object, so no second source is added.
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<engine::AudioSource>(source), source);

    std::vector<engine::GameObject*> all;
    ComponentExtensions::GetChilds(g, all);
    std::vector<std::string> names;
    for (auto* o : all) names.push_back(o->name());
    // Depth first, each parent before its children, and without the starting object.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B"}));
}

}  // namespace
