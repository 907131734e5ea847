/*
 * Draws a frame of the loaded scenes with SDL in two passes. Draw first walks each object tree
 * through Collect, which turns drawable components into items carrying a camera, a clip and sort
 * keys. It then sorts the items and sends each to the method for its kind. Those methods build
 * corners in local space, project them to screen pixels, and end either in a plain picture copy or
 * in a batch of triangles. The batch, the clip last set on the renderer and the scratch list
 * corners_ are shared state, so a copy must flush the batch first to keep painting order.
 */
#include "engine/display/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/display/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace engine::display {
namespace {

// Radial fills are drawn as fans with a point at least every this many degrees.
constexpr float kFanStepDegrees = 6.f;
// Tiled images draw at most this many tiles (a tiny sprite over a huge rectangle).
constexpr int kMaxTiles = 4096;
// DrawLine widens a joint by at most this factor. The limit is reached when the cosine of half the
// turn is 0.5, a turn of 120 degrees; without it a sharp corner would grow a very long spike.
constexpr float kMiterLimit = 2.f;
// Screen pixels within which a rectangle's edges count as upright (it is then copied, not rasterised).
constexpr float kUprightTolerance = 0.01f;
// Where vertices without texture coordinates sample (the middle of the picture).
constexpr Vector2 kNoUv{0.5f, 0.5f};
// Entries ending in '=' match by prefix because a value follows them; the others must match the
// whole tag, so "b" does not swallow "bold".
constexpr std::array<std::string_view, 8> kRichTags{"b", "/b", "i", "/i", "color=", "/color", "size=", "/size"};

// Fades only the alpha, rounding to nearest: 255 at 0.5 gives 127.5 and so 128. The clamp keeps
// the product inside a byte.
Color32 Scaled(Color32 c, float alpha) {
    c.a = static_cast<std::uint8_t>(std::lround(math::Clamp01(alpha) * static_cast<float>(c.a)));
    return c;
}

// Multiplies while the channels are still floats, so the result is rounded to bytes once, not
// twice.
Color32 Tint(Color a, Color b) { return ToColor32({a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}); }

SDL_Color ToSdl(Color32 c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// Two triangles over a local rectangle with uvs over the uv rectangle (both y up).
void PushRect(std::vector<LocalVertex>& out, Rect r, Rect uv, Color32 color) {
    // Written as "not greater" so that NaN sizes are dropped along with zero and negative ones.
    // Only the drawn rectangle is tested: a uv rectangle may have a negative size, which is how
    // DrawSprite mirrors a picture.
    if (!(r.width > 0.f) || !(r.height > 0.f)) return;
    const LocalVertex bl{{r.xMin(), r.yMin(), 0.f}, {uv.xMin(), uv.yMin()}, color};
    const LocalVertex tl{{r.xMin(), r.yMax(), 0.f}, {uv.xMin(), uv.yMax()}, color};
    const LocalVertex tr{{r.xMax(), r.yMax(), 0.f}, {uv.xMax(), uv.yMax()}, color};
    const LocalVertex br{{r.xMax(), r.yMin(), 0.f}, {uv.xMax(), uv.yMin()}, color};
    // AddTriangles recognises a rectangle by this exact order, and DrawText reads corners 0, 1 and
    // 4 of the same layout. Changing it would send rectangles down the slower triangle path.
    out.insert(out.end(), {tl, tr, br, br, bl, tl});
}

// The part of inner inside outer (when outer clips at all); empty when they do not meet.
SDL_Rect IntersectClip(bool outerOn, const SDL_Rect& outer, const SDL_Rect& inner) {
    if (!outerOn) return inner;
    SDL_Rect out{0, 0, 0, 0};
    // The result of a missed intersection is replaced by a plain zero rectangle. The caller keeps
    // the clip switched on, and ApplyClip reads the zero size as "draw nothing" instead of "no
    // clip".
    if (SDL_IntersectRect(&outer, &inner, &out) != SDL_TRUE) return SDL_Rect{0, 0, 0, 0};
    return out;
}

// Angle helpers for radial fills: the point where a ray from pivot at angle meets the rectangle.
Vector2 OnRectEdge(Vector2 pivot, float degrees, const Rect& r) {
    // Finds the smallest distance along the ray at which it reaches a side it is heading for. In a
    // rectangle 4 wide and 2 high, a ray from the lower left at 45 degrees meets the top at t =
    // 2.83 before the right side at 5.66, giving the point (2, 2).
    const float rad = degrees * math::kDeg2Rad;
    const Vector2 d{std::cos(rad), std::sin(rad)};
    float t = 1e30f;
    // The small threshold does more than avoid a division by zero. In float the cosine of 90
    // degrees is a tiny negative number, and for a pivot on the left side that would give a
    // distance of 0 and pull the point back onto the pivot.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - pivot.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - pivot.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - pivot.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - pivot.y) / d.y);
    // With no side hit, or a pivot outside the rectangle giving a negative distance, the point
    // falls back to the pivot itself.
    if (t > 1e29f || t < 0.f) t = 0.f;
    return {pivot.x + d.x * t, pivot.y + d.y * t};
}

// Removes the tags listed in kRichTags and keeps all other text, including unknown tags and a '<'
// that is never closed. "<b>Hi</b>" becomes "Hi", while "<x>" stays as it is. The text between the
// tags keeps the base size and colour.
std::string StripRichTags(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = false;
                for (std::string_view t : kRichTags) {
                    known = known || (t.back() == '=' ? tag.starts_with(t) : tag == t);
                }
                if (known) {
                    // Stops on the '>' because the loop's own increment then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Next code point of UTF-8 text (malformed bytes read as '?').
char32_t NextCode(std::string_view s, std::size_t& i) {
    // The caller must ensure i is inside the text. At least one byte is consumed on each call, so
    // a loop over malformed text still ends.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > s.size()) return U'?';
    // Keeps only the payload bits of the lead byte: five, four or three for one, two or three
    // following bytes. For E2 82 AC the lead gives 2, the next byte makes 0x82 and the last makes
    // 0x20AC.
    char32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i]);
        // The offending byte is not consumed, so the next call reads it as a lead byte and a valid
        // character after a broken sequence is not lost.
        if ((next & 0xC0) != 0x80) return U'?';
        code = (code << 6) | (next & 0x3F);
        ++i;
    }
    return code;
}

}  // namespace

// The parameter is copied into fonts_ and only then moved into textures_. Members initialise in
// the order the class declares them, so fonts_ has to be declared before textures_. The renderer
// is kept as a raw pointer and must stay valid for as long as Draw is called.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer), fonts_(fonts), textures_(renderer, std::move(fonts)) {}

