#pragma once
// The scratch card's cover on a raw image: the finger clears a round brush of pixels along its
// stroke (curved between pointer samples) and the card completes once `rate` per cent of the cover
// is cleared, checked every kCheckSeconds. Brush pixels outside the texture are never touched.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/media/Texture.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RawImage.h"

class EraseMask : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
    ENGINE_COMPONENT(EraseMask, engine::Behaviour)
public:
    static constexpr float kCheckSeconds = 0.2f;
    static constexpr int kMaxSegments = 10;

    int brushSize = 50;  // brush radius in texture pixels
    int rate = 70;       // cleared per cent that completes the card
    float radius = 12.f;
    float distance = 1.f;
    ENGINE_FIELDS(brushSize, rate, radius, distance)

    int mWidth = 0;
    int mHeight = 0;
    float maxColorA = 0;
    float colorA = 0;
    double curFate = 0;
    bool isStartEraser = false;
    bool isEndEraser = false;
    bool isLock = false;
    bool startDraw = false;
    bool twoPoints = false;
    engine::Vector2 lastPos{};
    engine::Vector2 penultPos{};

    engine::Event<> eraserStartEvent;
    engine::Event<> eraserEndEvent;
    engine::Event<double> eraserProgressEvent;

    // A fresh cover from the picture (a copy; the picture is not changed).
    void EraseInit(const std::shared_ptr<engine::Texture>& image);
    void SetLock(bool locked) { isLock = locked; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Clears the brush around a screen point.
    void CheckPoint(engine::Vector2 screen);
    void getTransparentPercent();
    static std::vector<engine::Vector2> Beizier(engine::Vector2 start, engine::Vector2 mid, engine::Vector2 end,
                                                int segments);

    const std::vector<engine::Color32>& texture() const { return texture_; }

private:
    engine::RawImage* Image();
    engine::Routine CheckLoop();

    std::vector<engine::Color32> texture_;
    engine::RoutineHandle check_;
};
