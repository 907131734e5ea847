#pragma once
// One prize sector of the fortune wheel: its coins, its big-win flag and its label (the text mesh
// on the same object), which shows the prize in the player's currency. When the sector wins it
// spawns its hit effects at the wheel and raises hitEvent.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace VantorFW {

class Sector : public engine::Behaviour {
    ENGINE_COMPONENT(Sector, engine::Behaviour)
public:
    // Amounts from here on show in the short form (K, M, B); smaller ones with kTextFormat.
    static constexpr float kShortFormFrom = 1000.f;
    static constexpr std::string_view kTextFormat = "F2";

    int coins = 0;  // at least 0
    bool bigWin = false;
    // Spawned at the hit position when the sector wins; each lives hitEffectLife seconds.
    std::vector<engine::Ref<engine::GameObject>> hitTemplates;
    float hitEffectLife = 3.f;
    std::shared_ptr<engine::AudioClip> hitSound;
    ENGINE_FIELDS(coins, bigWin, hitTemplates, hitEffectLife, hitSound)

    engine::UiEvent<> hitEvent;

    int Coins() const { return coins; }
    // Bounded to at least 0; refreshes the label.
    void SetCoins(int value);
    bool BigWin() const { return bigWin; }
    // The label, or null when the sector has none.
    engine::TextMesh* Text();

    // Spawns the hit effects at position (world) and raises hitEvent.
    void PlayHit(engine::Vector3 position);

    void Start() override;

private:
    void RefreshText();

    engine::Ref<engine::TextMesh> text_;
    bool textLooked_ = false;
};

}  // namespace VantorFW