// ---- Collecting -------------------------------------------------------------------------------

const Camera* SceneDrawer::CameraOfCanvas(const Graphic& graphic) const {
    // A null result has two meanings: an overlay canvas, which needs no camera, or a canvas whose
    // camera is missing. AddGraphic tells them apart by the render mode. World canvases use
    // camera_, so Draw has to choose that before collecting.
    const Canvas* canvas = graphic.canvas();
    if (!canvas) return nullptr;
    switch (canvas->effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return canvas->rootCanvas()->worldCamera.Get();
        case RenderMode::WorldSpace:
            return camera_;
    }
    return nullptr;
}

// Returns the clip for the object's children: the outer clip unchanged if the object does not
// mask, otherwise the outer clip cut by the object's own screen rectangle. Objects without a
// RectTransform pass the outer clip through.
SceneDrawer::Clip SceneDrawer::ClipOf(GameObject& object, const Clip& outer) const {
    const RectTransform* rt = dynamic_cast<const RectTransform*>(object.transform());
    if (!rt) return outer;
    bool clips = false;
    Vector4 padding;
    const Graphic* shape = nullptr;
    for (const auto& component : object.components()) {
        if (component->IsDestroyed()) continue;
        if (const auto* mask = dynamic_cast<const Mask*>(component.get()); mask && mask->MaskEnabled()) {
            clips = true;
            // The graphic is remembered only to find out which canvas, and so which camera, the
            // mask is seen through. Its picture does not shape the clip.
            shape = mask->graphic();
        } else if (const auto* rect = dynamic_cast<const RectMask2D*>(component.get());
                   rect && rect->isActiveAndEnabled()) {
            clips = true;
            padding = rect->padding;
            if (!shape) shape = object.GetComponent<Graphic>();
        }
    }
    if (!clips) return outer;
    // The mask's rectangle as seen through its canvas.
    Item view;
    if (shape) {
        view.camera = CameraOfCanvas(*shape);
    } else {
        // Without a graphic to ask, the nearest enabled canvas at or above the object decides the
        // camera, by the same three cases as CameraOfCanvas.
        for (const Transform* t = rt; t; t = t->parent()) {
            const Canvas* canvas = t->gameObject()->GetComponent<Canvas>();
            if (canvas && canvas->isActiveAndEnabled()) {
                view.camera = canvas->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay
                                  ? nullptr
                                  : (canvas->effectiveRenderMode() == RenderMode::ScreenSpaceCamera
                                         ? canvas->rootCanvas()->worldCamera.Get()
                                         : camera_);
                break;
            }
        }
    }
    const Rect r = rt->rect();
    // Padding moves the sides inwards in the order left, bottom, right, top. It stays zero unless
    // an enabled RectMask2D supplied it.
    const std::array<Vector3, 4> local{Vector3{r.xMin() + padding.x, r.yMin() + padding.y, 0.f},
                                       Vector3{r.xMin() + padding.x, r.yMax() - padding.w, 0.f},
                                       Vector3{r.xMax() - padding.z, r.yMax() - padding.w, 0.f},
                                       Vector3{r.xMax() - padding.z, r.yMin() + padding.y, 0.f}};
    // SDL clips only to upright rectangles, so a turned or tilted mask is widened to the box
    // around its four projected corners.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector3& corner : local) {
        const SDL_FPoint p = Project(view, rt->TransformPoint(corner));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Both edges are rounded and the size is taken from their difference. Rounding the width by
    // itself could move the far edge by a pixel: 10.4 to 15.6 becomes 10 to 16, a width of 6,
    // although the span of 5.2 would round to 5.
    const int x0 = static_cast<int>(std::lround(minX));
    const int y0 = static_cast<int>(std::lround(minY));
    SDL_Rect own{x0, y0, std::max(0, static_cast<int>(std::lround(maxX)) - x0),
                 std::max(0, static_cast<int>(std::lround(maxY)) - y0)};
    Clip clip;
    clip.on = true;
    clip.rect = IntersectClip(outer.on, outer.rect, own);
    return clip;
}

void SceneDrawer::AddGraphic(Graphic& graphic, const Clip& clip) {
    const Canvas* canvas = graphic.canvas();
    if (!canvas) return;  // a graphic outside every canvas is not drawn
    Item item;
    item.kind = Kind::Graphic;
    item.component = &graphic;
    // The collecting order is the last sort key, so equal items paint in hierarchy order with
    // parents before children. An item dropped further down merely leaves a gap in the numbers.
    item.sequence = sequence_++;
    item.clip = clip;
    item.layer = SortingLayer::GetLayerValueFromID(canvas->effectiveSortingLayerID());
    item.order = canvas->effectiveSortingOrder();
    const RenderMode mode = canvas->effectiveRenderMode();
    item.overlay = mode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    item.camera = CameraOfCanvas(graphic);
    if (!item.overlay && !item.camera) return;  // a world canvas with no camera to see it
    if (item.camera) {
        const Transform* view = item.camera->transform();
        // The depth is that of the root canvas and not of the graphic, so graphics of one canvas
        // tie on depth and keep their hierarchy order even where they are tilted or moved in z.
        const Vector3 at = canvas->rootCanvas()->transform()->position();
        item.depth = Vector3::Dot(at - view->position(), view->rotation() * Vector3::forward());
    }
    items_.push_back(item);
}

void SceneDrawer::AddRenderer(Component& renderer, Kind kind, int layerId, int order) {
    // World renderers need a camera; without one only overlay canvases, and camera canvases that
    // name their own, can still appear.
    if (!camera_) return;
    Item item;
    item.kind = kind;
    item.component = &renderer;
    item.sequence = sequence_++;
    item.layer = SortingLayer::GetLayerValueFromID(layerId);
    item.order = order;
    item.camera = camera_;
    const Transform* view = camera_->transform();
    // Distance along the camera's viewing direction, not straight-line distance, so two objects on
    // one plane facing the camera tie wherever they stand on it. The item's clip is left at its
    // default, so canvas masks do not cut world renderers.
    item.depth = Vector3::Dot(renderer.transform()->position() - view->position(), view->rotation() * Vector3::forward());
    items_.push_back(item);
}

