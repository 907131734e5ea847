#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/display/DisplayTestUtil.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestUtil.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

using namespace engine;
using displaytest::kBackground;
using displaytest::kBlue;
using displaytest::kGreen;
using displaytest::kRed;
using displaytest::kWhite;
using displaytest::Near;

namespace {

class SceneDrawerTest : public displaytest::DisplayTest {
protected:
    // A rectangle placed by its lower-left corner in the canvas's pixels.
    static RectTransform* Place(const char* name, Transform* parent, Vector2 lowerLeft, Vector2 size) {
        return uitest::MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, lowerLeft, size);
    }
    static Image* Fill(RectTransform* rt, Color32 c) {
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->color = Color{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
        return image;
    }
    bool AllBackground(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (!Near(At(x, y), kBackground)) return false;
            }
        }
        return true;
    }
};

TEST_F(SceneDrawerTest, FixtureSceneShowsAnImageATextInsideItsBoxAndAMaskClip) {
    Canvas* canvas = uitest::MakeCanvas();
    Transform* root = canvas->transform();
    Fill(Place("Red", root, {10, 10}, {40, 30}), kRed);

    auto* text = Place("Label", root, {100, 60}, {80, 30})->gameObject()->AddComponent<Text>();
    text->SetText("MM");
    text->fontSize = 20;
    text->color = Color::white();

    RectTransform* window = Place("Window", root, {150, 10}, {30, 30});
    Fill(window, kBlue);
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Fill(uitest::MakeCentered("Content", window, {80, 80}), kGreen);
    Draw();

    // The coloured image, edges included, and nothing around it.
    EXPECT_TRUE(Near(At(30, 25), kRed)) << At(30, 25);
    EXPECT_TRUE(Near(At(10, 10), kRed)) << At(10, 10);
    EXPECT_TRUE(Near(At(49, 39), kRed)) << At(49, 39);
    EXPECT_TRUE(Near(At(9, 25), kBackground)) << At(9, 25);
    EXPECT_TRUE(Near(At(50, 25), kBackground)) << At(50, 25);

    // The text draws only inside its glyph box: two advances wide, one line tall, from the top left.
    const float advance = text->preferredWidth() / 2.f;
    ASSERT_GT(advance, 10.f);  // the font's wide M, not the fixed half-size metric
    const int right = 100 + static_cast<int>(std::ceil(2.f * advance));
    int lit = 0;
    for (int y = 70; y < 90; ++y) {
        for (int x = 100; x < right; ++x) lit += At(x, y).r > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 40);
    EXPECT_TRUE(AllBackground(96, 91, right + 3, 95));
    EXPECT_TRUE(AllBackground(right + 1, 66, right + 3, 95));
    EXPECT_TRUE(AllBackground(96, 60, right + 3, 68));

    // The mask shows its content only inside its rectangle and hides its own graphic.
    EXPECT_TRUE(Near(At(165, 25), kGreen)) << At(165, 25);
    EXPECT_TRUE(Near(At(150, 10), kGreen)) << At(150, 10);
    EXPECT_TRUE(Near(At(145, 25), kBackground)) << At(145, 25);
    EXPECT_TRUE(Near(At(165, 45), kBackground)) << At(165, 45);
}

