#pragma once
// The lamps of a slot machine cabinet: a glow sprite kept over every lamp sprite (on this object and
// its descendants), lit by the shared flash routine in the requested LampsFlash mode. The glows are
// made when the component starts unless lampsOn is already filled. The jackpots and the fortune
// wheel switch the mode at any time; flashing stops for good when the component is destroyed.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/effects/LampsBase.h"

namespace engine {
class SpriteRenderer;
}

class LampsController : public LampsBase {
    ENGINE_COMPONENT(LampsController, LampsBase)
public:
    // Appended to the controller's name for each glow object.
    static constexpr std::string_view kGlowSuffix = "_lampOn";

    // Glow sprite shown over a lit lamp.
    std::shared_ptr<engine::Sprite> lampOn;
    // The glows, in lamp order; built at start when empty.
    std::vector<engine::Ref<engine::SpriteRenderer>> lampsOn;
    ENGINE_FIELDS(lampOn, lampsOn)

    void Start() override;

protected:
    int GlowCount() const override { return static_cast<int>(lampsOn.size()); }
    bool GlowExists(int index) const override;
    bool GlowLit(int index) const override;
    void SetGlow(int index, float alpha, bool active) override;
    void SetGlowAlpha(int index, float alpha) override;

private:
    void BuildGlows();
    engine::SpriteRenderer* Glow(int index) const;
};