void SceneDrawer::Collect(GameObject* object, Clip clip) {
    // An inactive or destroyed object ends the walk for its whole subtree.
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return;
    // Looked up in a pass of its own because the MeshRenderer may come before the TextMesh in the
    // component list, and its kind depends on whether a TextMesh is present.
    const TextMesh* textMesh = nullptr;
    for (const auto& component : object->components()) {
        if (component->IsDestroyed()) continue;
        if (auto* found = dynamic_cast<TextMesh*>(component.get())) textMesh = found;
    }
    for (const auto& component : object->components()) {
        Component* c = component.get();
        if (c->IsDestroyed()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            if (!graphic->isActiveAndEnabled()) continue;
            const Mask* mask = object->GetComponent<Mask>();
            // A mask with a hidden graphic skips only the picture. ClipOf still cuts the children
            // by its rectangle.
            if (mask && mask->MaskEnabled() && mask->graphic() == graphic && !mask->showMaskGraphic) continue;
            // The object's own graphics get the clip from outside; its own mask takes effect from
            // the children on.
            AddGraphic(*graphic, clip);
        } else if (auto* renderer = dynamic_cast<Renderer*>(c)) {
            if (!renderer->isActiveAndEnabled()) continue;
            Kind kind;
            if (dynamic_cast<SpriteRenderer*>(c)) {
                kind = Kind::Sprite;
            } else if (dynamic_cast<LineRenderer*>(c)) {
                kind = Kind::Line;
            } else if (dynamic_cast<MeshRenderer*>(c)) {
                // A renderer next to a TextMesh draws the text in place of any mesh.
                kind = textMesh ? Kind::TextMesh : Kind::Mesh;
            } else {
                continue;  // particles have no picture of their own here
            }
            AddRenderer(*c, kind, renderer->sortingLayerID, renderer->sortingOrder);
        }
    }
    const Clip inner = ClipOf(*object, clip);
    // Children may be added while drawing never happens mid-walk; a copy keeps the walk simple.
    const std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) Collect(child->gameObject(), inner);
}

// ---- Drawing ----------------------------------------------------------------------------------

void SceneDrawer::Draw() {
    // Items hold raw component pointers, so the list is rebuilt on each call and nothing may
    // destroy a component between collecting and the last DrawItem.
    items_.clear();
    sequence_ = 0;
    triangles_ = 0;
    camera_ = Camera::main();
    // With no main camera the first of the known cameras stands in. This has to happen before
    // Collect, which reads camera_ for depths, clips and visibility.
    if (!camera_) {
        const auto cameras = Camera::allCameras();
        camera_ = cameras.empty() ? nullptr : cameras.front();
    }
    for (Scene* scene : SceneManager::AllScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) Collect(root, Clip{});
    }
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Items go from back to front: overlay canvases after all others, then by layer, then by
        // order, then the farther item first. Depth counts only when layer and order are equal, so
        // a distant sprite on a higher layer still covers a near one.
        if (a.overlay != b.overlay) return a.overlay < b.overlay;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });

    SDL_RenderSetClipRect(renderer_, nullptr);
    // appliedClip_ mirrors the renderer's clip so that ApplyClip can skip repeated calls. The two
    // must be reset together, or the first clip of the frame could be taken as already set.
    appliedClip_ = Clip{};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
    for (const Item& item : items_) DrawItem(item);
    // Triangles left in the batch would otherwise not reach the screen. This also has to come
    // before EndFrame, since the batch still refers to textures handed out by textures_.
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.EndFrame();
}

void SceneDrawer::DrawItem(const Item& item) {
    switch (item.kind) {
        case Kind::Graphic:
            // The static casts rely on Collect, which sets the kind only after a dynamic cast to
            // the matching type has succeeded.
            DrawGraphic(*static_cast<Graphic*>(item.component), item);
            break;
        case Kind::Sprite:
            DrawSprite(*static_cast<SpriteRenderer*>(item.component), item);
            break;
        case Kind::Line:
            DrawLine(*static_cast<LineRenderer*>(item.component), item);
            break;
        case Kind::Mesh:
            DrawMesh(*static_cast<MeshRenderer*>(item.component), item);
            break;
        case Kind::TextMesh:
            // The item carries the MeshRenderer that supplied the sort keys, so the text component
            // is looked up beside it.
            if (auto* text = item.component->GetComponent<TextMesh>()) DrawTextMesh(*text, item);
            break;
    }
}

SDL_FPoint SceneDrawer::Project(const Item& item, Vector3 world) const {
    // Engine coordinates grow upwards and SDL's grow downwards, hence the flip: on a screen 600
    // high, y = 100 lands at 500. Items without a camera belong to overlay canvases, whose world
    // coordinates are already screen pixels.
    const float height = static_cast<float>(Screen::height());
    if (!item.camera) return SDL_FPoint{world.x, height - world.y};
    const Vector3 p = item.camera->WorldToScreenPoint(world);
    return SDL_FPoint{p.x, height - p.y};
}

bool SceneDrawer::ApplyClip(const Clip& clip) {
    // False tells the caller to draw nothing. The renderer's clip is left as it was, so
    // appliedClip_ stays correct.
    if (clip.on && (clip.rect.w <= 0 || clip.rect.h <= 0)) return false;  // clipped away entirely
    if (clip.on != appliedClip_.on || (clip.on && !SDL_RectEquals(&clip.rect, &appliedClip_.rect))) {
        SDL_RenderSetClipRect(renderer_, clip.on ? &clip.rect : nullptr);
        appliedClip_ = clip;
    }
    return true;
}

void SceneDrawer::Flush() {
    // Draws the gathered triangles in one call, under the texture and clip they were gathered
    // with. A batch whose clip is empty is thrown away without being counted.
    if (batch_.empty()) return;
    if (ApplyClip(batchClip_)) {
        SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
        triangles_ += batch_.size() / 3;
    }
    batch_.clear();
}

