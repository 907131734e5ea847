/*
 * Keeps the enabled canvases, scalers and layouts in one static state and updates them in a fixed
 * order: scalers set factors, root canvases take their size, then layouts work on the resulting
 * rects. The first registration hooks PerformUpdate to the end of each frame. Collect fills a
 * shared batch that RunLayouts sorts and walks, and the updating flag keeps a second update from
 * starting meanwhile. The lists hold plain pointers they do not own, so a component must
 * unregister before its memory goes.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One layout to run in a pass; depth, kind and order together form its sort key.
struct LayoutEntry {
    int depth = 0;
    int kind = 0;   // fitters (0) before groups (1) on the same object
    int order = 0;  // registration order, so equal entries keep a fixed order
    Component* component = nullptr;
};

struct RegistryState {
    std::vector<Canvas*> canvases;
    std::vector<CanvasScaler*> scalers;
    std::vector<Component*> layouts;
    std::vector<LayoutEntry> batch;  // reused every frame
    bool hooked = false;
    bool updating = false;
};

// Built on first use, so the lists exist whenever the first component registers.
RegistryState& S() {
    static RegistryState s;
    return s;
}

void Hook() {
    auto& s = S();
    // The flag is not reset, so one hook serves the whole run however often the lists empty and
    // refill.
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddHook(FramePhase::EndOfFrame, [] { CanvasUpdateRegistry::PerformUpdate(); });
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    Hook();
    // Registering twice leaves one entry, so a component does not run twice in a pass.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Counts the ancestors: 0 for a top-level transform, 2 for its grandchild. The argument must not
// be null.
int Depth(const Transform* t) {
    int depth = 0;
    for (t = t->parent(); t; t = t->parent()) ++depth;
    return depth;
}

bool Usable(const Component* c) {
    if (!c || c->IsDestroyed()) return false;
    const Behaviour* b = const_cast<Component*>(c)->AsBehaviour();
    // A component that is not a Behaviour has no enabled state to test, so being alive is enough.
    return !b || b->isActiveAndEnabled();
}

// Sizes children first, placements parents first; widths before heights (heights may depend on
// widths, as wrapped text does).
void RunLayouts(std::vector<LayoutEntry>& batch) {
    // std::sort rather than stable_sort: the latter takes a heap buffer every frame.
    std::sort(batch.begin(), batch.end(), [](const LayoutEntry& a, const LayoutEntry& b) {
        // Parents sort to the front, so forward passes place them before their children and
        // reverse passes measure children first. On one object a fitter is therefore placed before
        // a group.
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.kind != b.kind ? a.kind < b.kind : a.order < b.order;
    });
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
        if (!Usable(it->component)) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(it->component)) e->CalculateLayoutInputHorizontal();
    }
    for (LayoutEntry& entry : batch) {
        if (!Usable(entry.component)) continue;
        if (auto* c = dynamic_cast<ILayoutController*>(entry.component)) c->SetLayoutHorizontal();
    }
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
        if (!Usable(it->component)) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(it->component)) e->CalculateLayoutInputVertical();
    }
    for (LayoutEntry& entry : batch) {
        if (!Usable(entry.component)) continue;
        if (auto* c = dynamic_cast<ILayoutController*>(entry.component)) c->SetLayoutVertical();
    }
}

void Collect(const RectTransform* root) {
    auto& s = S();
    s.batch.clear();
    for (std::size_t i = 0; i < s.layouts.size(); ++i) {
        Component* c = s.layouts[i];
        if (!Usable(c)) continue;
        const Transform* t = c->transform();
        if (root && !t->IsChildOf(root)) continue;
        // The list index makes each key distinct, so the unstable sort has just one possible
        // result.
        s.batch.push_back({Depth(t), dynamic_cast<LayoutGroup*>(c) ? 1 : 0, static_cast<int>(i), c});
    }
}

}  // namespace

void CanvasUpdateRegistry::AddCanvas(Canvas* canvas) { AddOnce(S().canvases, canvas); }
void CanvasUpdateRegistry::RemoveCanvas(Canvas* canvas) { std::erase(S().canvases, canvas); }
void CanvasUpdateRegistry::AddScaler(CanvasScaler* scaler) { AddOnce(S().scalers, scaler); }
void CanvasUpdateRegistry::RemoveScaler(CanvasScaler* scaler) { std::erase(S().scalers, scaler); }
void CanvasUpdateRegistry::AddLayout(Component* controller) { AddOnce(S().layouts, controller); }
void CanvasUpdateRegistry::RemoveLayout(Component* controller) { std::erase(S().layouts, controller); }

void CanvasUpdateRegistry::PerformUpdate() {
    auto& s = S();
    if (s.updating) return;  // a layout callback asking for the update it is part of
    s.updating = true;
    // Index loops: nothing here runs user code, but a list may still shrink under a destroy.
    for (std::size_t i = 0; i < s.scalers.size(); ++i) {
        if (Usable(s.scalers[i])) s.scalers[i]->Handle();
    }
    for (std::size_t i = 0; i < s.canvases.size(); ++i) {
        if (Usable(s.canvases[i])) s.canvases[i]->UpdateRootPlacement();
    }
    Collect(nullptr);
    RunLayouts(s.batch);
    // Drops the pointers but keeps the capacity for the next frame.
    s.batch.clear();
    s.updating = false;
}

void CanvasUpdateRegistry::RebuildLayouts(const RectTransform* root) {
    auto& s = S();
    // A rebuild asked for from within a layout callback is ignored: refilling the batch while
    // RunLayouts walks it would invalidate its iterators.
    if (!root || s.updating) return;
    s.updating = true;
    Collect(root);
    RunLayouts(s.batch);
    s.batch.clear();
    s.updating = false;
}

// Returns null when the component has no object; an existing RectTransform is returned untouched.
RectTransform* EnsureRectTransform(Component& component) {
    GameObject* go = component.gameObject();
    if (!go) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) return rt;
    return go->AddComponent<RectTransform>();
}

}  // namespace engine
