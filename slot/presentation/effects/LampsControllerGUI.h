#pragma once
// The interface version of the cabinet lamps: the same flash routine over glow images made at start
// under every lamp image among its children.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/effects/LampsBase.h"

namespace engine {
class Image;
}

namespace VantorFW {

class LampsControllerGUI : public LampsBase {
    ENGINE_COMPONENT(LampsControllerGUI, LampsBase)
public:
    // Appended to each lamp's name for its glow object.
    static constexpr std::string_view kGlowSuffix = "_lampOn";

    std::shared_ptr<engine::Sprite> lampOn;
    ENGINE_FIELDS(lampOn)

    const std::vector<engine::Ref<engine::Image>>& Glows() const { return glows_; }

    void Start() override;

protected:
    int GlowCount() const override { return static_cast<int>(glows_.size()); }
    bool GlowExists(int index) const override { return Glow(index) != nullptr; }
    bool GlowLit(int index) const override;
    void SetGlow(int index, float alpha, bool active) override;
    void SetGlowAlpha(int index, float alpha) override;

private:
    engine::Image* Glow(int index) const;

    std::vector<engine::Ref<engine::Image>> glows_;
};

}  // namespace VantorFW
