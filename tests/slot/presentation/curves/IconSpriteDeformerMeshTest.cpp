/*
 * Checks a component that replaces an icon's sprite with a grid mesh and shrinks that mesh with
 * distance from the reel's centre. The fixture builds a reel with an icon under it, runs one frame
 * so that the component can start, and returns the component. The tests then read the mesh, the
 * renderer that took over from the sprite, and the vertex positions. Set-ups lacking the reel
 * behaviour or the sprite must keep their sprite renderer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/curves/IconSpriteDeformerMesh.h"

namespace {

using engine::Vector3;

class IconSpriteDeformerMeshTest : public presentationtest::PresentationTest {
protected:
    // An icon of a 200 x 100 pixel sprite (2 x 1 units) at height y above its reel's centre.
    IconSpriteDeformerMesh* Icon(float y, bool withReel = true, bool withSprite = true) {
        engine::GameObject* reel = Make("Reel");
        if (withReel) reel->AddComponent<SlotGroupBehavior>();
        engine::GameObject* icon = engine::GameObject::Create("Icon", reel->transform());
        icon->transform()->SetLocalPosition({0, y, 0});
        auto* sprite = icon->AddComponent<engine::SpriteRenderer>();
        if (withSprite) {
            sprite->sprite = texture;
            sprite->sortingOrder = 7;
            sprite->sortingLayerID = 1;
        }
        auto* deformer = icon->AddComponent<IconSpriteDeformerMesh>();
        // The material is assigned after the component is added but before the frame runs, so it
        // is in place for that frame; the first test looks for its shader name on the mesh
        // renderer.
        deformer->m = std::make_shared<engine::Material>("icons");
        Frames(1);
        return deformer;
    }

    std::shared_ptr<engine::Sprite> texture = [] {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "seven";
        sprite->width = 200;
        sprite->height = 100;
        return sprite;
    }();
};

TEST_F(IconSpriteDeformerMeshTest, TheSpriteBecomesAGridMeshWithTheSameTextureAndOrder) {
    IconSpriteDeformerMesh* icon = Icon(0.f);
    ASSERT_TRUE(icon->MeshMade());
    EXPECT_EQ(icon->GetComponent<engine::SpriteRenderer>(), nullptr);
    const engine::Mesh* mesh = icon->GridMesh();
    // The grid has 4 rows of 11 vertices, 44 in all. That gives 10 x 3 cells of two triangles
    // each, so 30 x 6 = 180 indices.
    EXPECT_EQ(mesh->vertexCount(), 44);
    EXPECT_EQ(mesh->uv.size(), 44u);
    EXPECT_EQ(mesh->triangles.size(), 180u);
    // Vertices are numbered row by row from the lower left, so vertex 11 lies directly above
    // vertex 0 and these six indices cover the first cell.
    EXPECT_EQ((std::vector<int>(mesh->triangles.begin(), mesh->triangles.begin() + 6)),
              (std::vector<int>{0, 11, 12, 0, 12, 1}));
    EXPECT_EQ(mesh->uv[43], (engine::Vector2{1, 1}));
    EXPECT_EQ(icon->GetComponent<engine::MeshFilter>()->sharedMesh.get(), mesh);
    const auto* drawing = icon->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->sortingOrder, 7);
    EXPECT_EQ(drawing->sortingLayerID, 1);
    EXPECT_EQ(icon->SortingOrder(), 7);
    EXPECT_EQ(icon->SortingLayerID(), 1);
    EXPECT_EQ(const_cast<engine::MeshRenderer*>(drawing)->material()->mainTexture, texture);
    EXPECT_EQ(const_cast<engine::MeshRenderer*>(drawing)->material()->shaderName, "icons");
    EXPECT_FLOAT_EQ(icon->Width(), 2.f);
    EXPECT_FLOAT_EQ(icon->Height(), 1.f);
}

TEST_F(IconSpriteDeformerMeshTest, PartsFartherFromTheReelCentreShrink) {
    struct Case {
        float y;          // icon height above the reel centre
        float widthKept;  // of the lower-left corner's offsets
        float heightKept;
    };
    // The corner lies half a unit below the icon's centre, so at y = 5 it is 4.5 above the reel's
    // centre. The values fit a loss per unit of 0.02 in width and 0.03 in height: 1 - 0.09 = 0.91
    // and 1 - 0.135 = 0.865. At y = 20 the losses stop at 0.2 and 0.3, and at y = 0.5 the corner
    // is level with the centre and loses nothing.
    for (const Case& c : {Case{5.f, 0.91f, 0.865f}, Case{20.f, 0.8f, 0.7f}, Case{0.5f, 1.f, 1.f}}) {
        engine::Engine::Reset();
        IconSpriteDeformerMesh* icon = Icon(c.y);
        Frames(1);
        const Vector3 corner = icon->GridMesh()->vertices[0];  // base (-1, -0.5)
        EXPECT_NEAR(corner.x, -1.f * c.widthKept, 1e-4f) << c.y;
        EXPECT_NEAR(corner.y, -0.5f * c.heightKept, 1e-4f) << c.y;
        // The tolerance is wider than for the corner because the top edge lies farther out than
        // the bottom one and shrinks a little more.
        EXPECT_NEAR(icon->GridMesh()->bounds().extents.y, 0.5f * c.heightKept, 0.02f) << c.y;
    }
}

TEST_F(IconSpriteDeformerMeshTest, WithoutAReelOrASpriteTheSpriteStays) {
    IconSpriteDeformerMesh* noReel = Icon(0.f, false, true);
    EXPECT_FALSE(noReel->MeshMade());
    EXPECT_NE(noReel->GetComponent<engine::SpriteRenderer>(), nullptr);
    IconSpriteDeformerMesh* noSprite = Icon(0.f, true, false);
    EXPECT_FALSE(noSprite->MeshMade());
    EXPECT_NE(noSprite->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(noSprite->GridMesh(), nullptr);
}

}  // namespace
