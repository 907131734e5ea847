#pragma once
// The celebration of a won jackpot, on the root of the jackpot's win effect (which the jackpot
// places as its child): the jackpot's lamps run the chase, its coin fountains jump one after another
// (0.5 s apart, then 2 s of rest) with a coin sound 0.2 s after each jump, its win sprites show and
// its title and amount texts pulse once a second. When the effect is destroyed everything stops,
// the lamps go dark, the sprites hide and the texts get their colours back. Outside a jackpot it
// does nothing.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "foundation/effects/ColorFlasher.h"

class CoinProcAnim;
class JackPot;
class LampsController;

namespace engine {
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace engine

class JackPotWin : public engine::Behaviour {
    ENGINE_COMPONENT(JackPotWin, engine::Behaviour)
public:
    static constexpr float kCoinSoundDelay = 0.2f;
    static constexpr float kJumpInterval = 0.5f;
    static constexpr float kRoundRest = 2.f;
    static constexpr float kTextPulsePeriod = 1.f;

    std::shared_ptr<engine::AudioClip> coinsClip;
    ENGINE_FIELDS(coinsClip)

    // What the celebration animates, as the jackpot provides it.
    struct Parts {
        std::vector<engine::Ref<LampsController>> lamps;
        std::vector<engine::Ref<CoinProcAnim>> coinsFountains;
        std::vector<engine::Ref<engine::SpriteRenderer>> winRenderers;
        std::vector<engine::TextMesh*> textMeshes;  // title and amount
        std::vector<engine::Text*> texts;           // title and amount
    };

    // The jackpot's parts (empty without a jackpot).
    static Parts PartsOf(const JackPot* jackPot);
    // Starts the celebration over these parts; the component's start does it with its jackpot's
    // unless one runs already.
    void Celebrate(Parts parts);
    bool IsCelebrating() const { return celebrating_; }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CoinsRoutine();

    engine::Ref<JackPot> jackPot_;
    Parts parts_;
    std::optional<ColorFlasher> flasher_;
    bool celebrating_ = false;
};
