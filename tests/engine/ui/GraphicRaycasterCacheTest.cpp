// The ray caster's kept list and screen boxes: hits follow every change at once, in the same frame,
// and always equal the exact test of every graphic in draw order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PointerTestUtil.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/world/Camera.h"

using namespace engine;
using pointertest::At;

namespace {

class GraphicRaycasterCacheTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events = pointertest::MakeEventSystem();
        canvas = pointertest::MakeHitCanvas();
    }

    std::vector<std::string> HitNames(Vector2 at) {
        PointerEventData data(events);
        data.position = at;
        std::vector<RaycastResult> results;
        events->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject->name());
        return names;
    }

    // What a walk of the canvas's tree testing every graphic exactly finds, topmost first.
    std::vector<std::string> ReferenceNames(Vector2 at) {
        Camera* camera = canvas->eventCamera();
        std::vector<std::vector<std::string>> perNode;
        std::function<void(Transform*)> walk = [&](Transform* node) {
            GameObject* go = node->gameObject();
            if (go->IsDestroyed() || !go->activeInHierarchy()) return;
            if (node != canvas->transform()) {
                if (Canvas* nested = go->GetComponent<Canvas>(); nested && nested->enabled()) return;
            }
            std::vector<std::string> names;
            for (const auto& component : go->components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
                if (!graphic->IsRaycastHit(at, camera) || !IsPointVisibleThroughMasks(*graphic, at, camera)) continue;
                names.push_back(go->name());
            }
            perNode.push_back(names);
            for (Transform* child : node->children()) walk(child);
        };
        walk(canvas->transform());
        std::vector<std::string> out;
        for (auto it = perNode.rbegin(); it != perNode.rend(); ++it) out.insert(out.end(), it->begin(), it->end());
        return out;
    }

    void ExpectSameAsReferenceOverAGrid(const char* what) {
        for (float x = -420; x <= 420; x += 35) {
            for (float y = -300; y <= 300; y += 25) {
                ASSERT_EQ(HitNames(At(x, y)), ReferenceNames(At(x, y))) << what << " at " << x << ", " << y;
            }
        }
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(GraphicRaycasterCacheTest, HitsFollowMovesInTheSameFrame) {
    Image* image = pointertest::MakeImage("A", canvas->transform(), {100, 100}, {0, 0});
    Image* parentImage = pointertest::MakeImage("P", canvas->transform(), {40, 40}, {300, 300});
    EXPECT_EQ(HitNames(At(0, 0)), Names{"A"});
    auto* rect = image->rectTransform();

    rect->SetAnchoredPosition({200, 0});
    EXPECT_EQ(HitNames(At(0, 0)), Names{});
    EXPECT_EQ(HitNames(At(200, 0)), Names{"A"});

    rect->SetSizeDelta({500, 100});  // the rectangle changes, the pose does not
    EXPECT_EQ(HitNames(At(0, 0)), Names{"A"});

    canvas->transform()->SetLocalScale({0.5f, 0.5f, 1});  // a parent's scale
    EXPECT_EQ(HitNames(At(100, 0)), Names{"A"});
    EXPECT_EQ(HitNames(At(200, 0)), Names{"A"});
    EXPECT_EQ(HitNames(At(240, 0)), Names{});
    canvas->transform()->SetLocalScale({1, 1, 1});

    rect->SetLocalEulerAngles({0, 0, 90});  // now 100 wide and 500 tall around (200, 0)
    EXPECT_EQ(HitNames(At(200, 200)), Names{"A"});
    EXPECT_EQ(HitNames(At(400, 0)), Names{});

    rect->SetParent(parentImage->transform(), false);  // under P, at (200, 0) from its centre
    EXPECT_EQ(HitNames(At(500, 300)), Names{"A"});
    EXPECT_EQ(HitNames(At(300, 300)), Names{"P"});

    image->gameObject()->SetActive(false);
    EXPECT_EQ(HitNames(At(500, 300)), Names{});
    image->gameObject()->SetActive(true);
    image->raycastTarget = false;  // a plain field
    EXPECT_EQ(HitNames(At(500, 300)), Names{});
    image->raycastTarget = true;
    image->SetEnabled(false);
    EXPECT_EQ(HitNames(At(500, 300)), Names{});
    image->SetEnabled(true);
    EXPECT_EQ(HitNames(At(500, 300)), Names{"A"});

    Image* late = pointertest::MakeImage("Late", canvas->transform(), {50, 50}, {500, 300});
    EXPECT_EQ(HitNames(At(500, 300)), (Names{"Late", "A"}));
    late->transform()->SetAsFirstSibling();  // drawn first now: below everything
    EXPECT_EQ(HitNames(At(500, 300)), (Names{"A", "Late"}));
    Destroy(late->gameObject());
    EXPECT_EQ(HitNames(At(500, 300)), Names{"A"});
}

// Which masks, groups and canvases lie above a graphic is kept until the tree changes; their
// switches and fields are read at every cast.
TEST_F(GraphicRaycasterCacheTest, MasksGroupsAndCanvasesAboveFollowChangesAtOnce) {
    Image* holder = pointertest::MakeImage("H", canvas->transform(), {40, 40}, {0, 0});
    Image* image = pointertest::MakeImage("A", holder->transform(), {100, 100}, {0, 0});
    EXPECT_EQ(HitNames(At(40, 0)), Names{"A"});
    auto* mask = holder->gameObject()->AddComponent<Mask>();
    EXPECT_EQ(HitNames(At(40, 0)), Names{});
    EXPECT_EQ(HitNames(At(10, 0)), (Names{"A", "H"}));
    mask->SetEnabled(false);
    EXPECT_EQ(HitNames(At(40, 0)), Names{"A"});
    mask->SetEnabled(true);
    image->transform()->SetParent(canvas->transform(), true);  // out from under the mask
    EXPECT_EQ(HitNames(At(40, 0)), Names{"A"});

    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;  // a plain field
    EXPECT_EQ(HitNames(At(40, 0)), Names{});
    group->blocksRaycasts = true;
    EXPECT_EQ(HitNames(At(40, 0)), Names{"A"});
    auto* inner = image->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    group->blocksRaycasts = false;
    EXPECT_EQ(HitNames(At(40, 0)), Names{"A"});  // the inner group ignores the outer one
    Destroy(inner);
    EXPECT_EQ(HitNames(At(40, 0)), Names{});
    group->blocksRaycasts = true;

    // The nearest enabled canvas above.
    EXPECT_EQ(image->canvas(), canvas);
    GameObject* nested = GameObject::CreateWith<RectTransform>("Nested", canvas->transform());
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    image->transform()->SetParent(nested->transform(), true);
    EXPECT_EQ(image->canvas(), nestedCanvas);
    nestedCanvas->SetEnabled(false);
    EXPECT_EQ(image->canvas(), canvas);
    nestedCanvas->SetEnabled(true);
    nested->SetActive(false);
    EXPECT_EQ(image->canvas(), canvas);
}

// A button moved by an Update handler takes the press of the same frame's input only from the next
// frame on (input runs first); the event system sees the new place then, without any other change.
class Jumper : public Behaviour {
public:
    RectTransform* target = nullptr;
    bool jump = false;
    void Update() override {
        if (jump) target->SetAnchoredPosition({-300, 0});
        jump = false;
    }
};

TEST_F(GraphicRaycasterCacheTest, PointerFindsAnElementMovedByAHandler) {
    Image* image = pointertest::MakeImage("A", canvas->transform(), {100, 100}, {0, 0});
    auto* jumper = GameObject::Create("Jumper")->AddComponent<Jumper>();
    jumper->target = image->rectTransform();
    InputFeed::PointerMove(At(-300, 0));
    pointertest::Frame();
    EXPECT_FALSE(events->IsPointerOverGameObject());
    jumper->jump = true;
    pointertest::Frame();  // input (still nothing there), then the move
    EXPECT_FALSE(events->IsPointerOverGameObject());
    pointertest::Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_EQ(events->GetPointerData(PointerEventData::kMouseLeftId)->pointerEnter.Get(), image->gameObject());
}

// Rotations out of the screen plane, rectangles seen edge on, scales of zero (the exact test then
// accepts a whole line), masks and nested canvases: the boxes never change what is found.
TEST_F(GraphicRaycasterCacheTest, BoxesNeverChangeTheResultOfTheExactTests) {
    Transform* root = canvas->transform();
    Image* tilted = pointertest::MakeImage("Tilted", root, {300, 200}, {-200, 100});
    tilted->transform()->SetLocalEulerAngles({0, 60, 15});
    Image* edgeOn = pointertest::MakeImage("EdgeOn", root, {200, 200}, {200, -100});
    edgeOn->transform()->SetLocalEulerAngles({0, 90, 0});
    Image* flat = pointertest::MakeImage("Flat", root, {200, 100}, {0, -200});
    flat->transform()->SetLocalScale({0, 1, 1});
    Image* masked = pointertest::MakeImage("Masker", root, {200, 200}, {250, 150});
    masked->gameObject()->AddComponent<Mask>();
    pointertest::MakeImage("InMask", masked->transform(), {400, 80}, {0, 0});
    GameObject* nested = GameObject::CreateWith<RectTransform>("Nested", root);
    nested->AddComponent<Canvas>();
    pointertest::MakeImage("InNested", nested->transform(), {300, 300});
    ExpectSameAsReferenceOverAGrid("overlay");

    // Through an orthographic and a perspective camera, also after the camera moves.
    auto* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 960;
    cameraObject->transform()->SetLocalPosition({0, 0, -500});
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->worldCamera = camera;
    canvas->transform()->SetLocalPosition({0, 0, 0});
    ExpectSameAsReferenceOverAGrid("orthographic");
    cameraObject->transform()->SetLocalPosition({80, -40, -500});
    ExpectSameAsReferenceOverAGrid("orthographic moved");
    camera->orthographic = false;
    camera->fieldOfView = 70;
    ExpectSameAsReferenceOverAGrid("perspective");
    cameraObject->transform()->SetLocalPosition({0, 0, -50});  // some rectangles reach behind it
    ExpectSameAsReferenceOverAGrid("perspective close");
}

}  // namespace
