#pragma once
// Draws the UI and world trees of every loaded scene onto an SDL renderer whose output is the
// engine's Screen size. Root canvases draw by sorting layer and order (overlays over everything
// else, which draws through the main camera with world renderers, far before near), and graphics
// within a canvas in hierarchy order. Masks clip their children to their rectangle on screen.
#include <cstddef>
#include <memory>
#include <vector>

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include "engine/Math.h"
#include "engine/display/TextureCache.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class Graphic;
class Image;
class LineRenderer;
class MeshRenderer;
class RawImage;
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace engine

namespace engine::display {

class FontLibrary;

// A vertex in its owner's local space, before projection; uv runs 0..1 with y up.
struct LocalVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

class SceneDrawer {
public:
    // What shows where nothing is drawn.
    static constexpr Color32 kBackground{18, 14, 38, 255};
    // World units per font unit of a text mesh at character size 1, and its size when it names none.
    static constexpr float kTextMeshUnitsPerFontUnit = 0.1f;
    static constexpr int kTextMeshDefaultFontSize = 13;

    SceneDrawer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);

    // Clears to the background and draws everything that is active now.
    void Draw();
    // What the last Draw drew: items (graphics and renderers) and the triangles sent.
    std::size_t lastItemCount() const { return items_.size(); }
    std::size_t lastTriangleCount() const { return triangles_; }

private:
    enum class Kind { Graphic, Sprite, Line, Mesh, TextMesh };
    struct Clip {
        bool on = false;
        SDL_Rect rect{};
    };
    struct Item {
        int overlay = 0;
        int layer = 0;
        int order = 0;
        float depth = 0.f;  // distance in front of the camera; farther draws first
        int sequence = 0;   // hierarchy order
        Kind kind = Kind::Graphic;
        Component* component = nullptr;
        const Camera* camera = nullptr;  // null: screen pixels
        Clip clip;
    };

    void Collect(GameObject* object, Clip clip);
    void AddGraphic(Graphic& graphic, const Clip& clip);
    void AddRenderer(Component& renderer, Kind kind, int layerId, int order);
    Clip ClipOf(GameObject& object, const Clip& outer) const;
    const Camera* CameraOfCanvas(const Graphic& graphic) const;

    void DrawItem(const Item& item);
    void DrawGraphic(Graphic& graphic, const Item& item);
    void DrawImage(Image& image, const Item& item, float alpha);
    void DrawRawImage(RawImage& image, const Item& item, float alpha);
    void DrawText(Text& text, const Item& item, float alpha);
    void DrawSprite(SpriteRenderer& sprite, const Item& item);
    void DrawLine(LineRenderer& line, const Item& item);
    void DrawMesh(MeshRenderer& mesh, const Item& item);
    void DrawTextMesh(TextMesh& text, const Item& item);

    // Screen pixel (y down) of a world point as the item is seen.
    SDL_FPoint Project(const Item& item, Vector3 world) const;
    // Adds triangles of local corners (three per triangle) under a transform.
    void AddTriangles(const Item& item, const Component& owner, const std::vector<LocalVertex>& corners,
                      SDL_Texture* texture);
    // A glyph over the quad whose top-left, top-right and bottom-left corners are on screen.
    void AddGlyph(const Item& item, SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint bl, char32_t code, FontStyle style,
                  Color32 color);
    // A quad of screen corners a, b, c, d in order around it, as four triangles.
    void AddQuadFan(SDL_Texture* texture, const Clip& clip, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                    const SDL_Vertex& d);
    void AddScreenTriangle(SDL_Texture* texture, const Clip& clip, const SDL_Vertex& a, const SDL_Vertex& b,
                           const SDL_Vertex& c);
    // Copies a rectangle of one colour whose edges run along the screen's axes straight onto the
    // screen (much faster than two triangles in the software renderer); false when it is turned.
    bool CopyIfUpright(SDL_Texture* texture, const Clip& clip, const SDL_Vertex& topLeft, const SDL_Vertex& topRight,
                       const SDL_Vertex& bottomLeft, const SDL_Vertex& bottomRight);
    // Sets the renderer's clip; false when the clip leaves nothing to draw.
    bool ApplyClip(const Clip& clip);
    void Flush();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    TextureCache textures_;
    const Camera* camera_ = nullptr;  // draws the world this frame
    std::vector<Item> items_;
    int sequence_ = 0;
    std::size_t triangles_ = 0;
    // The batch being gathered: triangles of one texture under one clip.
    std::vector<SDL_Vertex> batch_;
    SDL_Texture* batchTexture_ = nullptr;
    Clip batchClip_;
    Clip appliedClip_;
    std::vector<LocalVertex> corners_;
};

}  // namespace engine::display
