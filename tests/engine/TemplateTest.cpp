/*
 * Builds object trees from JSON templates and scene documents and checks the result: poses,
 * component fields, references between objects, and the messages logged for bad input. Two
 * component types registered here serve as subjects; one records in a global journal when it is
 * woken, and keeps what its fields held at that moment. That record is how the tests establish
 * that references are resolved before Awake. Documents come from asset files or inline strings,
 * and the scene tests reuse the fixture with the scene loader registered on top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineTestUtil.h"
#include "engine/Assets.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"

using namespace engine;

namespace {

// Global because the engine creates the probes from JSON and they have no link to the fixture.
// SetUp empties it so that entries do not carry over between tests.
std::vector<std::string> journal;

// Offers fields of several kinds for a document to fill: a number, references to a transform, a
// component and an object, and an asset.
class TemplateProbe : public Behaviour {
    ENGINE_COMPONENT(TemplateProbe, Behaviour)
public:
    float speed = 0;
    Ref<Transform> target;
    Ref<TemplateProbe> peer;
    Ref<GameObject> self;
    std::shared_ptr<Sprite> icon;
    // These names are the keys a document uses, so renaming a member breaks the JSON that sets it;
    // an unlisted key such as "sped" gets a warning. The AtAwake members stay out, as the probe
    // fills them itself.
    ENGINE_FIELDS(speed, target, peer, self, icon)

    bool targetSetAtAwake = false;
    bool peerSetAtAwake = false;
    // Starts at -1 so that an Awake that never ran can be told from one that saw the default speed
    // of 0.
    float speedAtAwake = -1;
    // Copies the state as it is now. By the time a test can look, the references would be set even
    // if they had been resolved after Awake, so these copies are what proves the order.
    void Awake() override {
        targetSetAtAwake = static_cast<bool>(target);
        peerSetAtAwake = static_cast<bool>(peer);
        speedAtAwake = speed;
        journal.push_back(GetName() + ":Awake");
    }
    void OnEnable() override { journal.push_back(GetName() + ":OnEnable"); }
};
// Lets a document name the class in a "type" string.
ENGINE_REGISTER_COMPONENT(TemplateProbe)

// A transform type of its own, as the UI's rectangle transform is.
class TemplateRect : public Transform {
    ENGINE_COMPONENT(TemplateRect, Transform)
public:
    // Filled from the document's "transform" object, beside the position that the base transform
    // takes from it.
    Vector2 size;
    ENGINE_FIELDS(size)
};
ENGINE_REGISTER_COMPONENT(TemplateRect)

class TemplateTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(SLOT_TEST_ASSET_DIR);
        journal.clear();
    }

    // Returns null when the text gives no template. The local template is dropped on return, so
    // the instance has to stand without it. The second argument is the name that log messages
    // carry, as in "Template test/inline: ...".
    static GameObject* Build(const char* json) {
        auto parsed = Template::Parse(json, "test/inline");
        return parsed ? parsed->Instantiate() : nullptr;
    }
};

TEST_F(TemplateTest, BuildsObjectsPosesFieldsAndReferencesFromTheDocument) {
    auto panel = Resources::Load<Template>("test/templates/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name, "Panel");
    LogCapture log;
    GameObject* root = Instantiate(panel);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);

    EXPECT_EQ(root->name(), "Panel(Clone)");
    // Paths start below the root, so Button is its child and Button/Label a grandchild; Hidden is
    // found although it is inactive.
    Transform* button = root->transform()->Find("Button");
    Transform* label = root->transform()->Find("Button/Label");
    Transform* hidden = root->transform()->Find("Hidden");
    ASSERT_TRUE(button && label && hidden);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_TRUE(label->gameObject()->activeInHierarchy());

    EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 90.f, 1e-3);
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 1, 1));

    auto* probe = root->GetComponent<TemplateProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->target.Get(), button);
    EXPECT_EQ(probe->peer.Get(), label->gameObject()->GetComponent<TemplateProbe>());
    EXPECT_EQ(probe->self.Get(), root);
    ASSERT_NE(probe->icon, nullptr);
    EXPECT_EQ(probe->icon->width, 64);
    // Compares pointers: the field and a separate load must share one sprite object, not hold two
    // equal ones.
    EXPECT_EQ(probe->icon, Resources::Load<Sprite>("test/sprites/Coin"));
    // "." is the template's root, wherever the referring component sits.
    EXPECT_EQ(button->gameObject()->GetComponent<TemplateProbe>()->target.Get(), root->transform());
    EXPECT_FALSE(label->gameObject()->GetComponent<TemplateProbe>()->enabled());
}

TEST_F(TemplateTest, AwakeRunsOnlyOnceTheTreeAndItsReferencesAreComplete) {
    GameObject* root = Instantiate(Resources::Load<Template>("test/templates/Panel"));
    ASSERT_NE(root, nullptr);
    auto* probe = root->GetComponent<TemplateProbe>();
    EXPECT_TRUE(probe->targetSetAtAwake);
    EXPECT_TRUE(probe->peerSetAtAwake);
    EXPECT_FLOAT_EQ(probe->speedAtAwake, 2.5f);
    // Parents first; the disabled Label wakes without OnEnable; the inactive Hidden stays asleep.
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel(Clone):Awake", "Panel(Clone):OnEnable", "Button:Awake",
                                                 "Button:OnEnable", "Label:Awake"}));
}

TEST_F(TemplateTest, EachInstanceIsAFreshCopyWithItsOwnReferences) {
    auto panel = Resources::Load<Template>("test/templates/Panel");
    GameObject* first = panel->Instantiate();
    // Nesting the second copy under the first puts two Buttons in one tree, so the checks below
    // show that each reference is resolved within its own copy.
    GameObject* second = panel->Instantiate(first->transform());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->transform()->parent(), first->transform());
    EXPECT_EQ(second->GetComponent<TemplateProbe>()->target.Get(), second->transform()->Find("Button"));
    EXPECT_EQ(first->GetComponent<TemplateProbe>()->target.Get(), first->transform()->Find("Button"));
}

TEST_F(TemplateTest, AnInactiveRootBuildsWithoutWakingAnything) {
    GameObject* root = Build(R"({"name": "Off", "active": false, "components": [{"type": "TemplateProbe"}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(journal.empty());
    // Activation delivers the Awake and OnEnable that were held back during the build, in that
    // order.
    root->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Off(Clone):Awake", "Off(Clone):OnEnable"}));
}

TEST_F(TemplateTest, TheTransformTypeIsChosenByTheDocument) {
    GameObject* root = Build(R"({"name": "R", "transformType": "TemplateRect",
        "transform": {"position": [3, 4, 5], "size": [10, 20]},
        "children": [{"name": "C", "transformType": "TemplateRect"}]})");
    ASSERT_NE(root, nullptr);
    // The cast succeeds only if the type named by the document became the object's transform
    // itself, rather than a component beside a default one.
    auto* rect = dynamic_cast<TemplateRect*>(root->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->size, Vector2(10, 20));
    EXPECT_EQ(rect->localPosition(), Vector3(3, 4, 5));
    Transform* child = rect->Find("C");
    ASSERT_NE(child, nullptr);
    EXPECT_NE(dynamic_cast<TemplateRect*>(child), nullptr);
    EXPECT_EQ(child->parent(), rect);
}

TEST_F(TemplateTest, BadDocumentsAreReportedAndTheRestIsStillBuilt) {
    struct Case {
        const char* json;
        const char* message;
        LogLevel level;
    };
    // Each document has one mistake and also a TemplateProbe that must still be built, even where
    // the mistake is in one of the probe's own fields. Unknown member names are warnings, the
    // others errors. Messages use the document's name, A, without the (Clone) suffix that an
    // instance gets.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Nope"}, {"type": "TemplateProbe"}]})",
         "A.components[0]: unknown component type: Nope", LogLevel::Error},
        {R"({"name": "A", "components": [{"speed": 1}, {"type": "TemplateProbe"}]})",
         "A.components[0]: component entry without a \"type\" string", LogLevel::Error},
        {R"({"name": "A", "components": [{"type": "TemplateProbe", "speed": "fast"}]})",
         "A: TemplateProbe.speed: expected number, got string", LogLevel::Error},
        {R"({"name": "A", "components": [{"type": "TemplateProbe", "target": "Missing/Child"}]})",
         "A: TemplateProbe.target: reference target not found: Missing/Child", LogLevel::Error},
        {R"({"name": "A", "components": [{"type": "TemplateProbe", "peer": {"ref": ".", "component": "Transform"}}]})",
         "A: TemplateProbe.peer: reference target has no matching component: .: Transform", LogLevel::Error},
        {R"({"name": "A", "components": [{"type": "TemplateProbe", "icon": "test/sprites/Missing"}]})",
         "A: TemplateProbe.icon: asset not found: test/sprites/Missing", LogLevel::Error},
        {R"({"name": "A", "components": [{"type": "TemplateProbe", "sped": 1}]})",
         "A: TemplateProbe.sped: unknown member", LogLevel::Warning},
        {R"({"name": "A", "components": [{"type": "Transform"}, {"type": "TemplateProbe"}]})",
         "A.components[0]: a transform type belongs in \"transformType\": Transform", LogLevel::Error},
        {R"({"name": "A", "transformType": "TemplateProbe", "components": [{"type": "TemplateProbe"}]})",
         "A.transformType: not a transform type: TemplateProbe", LogLevel::Error},
        {R"({"name": "A", "transform": {"scale": "big"}, "components": [{"type": "TemplateProbe"}]})",
         "A.transform.scale: expected array or object of components, got string", LogLevel::Error},
        {R"({"name": "A", "children": [5], "components": [{"type": "TemplateProbe"}]})",
         "A: an object entry must be a JSON object", LogLevel::Error},
        {R"({"name": "A", "colour": 1, "components": [{"type": "TemplateProbe"}]})", "A.colour: unknown member",
         LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Clears the previous case's objects. The capture begins after it and ends with the pass,
        // so a message can satisfy only its own case.
        Engine::Reset();
        LogCapture log;
        GameObject* root = Build(c.json);
        EXPECT_TRUE(log.Contains(std::string("Template test/inline: ") + c.message, c.level));
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->GetComponent<TemplateProbe>(), nullptr);
        EXPECT_TRUE(root->activeInHierarchy());
    }
}

TEST_F(TemplateTest, UnparsableDocumentsGiveNoTemplate) {
    LogCapture log;
    EXPECT_EQ(Template::Parse("{\"name\": ", "test/broken"), nullptr);
    EXPECT_TRUE(log.Contains("Template test/broken: not JSON", LogLevel::Error));
    // Valid JSON, but an array and not an object, so it yields no template either.
    EXPECT_EQ(Build("[1, 2]"), nullptr);
    // An empty template pointer gives null and a logged error, so callers can pass on a failed
    // load and test the result.
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
    EXPECT_TRUE(log.Contains("Instantiate: the original is missing", LogLevel::Error));
}

class SceneLoaderTest : public TemplateTest {
protected:
    // The base SetUp goes first because it sets the asset root, below which the loader finds its
    // documents.
    void SetUp() override {
        TemplateTest::SetUp();
        SceneLoader::Register();
    }
};

TEST_F(SceneLoaderTest, LoadsSceneDocumentsByName) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
    EXPECT_NE(GameObject::Find("Boot/Systems"), nullptr);
}

TEST_F(SceneLoaderTest, MissingOrRefusedScenesKeepTheCurrentScene) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    LogCapture log;
    // A name that matches no document, two that contain a path, and an empty one: each must fail
    // and leave Boot active.
    for (const char* name : {"NoSuchScene", "../scenes/Boot", "sub/Boot", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SceneManager::LoadScene(name));
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
    }
    EXPECT_TRUE(log.Contains("Scene name refused: ../scenes/Boot", LogLevel::Warning));
    // Gives any destruction queued by a failed load a frame to take effect, so that the lookup
    // would notice a lost scene.
    Frames(1);
    EXPECT_NE(GameObject::Find("Boot/Systems"), nullptr);
}

TEST_F(SceneLoaderTest, SceneReferencesStartAtARootAndResolveBeforeAwake) {
    // Left comes first yet refers to Right and its child, while Right refers back to Left, so
    // neither root can be resolved by itself. In a scene a path begins with a root's name, as in
    // Right/Inner, where in a template it begins below the root.
    const auto document = nlohmann::json::parse(R"({"name": "S", "roots": [
        {"name": "Left", "components": [{"type": "TemplateProbe", "target": "Right/Inner",
                                          "peer": {"ref": "Right", "component": "TemplateProbe"}}]},
        {"name": "Right", "components": [{"type": "TemplateProbe", "target": "Left"}],
         "children": [{"name": "Inner"}]}]})");
    ASSERT_TRUE(SceneLoader::BuildDocument(document, "Scene S"));
    auto* left = GameObject::Find("Left")->GetComponent<TemplateProbe>();
    auto* right = GameObject::Find("Right")->GetComponent<TemplateProbe>();
    EXPECT_EQ(left->target.Get(), GameObject::Find("Right/Inner")->transform());
    EXPECT_EQ(left->peer.Get(), right);
    EXPECT_EQ(right->target.Get(), left->transform());
    EXPECT_TRUE(left->peerSetAtAwake);                    // the later root was complete before the first one woke
    EXPECT_EQ(GameObject::Find("Left")->name(), "Left");  // scenes keep their names

    LogCapture log;
    // Without a "roots" array the build returns false and logs the form it expects.
    EXPECT_FALSE(SceneLoader::BuildDocument(nlohmann::json::parse(R"({"name": "S"})"), "Scene S"));
    EXPECT_TRUE(log.Contains("Scene S: a scene document is an object with a \"roots\" array", LogLevel::Error));
}

}  // namespace