bool SceneDrawer::CopyIfUpright(SDL_Texture* texture, const Clip& clip, const SDL_Vertex& topLeft,
                                const SDL_Vertex& topRight, const SDL_Vertex& bottomLeft, const SDL_Vertex& bottomRight) {
    // Only a rectangle whose edges run along the screen's axes can be copied: upright, upside down
    // or mirrored. (Such quads are also where the software renderer's own shortcut for rectangle
    // geometry mixes up mirrored texture coordinates.)
    const auto same = [](float a, float b) { return std::fabs(a - b) < kUprightTolerance; };
    // Opposite corners must line up on both axes, and the last two tests refuse rectangles with no
    // width or height. False means nothing was drawn and the caller has to draw the quad itself;
    // true means it is dealt with, even if nothing was visible.
    if (!same(topLeft.position.x, bottomLeft.position.x) || !same(topRight.position.x, bottomRight.position.x) ||
        !same(topLeft.position.y, topRight.position.y) || !same(bottomLeft.position.y, bottomRight.position.y) ||
        same(topLeft.position.x, topRight.position.x) || same(topLeft.position.y, bottomLeft.position.y)) {
        return false;
    }
    const bool mirroredX = topRight.position.x < topLeft.position.x;
    const bool mirroredY = bottomLeft.position.y < topLeft.position.y;
    const float x0 = std::min(topLeft.position.x, topRight.position.x);
    const float y0 = std::min(topLeft.position.y, bottomLeft.position.y);
    const SDL_FRect target{x0, y0, std::fabs(topRight.position.x - topLeft.position.x),
                           std::fabs(bottomLeft.position.y - topLeft.position.y)};
    // One colour serves the whole copy, so callers pass only quads of a single colour.
    const SDL_Color c = topLeft.color;
    // A copy goes straight to the renderer, so it would otherwise land underneath triangles that
    // belong below it.
    Flush();  // what was gathered before draws first
    if (!ApplyClip(clip)) return true;
    // The white texture stands for "no picture", so a plain fill gives the same result without any
    // sampling.
    if (texture == textures_.White()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &target);
    } else {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const float u0 = topLeft.tex_coord.x, u1 = topRight.tex_coord.x;
        const float v0 = topLeft.tex_coord.y, v1 = bottomLeft.tex_coord.y;
        // Converts the texture coordinates to whole texels. The smaller one comes first because a
        // source rectangle cannot run backwards; the direction is kept in flip instead.
        const int sx0 = static_cast<int>(std::lround(std::min(u0, u1) * static_cast<float>(w)));
        const int sx1 = static_cast<int>(std::lround(std::max(u0, u1) * static_cast<float>(w)));
        const int sy0 = static_cast<int>(std::lround(std::min(v0, v1) * static_cast<float>(h)));
        const int sy1 = static_cast<int>(std::lround(std::max(v0, v1) * static_cast<float>(h)));
        if (sx1 <= sx0 || sy1 <= sy0) return true;
        SDL_Rect source{sx0, sy0, sx1 - sx0, sy1 - sy0};
        // A mirrored picture on a mirrored quad comes out the right way round, so a flip is needed
        // only when exactly one of the two is mirrored. Each axis is decided separately.
        const int flip = ((u1 < u0) != mirroredX ? SDL_FLIP_HORIZONTAL : 0) | ((v1 < v0) != mirroredY ? SDL_FLIP_VERTICAL : 0);
        // Whole pixels on screen; a picture drawn at another size is scaled once and then copied.
        const int left = static_cast<int>(std::lround(target.x));
        const int top = static_cast<int>(std::lround(target.y));
        // The size comes from rounded edges, so two rectangles sharing an edge at 15.7 both put it
        // at 16, with neither a gap nor an overlap.
        const SDL_Rect pixels{left, top, static_cast<int>(std::lround(target.x + target.w)) - left,
                              static_cast<int>(std::lround(target.y + target.h)) - top};
        if (pixels.w <= 0 || pixels.h <= 0) return true;
        if (pixels.w != source.w || pixels.h != source.h) {
            // The scaled copy holds just the wanted part, so the source becomes its full area. If
            // there is none, the original texture is kept and SDL scales it during the copy.
            if (SDL_Texture* scaled = textures_.ScaledPart(texture, source, pixels.w, pixels.h)) {
                texture = scaled;
                source = SDL_Rect{0, 0, pixels.w, pixels.h};
            }
        }
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // An opaque picture drawn opaque covers what is below: no need to blend.
        const bool cover = c.a == 255 && textures_.IsOpaque(texture);
        if (cover) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        if (flip == 0) {
            SDL_RenderCopy(renderer_, texture, &source, &pixels);
        } else {
            SDL_RenderCopyEx(renderer_, texture, &source, &pixels, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        // Triangles tint by their vertex colours; the texture's own tint goes back to none.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        // Blending is restored because the same texture may be used next with a translucent tint
        // or in a triangle batch.
        if (cover) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    triangles_ += 2;
    return true;
}

void SceneDrawer::AddScreenTriangle(SDL_Texture* texture, const Clip& clip, const SDL_Vertex& a, const SDL_Vertex& b,
                                    const SDL_Vertex& c) {
    const bool sameClip =
        clip.on == batchClip_.on && (!clip.on || SDL_RectEquals(&clip.rect, &batchClip_.rect) == SDL_TRUE);
    // One batch has one texture and one clip. A change of either draws the old batch first, before
    // the fields below are overwritten, because Flush reads them.
    if (!batch_.empty() && (texture != batchTexture_ || !sameClip)) Flush();
    batchTexture_ = texture;
    batchClip_ = clip;
    batch_.push_back(a);
    batch_.push_back(b);
    batch_.push_back(c);
}

void SceneDrawer::AddTriangles(const Item& item, const Component& owner, const std::vector<LocalVertex>& corners,
                               SDL_Texture* texture) {
    // Untextured shapes use the white texture, so their vertex colours come out unchanged.
    if (!texture) texture = textures_.White();
    const Transform* t = owner.transform();
    auto project = [&](const LocalVertex& c) {
        // Local texture coordinates have v growing upwards while SDL samples from the top, so v is
        // turned over here: a top corner with v = 1 samples row 0.
        return SDL_Vertex{Project(item, t->TransformPoint(c.position)), ToSdl(c.color), SDL_FPoint{c.uv.x, 1.f - c.uv.y}};
    };
    std::size_t i = 0;
    // Takes six corners at a time where they form a rectangle, otherwise three. One or two corners
    // left over at the end are ignored.
    while (i + 2 < corners.size()) {
        // A rectangle of one colour as PushRect lays it out: top-left, top-right, bottom-right twice,
        // bottom-left, top-left again.
        if (i + 5 < corners.size() && corners[i + 2].position == corners[i + 3].position &&
            corners[i + 5].position == corners[i].position && corners[i].color == corners[i + 1].color &&
            corners[i].color == corners[i + 2].color && corners[i].color == corners[i + 4].color) {
            const SDL_Vertex tl = project(corners[i]), tr = project(corners[i + 1]);
            const SDL_Vertex br = project(corners[i + 2]), bl = project(corners[i + 4]);
            // The two calls take the corners in different orders: the copy wants the top pair and
            // then the bottom pair, while the fan wants them in order around the outline.
            if (!CopyIfUpright(texture, item.clip, tl, tr, bl, br)) AddQuadFan(texture, item.clip, tl, tr, br, bl);
            i += 6;
            continue;
        }
        AddScreenTriangle(texture, item.clip, project(corners[i]), project(corners[i + 1]), project(corners[i + 2]));
        i += 3;
    }
}

void SceneDrawer::DrawGraphic(Graphic& graphic, const Item& item) {
    const float alpha = CanvasGroup::EffectiveAlpha(graphic.gameObject());
    // Fully faded groups are skipped before any geometry is built; the negated test also catches
    // NaN.
    if (!(alpha > 0.f)) return;
    if (auto* image = dynamic_cast<Image*>(&graphic)) return DrawImage(*image, item, alpha);
    if (auto* raw = dynamic_cast<RawImage*>(&graphic)) return DrawRawImage(*raw, item, alpha);
    if (auto* text = dynamic_cast<Text*>(&graphic)) return DrawText(*text, item, alpha);
    corners_.clear();
    // Graphics of other types draw the vertices they generate themselves, untextured and faded by
    // the group alpha.
    for (const UIVertex& v : graphic.GetVertices()) corners_.push_back({v.position, v.uv0, Scaled(v.color, alpha)});
    AddTriangles(item, graphic, corners_, nullptr);
}

namespace {

// Shrinks one side and centres the result, so the picture fits inside. 200 by 100 at aspect 1
// becomes 100 by 100 moved right by 50; 100 by 100 at aspect 2 becomes 100 by 50 moved up by 25.
// Unusable input returns the rectangle unchanged.
Rect FitAspect(Rect r, float aspect) {
    if (!(aspect > 0.f) || !(r.width > 0.f) || !(r.height > 0.f)) return r;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// Nine slices: corners keep their size (shrunk together when the rectangle is smaller).
void PushSliced(std::vector<LocalVertex>& out, Rect r, const Sprite& sprite, float ppu, bool fillCenter, Color32 color) {
    const float w = static_cast<float>(std::max(sprite.width, 1));
    const float h = static_cast<float>(std::max(sprite.height, 1));
    // Border pixels become local units for the positions, while the texture coordinates further
    // down use the pixel values directly. A border can therefore shrink on screen and still show
    // its whole part of the picture.
    float left = sprite.border.x / ppu, bottom = sprite.border.y / ppu;
    float right = sprite.border.z / ppu, top = sprite.border.w / ppu;
    if (left + right > r.width && left + right > 0.f) {
        // Opposite borders shrink by one factor, so they meet without overlapping. Two borders of
        // 10 in a width of 15 are scaled by 0.75 to 7.5 each, which leaves nothing for the middle.
        const float s = r.width / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > r.height && bottom + top > 0.f) {
        const float s = r.height / (bottom + top);
        bottom *= s;
        top *= s;
    }
    const std::array<float, 4> xs{r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const std::array<float, 4> ys{r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const std::array<float, 4> us{0.f, sprite.border.x / w, 1.f - sprite.border.z / w, 1.f};
    const std::array<float, 4> vs{0.f, sprite.border.y / h, 1.f - sprite.border.w / h, 1.f};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Cells without width or height, such as those of a missing border, are dropped by
            // PushRect.
            PushRect(out, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                     {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
        }
    }
}

// Whole sprites side by side from the lower left; the last row and column are cut.
bool PushTiled(std::vector<LocalVertex>& out, Rect r, float tileW, float tileH, Color32 color) {
    // False means nothing was added, and DrawImage then stretches one picture over the whole
    // rectangle instead.
    if (!(tileW > 0.f) || !(tileH > 0.f)) return false;
    const float columns = std::ceil(r.width / tileW);
    const float rows = std::ceil(r.height / tileH);
    if (columns * rows > static_cast<float>(kMaxTiles)) return false;
    // The small margin stops rounding in the repeated addition from adding a sliver of a tile at
    // the far edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += tileH) {
        const float th = std::min(tileH, r.yMax() - y);
        for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tileW) {
            const float tw = std::min(tileW, r.xMax() - x);
            // A cut tile shows the matching part of the picture and is not squeezed. Tiles 100
            // wide over 250 give two whole ones and a third 50 wide with u ending at 0.5.
            PushRect(out, {x, y, tw, th}, {0.f, 0.f, tw / tileW, th / tileH}, color);
        }
    }
    return true;
}

void PushFilled(std::vector<LocalVertex>& out, Rect r, const Image& image, Color32 color) {
    const float fill = image.fillAmount;
    if (!(fill > 0.f)) return;
    const int origin = image.fillOrigin;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: {
            const float w = r.width * fill;
            const bool fromRight = origin == 1;
            // Position and texture are cut by the same fraction, so the picture is uncovered and
            // not stretched. A fill of 0.25 from the right draws the last quarter with u from 0.75
            // to 1.
            PushRect(out, {fromRight ? r.xMax() - w : r.xMin(), r.y, w, r.height},
                     {fromRight ? 1.f - fill : 0.f, 0.f, fill, 1.f}, color);
            return;
        }
        case Image::FillMethod::Vertical: {
            const float h = r.height * fill;
            const bool fromTop = origin == 1;
            PushRect(out, {r.x, fromTop ? r.yMax() - h : r.yMin(), r.width, h},
                     {0.f, fromTop ? 1.f - fill : 0.f, 1.f, fill}, color);
            return;
        }
        default:
            break;
    }
    // Radial: a fan around the pivot from the start direction through sweep x fill degrees.
    const int o = math::Clamp(origin, 0, 3);
    const Vector2 c = r.center();
    Vector2 pivot = c;
    float start = 0.f, sweep = 360.f;
    if (image.fillMethod == Image::FillMethod::Radial90) {
        sweep = 90.f;
        constexpr std::array<float, 4> starts{90.f, 0.f, -90.f, 180.f};
        const std::array<Vector2, 4> pivots{Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()},
                                            Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.yMin()}};
        start = starts[static_cast<std::size_t>(o)];
        pivot = pivots[static_cast<std::size_t>(o)];
    } else if (image.fillMethod == Image::FillMethod::Radial180) {
        sweep = 180.f;
        constexpr std::array<float, 4> starts{180.f, 90.f, 0.f, -90.f};
        const std::array<Vector2, 4> pivots{Vector2{c.x, r.yMin()}, Vector2{r.xMin(), c.y}, Vector2{c.x, r.yMax()},
                                            Vector2{r.xMax(), c.y}};
        start = starts[static_cast<std::size_t>(o)];
        pivot = pivots[static_cast<std::size_t>(o)];
    } else {
        constexpr std::array<float, 4> starts{-90.f, 180.f, 90.f, 0.f};
        start = starts[static_cast<std::size_t>(o)];
    }
    // Clockwise turns to smaller angles; counter-clockwise starts from the sweep's other end.
    const float lo = image.fillClockwise ? start - sweep * fill : start - sweep;
    const float hi = image.fillClockwise ? start : start - sweep + sweep * fill;
    std::vector<float> angles{lo, hi};
    for (float a = lo + kFanStepDegrees; a < hi; a += kFanStepDegrees) angles.push_back(a);
    // Corners inside the filled range need a ray of their own; a straight edge between the
    // neighbouring points would cut the corner off.
    for (Vector2 corner : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
                           Vector2{r.xMax(), r.yMin()}}) {
        const Vector2 d = corner - pivot;
        // A corner that is the pivot itself has no direction.
        if (d.SqrMagnitude() < 1e-8f) continue;
        // The angle is shifted by full turns into the range starting at lo, because atan2 gives
        // -180 to 180 while lo can lie below that.
        float a = std::atan2(d.y, d.x) * math::kRad2Deg;
        while (a < lo) a += 360.f;
        while (a >= lo + 360.f) a -= 360.f;
        if (a < hi) angles.push_back(a);
    }
    std::sort(angles.begin(), angles.end());
    auto uvOf = [&r](Vector2 p) { return Vector2{(p.x - r.x) / r.width, (p.y - r.y) / r.height}; };
    const LocalVertex centre{{pivot.x, pivot.y, 0.f}, uvOf(pivot), color};
    for (std::size_t k = 0; k + 1 < angles.size(); ++k) {
        // A corner often falls on a step or on an end of the range. Such pairs would give
        // triangles without area, so they are skipped.
        if (angles[k + 1] - angles[k] < 1e-4f) continue;
        const Vector2 a = OnRectEdge(pivot, angles[k], r);
        const Vector2 b = OnRectEdge(pivot, angles[k + 1], r);
        out.push_back(centre);
        out.push_back({{a.x, a.y, 0.f}, uvOf(a), color});
        out.push_back({{b.x, b.y, 0.f}, uvOf(b), color});
    }
}

}  // namespace