TEST_F(SceneDrawerTest, NestedMasksShowOnlyWhereEveryMaskShows) {
    Transform* root = uitest::MakeCanvas()->transform();
    RectTransform* outer = Place("Outer", root, {20, 20}, {100, 60});  // x 20..120, y 20..80
    Fill(outer, kBlue);
    outer->gameObject()->AddComponent<Mask>();
    RectTransform* inner = Place("Inner", outer, {60, -40}, {100, 80});  // x 80..180, y -20..60
    inner->gameObject()->AddComponent<RectMask2D>();
    Fill(Place("Content", inner, {-50, -50}, {300, 300}), kGreen);
    RectTransform* away = Place("Away", outer, {200, 0}, {20, 20});  // entirely outside the outer mask
    away->gameObject()->AddComponent<RectMask2D>();
    Fill(Place("Hidden", away, {-300, -300}, {600, 600}), kRed);
    Draw();

    EXPECT_TRUE(Near(At(100, 40), kGreen)) << At(100, 40);       // inside both
    EXPECT_TRUE(Near(At(50, 40), kBlue)) << At(50, 40);          // outer only: its own graphic shows
    EXPECT_TRUE(Near(At(150, 40), kBackground)) << At(150, 40);  // inner only
    EXPECT_TRUE(Near(At(100, 70), kBlue)) << At(100, 70);        // above the inner mask
    EXPECT_TRUE(Near(At(100, 10), kBackground)) << At(100, 10);  // below the outer mask
}

TEST_F(SceneDrawerTest, ImagesSliceKeepBordersFillAndShowRawPixelsTheRightWayUp) {
    // An 8 x 8 frame: a 2-pixel red border around white.
    std::vector<Color32> frame(64, kWhite);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (x < 2 || y < 2 || x > 5 || y > 5) frame[static_cast<std::size_t>(y * 8 + x)] = kRed;
        }
    }
    WritePng("sprites/frame", 8, 8, frame);
    std::ofstream(std::filesystem::path(root) / "sprites/frame.sprite.json")
        << R"({"width": 8, "height": 8, "border": {"x": 2, "y": 2, "z": 2, "w": 2}})";
    auto sprite = Resources::Load<Sprite>("sprites/frame");
    ASSERT_TRUE(sprite && sprite->HasBorder());

    Transform* root = uitest::MakeCanvas()->transform();
    Image* sliced = Fill(Place("Sliced", root, {0, 0}, {60, 40}), kWhite);
    sliced->sprite = sprite;
    sliced->type = Image::Type::Sliced;
    Image* simple = Fill(Place("Simple", root, {0, 50}, {40, 40}), kWhite);
    simple->sprite = sprite;

    Image* bar = Fill(Place("Bar", root, {70, 0}, {40, 20}), kGreen);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    Image* dial = Fill(Place("Dial", root, {70, 40}, {40, 40}), kGreen);
    dial->type = Image::Type::Filled;
    dial->fillAmount = 0.25f;  // radial from the bottom, clockwise: the lower-left quarter

    auto* raw = Place("Raw", root, {150, 0}, {40, 20})->gameObject()->AddComponent<RawImage>();
    ASSERT_TRUE(raw->SetTexture(2, 2, {kRed, kRed, kBlue, kBlue}));  // bottom row red, top row blue
    Draw();

    // Sliced: the border stays 2 pixels whatever the size; the centre stretches.
    EXPECT_TRUE(Near(At(1, 20), kRed)) << At(1, 20);
    EXPECT_TRUE(Near(At(30, 38), kRed)) << At(30, 38);
    EXPECT_TRUE(Near(At(4, 20), kWhite)) << At(4, 20);
    EXPECT_TRUE(Near(At(56, 4), kWhite)) << At(56, 4);
    // Simple: the same picture stretched, so its border is 10 pixels.
    EXPECT_TRUE(Near(At(6, 70), kRed)) << At(6, 70);
    EXPECT_TRUE(Near(At(20, 70), kWhite)) << At(20, 70);

    EXPECT_TRUE(Near(At(80, 10), kGreen)) << At(80, 10);
    EXPECT_TRUE(Near(At(100, 10), kBackground)) << At(100, 10);
    EXPECT_TRUE(Near(At(80, 50), kGreen)) << At(80, 50);
    EXPECT_TRUE(Near(At(80, 70), kBackground)) << At(80, 70);
    EXPECT_TRUE(Near(At(100, 50), kBackground)) << At(100, 50);
    EXPECT_TRUE(Near(At(100, 70), kBackground)) << At(100, 70);

    EXPECT_TRUE(Near(At(170, 4), kRed)) << At(170, 4);
    EXPECT_TRUE(Near(At(170, 16), kBlue)) << At(170, 16);
}

