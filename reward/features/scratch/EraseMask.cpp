/*
 * Keeps its own copy of the cover's pixels, turns pointer positions into brush stamps that zero
 * their alpha, and hands the result to the raw image. EraseInit must run first, as an empty copy
 * makes CheckPoint return at once. Pointer events lead to CheckPoint, whose first hit on the cover
 * starts CheckLoop; that loop turns the running count colorA into a percentage, raises progress
 * and ends the card at `rate`.
 */
#include "reward/features/scratch/EraseMask.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/world/Camera.h"
#include "reward/core/AudioManager.h"
#include "reward/core/views/SDKResConfig.h"
#include "reward/core/views/SDKUIManager.h"

ENGINE_REGISTER_COMPONENT(EraseMask)

engine::RawImage* EraseMask::Image() { return GetComponent<engine::RawImage>(); }

void EraseMask::EraseInit(const std::shared_ptr<engine::Texture>& image) {
    // A loop left from the previous cover would go on measuring beside the one the next stroke
    // starts.
    if (check_) StopCoroutine(check_);
    check_ = {};
    if (image && image->width > 0 && image->height > 0 &&
        image->pixels.size() == static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height)) {
        mWidth = image->width;
        mHeight = image->height;
        texture_ = image->pixels;
    } else {
        mWidth = mHeight = 0;
        texture_.clear();
    }
    if (engine::RawImage* raw = Image()) {
        if (texture_.empty())
            raw->ClearTexture();
        else
            raw->SetTexture(mWidth, mHeight, texture_);
    }
    // The lock and the event subscriptions survive a new cover; only stroke and progress state
    // starts over.
    colorA = 0;
    maxColorA = static_cast<float>(texture_.size());
    curFate = 0;
    isStartEraser = isEndEraser = false;
    startDraw = twoPoints = false;
}

void EraseMask::OnPointerDown(engine::PointerEventData& eventData) {
    if (isLock || isEndEraser) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(SoundNameName(SoundName::GameScratching), 1.f);
    startDraw = true;
    penultPos = eventData.position;
    CheckPoint(eventData.position);
}

void EraseMask::OnDrag(engine::PointerEventData& eventData) {
    if (isLock || isEndEraser) return;
    const engine::Vector2 pointer = eventData.position;
    // The first drag sample after a press only records lastPos, since a curve needs a point before
    // it. With travel 40 and radius 12, floor(3.33) gives 3 segments and four points.
    if (twoPoints && (pointer - lastPos).Magnitude() > distance) {
        CheckPoint(pointer);
        const float travel = (pointer - lastPos).Magnitude();
        const int segments = std::clamp(static_cast<int>(std::floor(travel / radius)), 1, kMaxSegments);
        const std::vector<engine::Vector2> points = Beizier(penultPos, lastPos, pointer, segments);
        for (const engine::Vector2& point : points) CheckPoint(point);
        lastPos = pointer;
        // Carries the last inner curve point over as the next control point, so the stroke bends
        // on from there; a single segment has no inner point and penultPos stays.
        if (points.size() >= 3) penultPos = points[points.size() - 2];
    } else {
        twoPoints = true;
        lastPos = pointer;
    }
}

void EraseMask::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (isLock || isEndEraser) return;
    startDraw = twoPoints = false;
}

// Quadratic curve from mid to end with start as the control point, despite the parameter order.
// For 2 segments the inner point at t = 0.5 is mid/4 + start/2 + end/4.
std::vector<engine::Vector2> EraseMask::Beizier(engine::Vector2 start, engine::Vector2 mid, engine::Vector2 end,
                                                int segments) {
    std::vector<engine::Vector2> points{mid};
    for (int j = 1; j < segments; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(segments);
        points.push_back(mid * ((1 - t) * (1 - t)) + start * (2 * t * (1 - t)) + end * (t * t));
    }
    points.push_back(end);
    return points;
}

void EraseMask::CheckPoint(engine::Vector2 screen) {
    if (texture_.empty()) return;
    engine::Vector3 world{screen.x, screen.y, 0.f};
    if (engine::Camera* camera = SDKUIManager::Instance().UICamera())
        world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    const engine::Vector3 local = transform()->InverseTransformPoint(world);
    const float halfW = static_cast<float>(mWidth) / 2.f;
    const float halfH = static_cast<float>(mHeight) / 2.f;
    // Written as a negated test so that a NaN coordinate is rejected too.
    if (!(local.x > -halfW && local.x < halfW && local.y > -halfH && local.y < halfH)) return;
    const int cx = static_cast<int>(local.x);  // towards zero
    const int cy = static_cast<int>(local.y);
    const float reach = static_cast<float>(brushSize) * static_cast<float>(brushSize);
    bool changed = false;
    for (int i = cx - brushSize; i < cx + brushSize; ++i) {
        for (int k = cy - brushSize; k < cy + brushSize; ++k) {
            const float dx = static_cast<float>(i) - local.x;
            const float dy = static_cast<float>(k) - local.y;
            if (dx * dx + dy * dy > reach) continue;
            // Local coordinates have their origin at the centre: with mWidth 256, i = -128 maps to
            // column 0.
            const int px = i + mWidth / 2;
            const int py = k + mHeight / 2;
            if (px < 0 || px >= mWidth || py < 0 || py >= mHeight) continue;
            engine::Color32& pixel = texture_[static_cast<std::size_t>(py) * static_cast<std::size_t>(mWidth) +
                                              static_cast<std::size_t>(px)];
            // Overlapping stamps must not count a pixel twice, or colorA would run ahead of the
            // area cleared.
            if (pixel.a == 0) continue;
            pixel.a = 0;
            colorA += 1;
            changed = true;
        }
    }
    if (!isStartEraser) {
        isStartEraser = true;
        check_ = StartCoroutine(CheckLoop());
        eraserStartEvent.Invoke();
    }
    if (changed)
        if (engine::RawImage* raw = Image()) raw->SetTexture(mWidth, mHeight, texture_);
}

engine::Routine EraseMask::CheckLoop() {
    while (!isEndEraser) {
        getTransparentPercent();
        if (isEndEraser) break;
        co_await engine::WaitForSeconds{kCheckSeconds};
    }
}

void EraseMask::getTransparentPercent() {
    if (isEndEraser || maxColorA <= 0) return;
    // Rounded to two decimals before the comparison, so 45872 of 65536 pixels (69.995 per cent)
    // becomes 70 and completes a rate of 70.
    curFate = std::round(static_cast<double>(colorA) / static_cast<double>(maxColorA) * 100.0 * 100.0) / 100.0;
    eraserProgressEvent.Invoke(curFate);
    if (curFate >= rate) {
        // Set before hiding and notifying, so a call made from an end listener returns at the top.
        isEndEraser = true;
        gameObject()->SetActive(false);
        eraserEndEvent.Invoke();
    }
}