void SceneDrawer::DrawImage(Image& image, const Item& item, float alpha) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // The group alpha is folded into the colour here, so the steps below need only the one value.
    const Color32 color = Scaled(ToColor32(image.color), alpha);
    if (color.a == 0) return;
    const Sprite* sprite = image.sprite.get();
    SDL_Texture* texture = sprite ? textures_.Of(*sprite) : nullptr;
    const Rect whole{0.f, 0.f, 1.f, 1.f};
    const float ppu = image.pixelsPerUnit();
    // Only types that show the whole picture once keep its proportions; slicing and tiling fill
    // the rectangle by their own rules.
    if (image.preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 &&
        (image.type == Image::Type::Simple || image.type == Image::Type::Filled)) {
        r = FitAspect(r, static_cast<float>(sprite->width) / static_cast<float>(sprite->height));
    }
    // corners_ is a scratch list reused between items to save allocations. It has to be cleared
    // before building and used up by AddTriangles before another item is drawn.
    corners_.clear();
    switch (image.type) {
        case Image::Type::Sliced:
            if (image.hasBorder()) {
                // The sprite is dereferenced on the strength of hasBorder(), which therefore must
                // be true only when there is a sprite.
                PushSliced(corners_, r, *sprite, ppu, image.fillCenter, color);
            } else {
                PushRect(corners_, r, whole, color);
            }
            break;
        case Image::Type::Tiled:
            if (image.hasBorder()) {
                PushSliced(corners_, r, *sprite, ppu, image.fillCenter, color);
            } else if (!sprite || !PushTiled(corners_, r, static_cast<float>(sprite->width) / ppu,
                                             static_cast<float>(sprite->height) / ppu, color)) {
                PushRect(corners_, r, whole, color);
            }
            break;
        case Image::Type::Filled:
            PushFilled(corners_, r, image, color);
            break;
        case Image::Type::Simple:
            PushRect(corners_, r, whole, color);
            break;
    }
    AddTriangles(item, image, corners_, texture);
}