TEST_F(SceneDrawerTest, CanvasesDrawBySortingOrderAndScaleToTheScreen) {
    Canvas* front = uitest::MakeCanvas("Front");
    front->sortingOrder = 5;
    Fill(Place("Red", front->transform(), {0, 0}, {100, 100}), kRed);
    Canvas* back = uitest::MakeCanvas("Back");
    Fill(Place("Blue", back->transform(), {50, 0}, {100, 100}), kBlue);

    // Designed for twice this screen: a 100-unit square shows as 50 pixels.
    Canvas* scaled = uitest::MakeCanvas("Scaled");
    scaled->sortingOrder = 9;
    auto* scaler = scaled->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 200};
    Fill(uitest::MakeCentered("Green", scaled->transform(), {100, 100}), kGreen);
    Draw();

    EXPECT_TRUE(Near(At(60, 10), kRed)) << At(60, 10);     // the later canvas sorts below
    EXPECT_TRUE(Near(At(120, 10), kBlue)) << At(120, 10);  // where only it draws
    EXPECT_TRUE(Near(At(100, 50), kGreen)) << At(100, 50);
    EXPECT_TRUE(Near(At(122, 50), kGreen)) << At(122, 50);
    EXPECT_TRUE(Near(At(128, 50), kBlue)) << At(128, 50);
}

TEST_F(SceneDrawerTest, WorldRenderersDrawThroughTheMainCameraByOrder) {
    auto* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->isMain = true;  // 10 units tall on 100 pixels

    auto square = std::make_shared<Sprite>();
    square->width = square->height = 100;  // one unit, no picture: drawn as its colour
    auto* low = GameObject::Create("Low")->AddComponent<SpriteRenderer>();
    low->sprite = square;
    low->color = Color::red();
    low->sortingOrder = 3;
    auto* high = GameObject::Create("High")->AddComponent<SpriteRenderer>();
    high->sprite = square;
    high->color = Color::blue();
    high->sortingOrder = 1;
    high->transform()->SetPosition({0.5f, 0, 0});

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-8, -3, 0}, {8, -3, 0}});
    line->startWidth = line->endWidth = 0.4f;
    line->startColor = line->endColor = Color::green();

    auto* meshObject = GameObject::Create("Mesh");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{5, 1, 0}, {8, 1, 0}, {8, 4, 0}};
    mesh->triangles = {0, 1, 2, 0, 1, 7};  // the broken second triangle is skipped
    meshObject->AddComponent<MeshFilter>()->SetMesh(mesh);
    meshObject->AddComponent<MeshRenderer>();
    Draw();

    EXPECT_TRUE(Near(At(102, 50), kRed)) << At(102, 50);  // higher order on top of the overlap
    EXPECT_TRUE(Near(At(108, 50), kBlue)) << At(108, 50);
    EXPECT_TRUE(Near(At(92, 50), kBackground)) << At(92, 50);
    EXPECT_TRUE(Near(At(100, 20), kGreen)) << At(100, 20);
    EXPECT_TRUE(Near(At(100, 25), kBackground)) << At(100, 25);
    EXPECT_TRUE(Near(At(175, 65), kWhite)) << At(175, 65);
    EXPECT_TRUE(Near(At(160, 80), kBackground)) << At(160, 80);
}

