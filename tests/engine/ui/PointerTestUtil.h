#pragma once
// Scripted pointer scenes for the event system and widget tests: an event system, a root overlay
// canvas that takes hits, images placed in screen pixels, and a journal of received events.
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace pointertest {

inline void Frame() { engine::Engine::Tick(1.f / 60.f); }
inline void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

// The screen point at the centre of the default 1080 x 1920 screen; overlay canvases at scale 1
// put canvas position (0, 0) there.
inline constexpr engine::Vector2 kCenter{540.f, 960.f};
inline engine::Vector2 At(float x, float y) { return {kCenter.x + x, kCenter.y + y}; }

inline engine::EventSystem* MakeEventSystem() {
    return engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

// A root overlay canvas with a ray caster.
inline engine::Canvas* MakeHitCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::Canvas* canvas = uitest::MakeCanvas(name);
    canvas->sortingOrder = sortingOrder;
    canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// An image of size centred at position (canvas units from the parent's centre).
inline engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 size = {100, 100},
                                engine::Vector2 position = {}) {
    return uitest::MakeCentered(name, parent, size, position)->gameObject()->AddComponent<engine::Image>();
}

// A press and a release at one point, one frame each.
inline void Click(engine::Vector2 at) {
    engine::InputFeed::PointerDown(at);
    engine::InputFeed::PointerUp(at);
    Frames(2);
}

// Presses at from, moves in steps to to (one frame each), releases there.
inline void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
    engine::InputFeed::PointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::InputFeed::PointerMove(engine::Vector2::Lerp(from, to, t));
        Frame();
    }
    engine::InputFeed::PointerUp(to);
    Frame();
}

// Records "name:Event" for every event it receives.
class Journal : public engine::Behaviour,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerClickHandler,
                public engine::IInitializePotentialDragHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler,
                public engine::IDropHandler {
public:
    std::vector<std::string>* log = nullptr;

    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData& data) override { Note("Click" + std::to_string(data.clickCount)); }
    void OnInitializePotentialDrag(engine::PointerEventData&) override { Note("InitDrag"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(engine::PointerEventData&) override { Note("Drop"); }

private:
    void Note(const std::string& what) {
        if (log) log->push_back(GetName() + ":" + what);
    }
};

// Handles only presses, releases and clicks (no drags), like a button.
class PressJournal : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }

private:
    void Note(const std::string& what) {
        if (log) log->push_back(GetName() + ":" + what);
    }
};

}  // namespace pointertest