void SceneDrawer::DrawRawImage(RawImage& image, const Item& item, float alpha) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    const Color32 color = Scaled(ToColor32(image.color), alpha);
    if (color.a == 0) return;
    corners_.clear();
    // The uv rectangle goes in as it is, so it can select a part of the picture or, with a
    // negative size, mirror it.
    PushRect(corners_, rt->rect(), image.uvRect, color);
    AddTriangles(item, image, corners_, textures_.Of(image));
}

void SceneDrawer::DrawText(Text& text, const Item& item, float alpha) {
    const std::vector<UIVertex>& vertices = text.GetVertices();
    const int shown = text.visibleCharacterCount();
    const std::vector<char32_t>& codes = text.characters();
    if (shown <= 0 || vertices.empty()) return;
    const Transform* t = text.transform();
    // Each glyph takes six vertices in the order PushRect uses, so corners 0, 1 and 4 are top
    // left, top right and bottom left.
    const std::size_t quads = vertices.size() / 6;
    for (std::size_t q = 0; q < quads; ++q) {
        // There can be more quads than visible characters, and the index then starts over. With 5
        // characters shown and 10 quads, quad 7 draws character 2 again at its own place and in
        // its own colour.
        const std::size_t glyphIndex = q % static_cast<std::size_t>(shown);
        if (glyphIndex >= codes.size()) continue;
        const UIVertex& topLeft = vertices[6 * q];
        const UIVertex& topRight = vertices[6 * q + 1];
        const UIVertex& bottomLeft = vertices[6 * q + 4];
        const Color32 color = Scaled(topLeft.color, alpha);
        if (color.a == 0) continue;
        const SDL_FPoint tl = Project(item, t->TransformPoint(topLeft.position));
        const SDL_FPoint tr = Project(item, t->TransformPoint(topRight.position));
        const SDL_FPoint bl = Project(item, t->TransformPoint(bottomLeft.position));
        AddGlyph(item, tl, tr, bl, codes[glyphIndex], text.fontStyle, color);
    }
}