TEST_F(SceneDrawerTest, MirroredAndTurnedPicturesDrawLikeUprightOnes) {
    WritePng("sprites/halves", 2, 1, {kRed, kBlue});
    auto halves = Resources::Load<Sprite>("sprites/halves");
    ASSERT_TRUE(halves);
    halves->pixelsPerUnit = 0.04f;  // 2 x 1 pixels make 50 x 25 units
    Transform* root = uitest::MakeCanvas()->transform();
    Image* upright = Fill(Place("Upright", root, {0, 0}, {40, 20}), kWhite);
    upright->sprite = halves;
    RectTransform* turnedRect = Place("Turned", root, {60, 40}, {40, 20});
    turnedRect->SetLocalEulerAngles({0, 0, 180});  // upside down: blue on the left
    Fill(turnedRect, kWhite)->sprite = halves;
    RectTransform* sideways = Place("Sideways", root, {100, 0}, {40, 20});
    sideways->SetLocalEulerAngles({0, 0, 90});  // standing up: red below, blue above
    Fill(sideways, kWhite)->sprite = halves;
    RectTransform* slanted = Place("Slanted", root, {60, 60}, {40, 20});
    slanted->SetLocalEulerAngles({0, 0, 30});
    Fill(slanted, kGreen);

    auto* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->isMain = true;
    auto* mirrored = GameObject::Create("Mirrored")->AddComponent<SpriteRenderer>();
    mirrored->sprite = halves;
    mirrored->flipX = true;
    mirrored->transform()->SetPosition({5, 2, 0});
    mirrored->transform()->SetLocalScale({0.1f, 0.1f, 1});  // 5 x 2.5 units: 50 x 25 pixels
    Draw();

    EXPECT_TRUE(Near(At(5, 10), kRed)) << At(5, 10);
    EXPECT_TRUE(Near(At(35, 10), kBlue)) << At(35, 10);
    // Turned about its lower-left corner, the rectangle now spans x 20..60, y 20..40.
    EXPECT_TRUE(Near(At(25, 30), kBlue)) << At(25, 30);
    EXPECT_TRUE(Near(At(55, 30), kRed)) << At(55, 30);
    // Turned a quarter about its lower-left corner: x 80..100, y 0..40.
    EXPECT_TRUE(Near(At(90, 5), kRed)) << At(90, 5);
    EXPECT_TRUE(Near(At(90, 35), kBlue)) << At(90, 35);
    // A slanted rectangle is drawn as triangles: its middle shows, its upright box's corner not.
    EXPECT_TRUE(Near(At(77, 72), kGreen)) << At(77, 72);
    EXPECT_TRUE(Near(At(90, 62), kBackground)) << At(90, 62);
    // The mirrored sprite around (150, 70): its left half shows the picture's right.
    EXPECT_TRUE(Near(At(130, 70), kBlue)) << At(130, 70);
    EXPECT_TRUE(Near(At(170, 70), kRed)) << At(170, 70);
}

TEST_F(SceneDrawerTest, TextMeshesDrawFromTheirAnchorAtTheirCharacterSize) {
    auto* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->isMain = true;
    // Font size 20 at character size 1: a line two units (20 pixels) tall, from the upper left.
    auto* label = GameObject::Create("Label");
    label->transform()->SetPosition({-5, 3, 0});
    label->AddComponent<MeshRenderer>();
    auto* text = label->AddComponent<TextMesh>();
    text->text = "<b>HH</b>";
    text->fontSize = 20;
    Draw();

    int lit = 0, litAbove = 0, litBelow = 0, litRight = 0;
    for (int x = 92; x < 160; ++x) {
        for (int y = 60; y < 80; ++y) litRight += At(x, y).r > 128 ? 1 : 0;
    }
    for (int x = 50; x < 90; ++x) {
        for (int y = 60; y < 80; ++y) lit += At(x, y).r > 128 ? 1 : 0;
        for (int y = 81; y < 95; ++y) litAbove += At(x, y).r > 128 ? 1 : 0;
        for (int y = 45; y < 58; ++y) litBelow += At(x, y).r > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 40);
    EXPECT_EQ(litRight, 0);  // the tags are not drawn as letters: two H fit in 40 pixels
    EXPECT_EQ(litAbove, 0);
    EXPECT_EQ(litBelow, 0);
    EXPECT_TRUE(Near(At(45, 70), kBackground)) << At(45, 70);
}

}  // namespace
