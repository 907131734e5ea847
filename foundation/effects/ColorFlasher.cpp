/*
 * Pulses the colours of a group of elements by recomputing them from recorded originals on every
 * tween update. The constructor records the colours, Flashing starts a cycled tween whose value
 * becomes a factor, and State::Apply passes each recorded colour through the rule and writes the
 * result. The tween callback holds the shared state only weakly, so a running tween neither keeps
 * it alive nor touches it after the flasher is gone. A flasher that was moved from has no state,
 * and its methods then do nothing.
 */
#include "foundation/effects/ColorFlasher.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

constexpr float kTwoPi = 2.f * SimpleTween::kPi;

// Skips dead elements and those already listed, so one element never gets two entries. The search
// is linear for each element, which suits short lists.
template <class T, class Colour>
void Record(const std::vector<T*>& elements, std::vector<std::pair<engine::Ref<T>, engine::Color>>& out,
            Colour colourOf) {
    for (T* element : elements) {
        if (!engine::IsAlive(element)) continue;
        const bool listed =
            std::any_of(out.begin(), out.end(), [element](const auto& e) { return e.first == element; });
        if (!listed) out.emplace_back(element, colourOf(*element));
    }
}

// The rule gets the recorded colour, not the one now shown, so repeated updates do not compound: a
// recorded alpha of 0.8 at factor 0.5 gives 0.4 every time.
template <class T, class Setter>
void ApplyTo(const std::vector<std::pair<engine::Ref<T>, engine::Color>>& map, float factor,
             const ColorFlasher::ColorRule& rule, Setter set) {
    for (const auto& [ref, recorded] : map) {
        if (T* element = ref.Get()) set(*element, rule(recorded, factor));
    }
}

engine::Color Unchanged(engine::Color recorded, float /*factor*/) { return recorded; }

engine::Color ScaledAlpha(engine::Color recorded, float factor) {
    return {recorded.r, recorded.g, recorded.b, recorded.a * factor};
}

}  // namespace

ColorFlasher::ColorFlasher(engine::GameObject* owner, const std::vector<engine::TextMesh*>& textMeshes,
                           const std::vector<engine::Text*>& texts, const std::vector<engine::SpriteRenderer*>& sprites,
                           const std::vector<engine::Image*>& images, float period)
    : state_(std::make_shared<State>()) {
    state_->owner = owner;
    state_->period = period;
    Record(textMeshes, state_->textMeshColors, [](const engine::TextMesh& e) { return e.color; });
    Record(texts, state_->textColors, [](const engine::Text& e) { return e.color; });
    Record(sprites, state_->spriteColors, [](const engine::SpriteRenderer& e) { return e.color; });
    Record(images, state_->imageColors, [](const engine::Image& e) { return e.color; });
}

// Stops the pulse but leaves the elements in whatever colour they last had; only Cancel restores
// them.
ColorFlasher::~ColorFlasher() { StopOwnPulse(); }

ColorFlasher& ColorFlasher::operator=(ColorFlasher&& other) noexcept {
    if (this != &other) {
        // Must come before the state is replaced, because the tween id needed to stop the old
        // pulse is stored in it.
        StopOwnPulse();
        state_ = std::move(other.state_);
    }
    return *this;
}

void ColorFlasher::StopOwnPulse() {
    if (state_ && state_->tweenId != 0) SimpleTween::Cancel(state_->tweenId, false);
}

void ColorFlasher::State::Apply(float factor, const ColorRule& rule) const {
    ApplyTo(textMeshColors, factor, rule, [](engine::TextMesh& e, engine::Color c) { e.color = c; });
    ApplyTo(textColors, factor, rule, [](engine::Text& e, engine::Color c) { e.color = c; });
    ApplyTo(spriteColors, factor, rule, [](engine::SpriteRenderer& e, engine::Color c) { e.color = c; });
    ApplyTo(imageColors, factor, rule, [](engine::Image& e, engine::Color c) { e.color = c; });
}

// Maps a full turn to a smooth dip: x = pi/2 gives 0.5. Both ends give 1, so the cycle repeats
// without a jump.
float ColorFlasher::Factor(float x) { return (std::cos(x) + 1.f) * 0.5f; }

void ColorFlasher::Cancel() {
    if (!state_) return;
    SimpleTween::Cancel(state_->owner.Get(), false);
    StopOwnPulse();  // also a pulse whose owner has gone
    state_->tweenId = 0;
    state_->Apply(1.f, Unchanged);
}

void ColorFlasher::FlashingAlpha() { Flashing(ScaledAlpha); }

void ColorFlasher::Flashing(ColorRule getColor) {
    if (!state_) return;
    // Stops the previous pulse and restores the colours first, so two rules never write to the
    // same elements at once.
    Cancel();
    std::weak_ptr<State> weak = state_;
    TweenHandle handle = SimpleTween::Value(state_->owner.Get(), 0.f, kTwoPi, state_->period)
                             .SetCycled()
                             .SetOnUpdate([weak, rule = std::move(getColor)](float x) {
                                 // The lock keeps the state alive for the whole update. An empty
                                 // rule is skipped, since calling an empty std::function throws.
                                 if (std::shared_ptr<State> state = weak.lock(); state && rule) {
                                     state->Apply(Factor(x), rule);
                                 }
                             });
    state_->tweenId = handle.ID();
}