void SceneDrawer::AddGlyph(const Item& item, SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint bl, char32_t code,
                           FontStyle style, Color32 color) {
    // The glyph is requested at its height on screen after projection, so text stays sharp when
    // scaled. Anything under half a pixel high is skipped, as is a cell without width, which
    // includes characters that do not advance.
    const float height = std::hypot(bl.x - tl.x, bl.y - tl.y);
    if (height < 0.5f || std::hypot(tr.x - tl.x, tr.y - tl.y) < 1e-3f) return;
    const GlyphTexture& glyph = textures_.Glyph(code, style, static_cast<int>(std::lround(height)));
    if (!glyph.texture || glyph.advance <= 0 || glyph.line <= 0) return;
    // Screen steps of one glyph pixel along the quad's top and left edges.
    const float advance = static_cast<float>(glyph.advance);
    const float line = static_cast<float>(glyph.line);
    // The incoming cell spans the advance and the line height, but the glyph picture may be larger
    // or smaller than that. With a cell 20 pixels wide, an advance of 10 and a picture 12 wide,
    // one step is 2 and the quad becomes 24 wide. Using vectors keeps turned text correct.
    const SDL_FPoint across{(tr.x - tl.x) / advance, (tr.y - tl.y) / advance};
    const SDL_FPoint down{(bl.x - tl.x) / line, (bl.y - tl.y) / line};
    const float w = static_cast<float>(glyph.width);
    const float h = static_cast<float>(glyph.height);
    const SDL_Color c = ToSdl(color);
    const SDL_Vertex a{tl, c, {0.f, 0.f}};
    const SDL_Vertex b{{tl.x + across.x * w, tl.y + across.y * w}, c, {1.f, 0.f}};
    const SDL_Vertex d{{tl.x + across.x * w + down.x * h, tl.y + across.y * w + down.y * h}, c, {1.f, 1.f}};
    const SDL_Vertex e{{tl.x + down.x * h, tl.y + down.y * h}, c, {0.f, 1.f}};
    // Here d is the bottom right corner and e the bottom left, so they change places between the
    // two calls.
    if (!CopyIfUpright(glyph.texture, item.clip, a, b, e, d)) AddQuadFan(glyph.texture, item.clip, a, b, d, e);
}

void SceneDrawer::AddQuadFan(SDL_Texture* texture, const Clip& clip, const SDL_Vertex& a, const SDL_Vertex& b,
                             const SDL_Vertex& c, const SDL_Vertex& d) {
    // Four triangles around the middle: the software renderer takes two triangles that make a
    // rectangle for a picture copy and then mixes up texture coordinates that run sideways.
    auto mid = [](float p, float q, float r, float s) { return (p + q + r + s) * 0.25f; };
    // The bytes are added as ints, so the sum cannot overflow, and the added 2 rounds to nearest.
    auto midColor = [](Uint8 p, Uint8 q, Uint8 r, Uint8 s) { return static_cast<Uint8>((p + q + r + s + 2) / 4); };
    const SDL_Vertex centre{{mid(a.position.x, b.position.x, c.position.x, d.position.x),
                             mid(a.position.y, b.position.y, c.position.y, d.position.y)},
                            {midColor(a.color.r, b.color.r, c.color.r, d.color.r),
                             midColor(a.color.g, b.color.g, c.color.g, d.color.g),
                             midColor(a.color.b, b.color.b, c.color.b, d.color.b),
                             midColor(a.color.a, b.color.a, c.color.a, d.color.a)},
                            {mid(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x, d.tex_coord.x),
                             mid(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y, d.tex_coord.y)}};
    // The corners must follow one another around the outline; given crosswise, the four triangles
    // would overlap and leave part of the quad empty.
    AddScreenTriangle(texture, clip, a, b, centre);
    AddScreenTriangle(texture, clip, b, c, centre);
    AddScreenTriangle(texture, clip, c, d, centre);
    AddScreenTriangle(texture, clip, d, a, centre);
}

void SceneDrawer::DrawSprite(SpriteRenderer& renderer, const Item& item) {
    const Sprite* sprite = renderer.sprite.get();
    // The pixel density is a divisor below, so zero, negative and NaN values end here.
    if (!sprite || !(sprite->pixelsPerUnit > 0.f)) return;
    const Color tint = renderer.sharedMaterial ? renderer.sharedMaterial->color : Color::white();
    const Color32 color = Tint(renderer.color, tint);
    if (color.a == 0) return;
    const float w = static_cast<float>(sprite->width) / sprite->pixelsPerUnit;
    const float h = static_cast<float>(sprite->height) / sprite->pixelsPerUnit;
    corners_.clear();
    // The quad is centred on the object's origin: 100 pixels at 100 per unit run from -0.5 to 0.5.
    // Flipping starts the texture at 1 with size -1, so it runs from 1 to 0 while the quad stays
    // in place.
    PushRect(corners_, {-w * 0.5f, -h * 0.5f, w, h},
             {renderer.flipX ? 1.f : 0.f, renderer.flipY ? 1.f : 0.f, renderer.flipX ? -1.f : 1.f,
              renderer.flipY ? -1.f : 1.f},
             color);
    AddTriangles(item, renderer, corners_, textures_.Of(*sprite));
}

