#pragma once
// Remembers the colours of a set of text meshes, UI texts, sprites and images, makes them pulse
// on an endless tween of the owner object, and puts the colours back. Cancel stops every tween of
// the owner (so the owner should be an object whose other tweens may stop with it). Elements
// destroyed meanwhile are skipped. A flasher that goes away stops its own pulse.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace engine

class ColorFlasher {
public:
    // Colour of an element from its recorded colour and the pulse factor (0..1).
    using ColorRule = std::function<engine::Color(engine::Color recorded, float factor)>;

    // Records the current colours of the live elements; an empty list is none. An element listed
    // twice is recorded once. period: seconds of one pulse.
    ColorFlasher(engine::GameObject* owner, const std::vector<engine::TextMesh*>& textMeshes,
                 const std::vector<engine::Text*>& texts, const std::vector<engine::SpriteRenderer*>& sprites,
                 const std::vector<engine::Image*>& images, float period);
    ~ColorFlasher();
    ColorFlasher(ColorFlasher&&) noexcept = default;
    ColorFlasher& operator=(ColorFlasher&& other) noexcept;
    ColorFlasher(const ColorFlasher&) = delete;
    ColorFlasher& operator=(const ColorFlasher&) = delete;

    // Stops the pulse (every tween of the owner, no completions) and restores every recorded colour.
    void Cancel();
    // Pulses the alpha of every element forever: full, to zero at half the period, back to full.
    void FlashingAlpha();
    // Pulses with a caller-given colour rule.
    void Flashing(ColorRule getColor);

    // Pulse factor at tween value x (radians): 1 at 0 and 2 pi, 0 at pi.
    static float Factor(float x);

    bool hasTextMeshes() const { return state_ && !state_->textMeshColors.empty(); }
    bool hasTexts() const { return state_ && !state_->textColors.empty(); }
    bool hasSprites() const { return state_ && !state_->spriteColors.empty(); }
    bool hasImages() const { return state_ && !state_->imageColors.empty(); }
    float period() const { return state_ ? state_->period : 0.f; }

private:
    template <class T>
    using ColorMap = std::vector<std::pair<engine::Ref<T>, engine::Color>>;
    struct State {
        ColorMap<engine::TextMesh> textMeshColors;
        ColorMap<engine::Text> textColors;
        ColorMap<engine::SpriteRenderer> spriteColors;
        ColorMap<engine::Image> imageColors;
        engine::Ref<engine::GameObject> owner;
        float period = 0.f;
        int tweenId = 0;
        void Apply(float factor, const ColorRule& rule) const;
    };
    void StopOwnPulse();

    std::shared_ptr<State> state_;
};