void SceneDrawer::DrawLine(LineRenderer& line, const Item& item) {
    const int n = line.positionCount();
    if (n < 2) return;
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) points.push_back(line.WorldPosition(i));
    // Closing a line of two points would only draw the same segment back again.
    const bool loop = line.loop && n > 2;
    std::vector<float> along(points.size(), 0.f);  // length fraction of each point
    float total = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += Vector3::Distance(points[i - 1], points[i]);
        along[i] = total;
    }
    if (loop) total += Vector3::Distance(points.back(), points.front());
    // Turns lengths into fractions of the whole: segments of 3 and 1 give 0, 0.75 and 1. In a loop
    // the closing segment counts too, so the last point stays below 1. Points that all coincide
    // get 0, which avoids a division by zero.
    for (float& a : along) a = total > 0.f ? a / total : 0.f;
    auto normalOf = [](Vector3 from, Vector3 to) {
        // The direction is turned a quarter to the left in the world's x and y. Depth is left out,
        // so the ribbon lies flat in that plane and does not turn towards the camera.
        const Vector2 d = Vector2{to.x - from.x, to.y - from.y}.Normalized();
        return Vector2{-d.y, d.x};
    };
    const std::size_t count = points.size();
    std::vector<SDL_Vertex> left(count), right(count);
    const Material* material = line.sharedMaterial.get();
    SDL_Texture* texture = material && material->mainTexture ? textures_.Of(*material->mainTexture) : nullptr;
    const Color tint = material ? material->color : Color::white();
    for (std::size_t i = 0; i < count; ++i) {
        const bool hasPrev = i > 0 || loop;
        const bool hasNext = i + 1 < count || loop;
        const Vector3& p = points[i];
        const Vector3& prev = points[i > 0 ? i - 1 : count - 1];
        const Vector3& next = points[i + 1 < count ? i + 1 : 0];
        // The end points of an open line have one neighbour, so they take the normal of their only
        // segment. The wrapped prev and next matter only in a loop.
        Vector2 normal = hasNext ? normalOf(p, next) : normalOf(prev, p);
        float stretch = 1.f;
        if (hasPrev && hasNext) {
            const Vector2 a = normalOf(prev, p);
            const Vector2 b = normalOf(p, next);
            // At a joint both segments share one offset along the average of their normals, so the
            // ribbon has no gap. Lengthening it by 1 / cosHalf keeps the width: a right-angle turn
            // has a cosine of 0.707 and a stretch of 1.414. When the line doubles back the normals
            // cancel, and the plain segment normal is kept.
            const Vector2 m = (a + b).Normalized();
            const float cosHalf = Vector2::Dot(m, b);
            if (m.SqrMagnitude() > 0.f && cosHalf > 1e-3f) {
                normal = m;
                stretch = std::min(1.f / cosHalf, kMiterLimit);
            }
        }
        const float t = along[i];
        const float half = math::LerpUnclamped(line.startWidth, line.endWidth, t) * line.widthMultiplier * 0.5f * stretch;
        const Vector3 offset{normal.x * half, normal.y * half, 0.f};
        const SDL_Color c = ToSdl(Tint(Color::Lerp(line.startColor, line.endColor, t), tint));
        // These coordinates go to SDL without passing through AddTriangles, so v is not turned
        // over: the left side samples the top row of the texture and the right side the bottom.
        left[i] = SDL_Vertex{Project(item, p + offset), c, {t, 0.f}};
        right[i] = SDL_Vertex{Project(item, p - offset), c, {t, 1.f}};
    }
    if (!texture) texture = textures_.White();
    const std::size_t segments = loop ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % count;
        SDL_Vertex endLeft = left[j], endRight = right[j];
        // The closing segment ends at point 0, whose u is 0. Setting it to 1 on local copies lets
        // the texture run on to its end instead of back through the whole picture.
        if (j == 0) endLeft.tex_coord.x = endRight.tex_coord.x = 1.f;
        AddQuadFan(texture, item.clip, left[i], endLeft, endRight, right[i]);
    }
}

void SceneDrawer::DrawMesh(MeshRenderer& renderer, const Item& item) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr;
    if (!mesh || mesh->triangles.size() < 3) return;
    const Material* material = renderer.sharedMaterial.get();
    SDL_Texture* texture = material && material->mainTexture ? textures_.Of(*material->mainTexture) : nullptr;
    const Color tint = material ? material->color : Color::white();
    const std::size_t vertexCount = mesh->vertices.size();
    // Texture coordinates and colours count only if there is one per vertex. This also makes the
    // vertex index valid for both lists below.
    const bool hasUv = mesh->uv.size() == vertexCount;
    const bool hasColors = mesh->colors.size() == vertexCount;
    corners_.clear();
    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            // The sign is tested before the cast, since a negative index would turn into a huge
            // unsigned number.
            const int index = mesh->triangles[i + k];
            valid = valid && index >= 0 && static_cast<std::size_t>(index) < vertexCount;
        }
        if (!valid) continue;  // a broken triangle is skipped, the rest still draws
        for (std::size_t k = 0; k < 3; ++k) {
            const auto index = static_cast<std::size_t>(mesh->triangles[i + k]);
            corners_.push_back({mesh->vertices[index], hasUv ? mesh->uv[index] : kNoUv,
                                Tint(hasColors ? mesh->colors[index] : Color::white(), tint)});
        }
    }
    AddTriangles(item, renderer, corners_, texture);
}

void SceneDrawer::DrawTextMesh(TextMesh& text, const Item& item) {
    if (!fonts_ || !fonts_->ok()) return;
    const std::string shown = text.richText ? StripRichTags(text.text) : text.text;
    if (shown.empty()) return;
    // The height of one line in local units; a font size of zero or less selects the default.
    // Advances come from the font as fractions of this height.
    const float size = static_cast<float>(text.fontSize > 0 ? text.fontSize : kTextMeshDefaultFontSize) *
                       text.characterSize * kTextMeshUnitsPerFontUnit;
    const float lineHeight = size * text.lineSpacing;
    // Lines of code points and their widths in local units.
    std::vector<std::vector<char32_t>> lines(1);
    for (std::size_t i = 0; i < shown.size();) {
        const char32_t code = NextCode(shown, i);
        if (code == U'\n') {
            lines.emplace_back();
        } else if (code != U'\r') {
            lines.back().push_back(code);
        }
    }
    std::vector<float> widths;
    float widest = 0.f;
    for (const auto& codes : lines) {
        float w = 0.f;
        for (char32_t code : codes) w += fonts_->AdvancePerLineHeight(code, FontStyle::Normal) * size;
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    // Spacing applies between lines and not after the last one: three lines of size 1 at spacing
    // 1.2 are 3.4 high.
    const float blockHeight = static_cast<float>(lines.size() - 1) * lineHeight + size;
    // The anchor moves the block as a whole. With a column value of 0.5, a block 4 wide starts at
    // -2; alignment then shifts each line inside that width.
    const float left = -widest * AnchorColumn(text.anchor);
    const float top = blockHeight * AnchorRow(text.anchor);
    const float align = text.alignment == TextAlignment::Left ? 0.f : text.alignment == TextAlignment::Center ? 0.5f : 1.f;
    const Color32 color = ToColor32(text.color);
    const Transform* t = text.transform();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        float pen = left + (widest - widths[k]) * align;
        const float lineTop = top - static_cast<float>(k) * lineHeight;
        for (char32_t code : lines[k]) {
            const float advance = fonts_->AdvancePerLineHeight(code, FontStyle::Normal) * size;
            const SDL_FPoint tl = Project(item, t->TransformPoint({pen, lineTop, 0.f}));
            const SDL_FPoint tr = Project(item, t->TransformPoint({pen + advance, lineTop, 0.f}));
            const SDL_FPoint bl = Project(item, t->TransformPoint({pen, lineTop - size, 0.f}));
            // The pen moves whether or not AddGlyph draws anything, so a character without a
            // picture still takes its space. Measuring and drawing use the same advance, which
            // keeps the lines as wide as they were aligned for.
            pen += advance;
            AddGlyph(item, tl, tr, bl, code, FontStyle::Normal, color);
        }
    }
}

}  // namespace engine::display
