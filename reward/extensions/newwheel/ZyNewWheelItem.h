#pragma once
// One sector of the new lucky wheel: a radial slice of the disc with its icon and prize text.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/extensions/newwheel/ZyNewWheelModel.h"

class ZyNewWheelItem : public engine::Behaviour {
    ENGINE_COMPONENT(ZyNewWheelItem, engine::Behaviour)
public:
    static constexpr std::string_view kRewardColor = "FFD54AFF";
    static constexpr std::string_view kXColor = "7B2CBFFF";  // even sectors
    static constexpr std::string_view kYColor = "3C096CFF";  // odd sectors
    static constexpr std::string_view kAwardPrefix = "x";
    static constexpr std::string_view kAwardSuffix = "";
    // Below this span (degrees) the icon and text shrink with the sector.
    static constexpr float kFullSizeAngle = 60.f;

    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Transform> containerTrans;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> awardText;
    std::vector<std::shared_ptr<engine::Sprite>> icons;  // by prize type, from 1
    ENGINE_FIELDS(bgImage, containerTrans, iconImage, awardText, icons)

    int index = 0;
    ZyNewWheelInfo data;

    // angle: the sector's span in degrees.
    void Layout(float angle, int index, const ZyNewWheelInfo& itemInfo);
    void ResetColor();
    void AwardEffect();
    // The sector's own colour: yColor odd, xColor even.
    engine::Color OwnColor() const;
    // The prize text: prefix, rate x 100 with at most two decimals, suffix.
    static std::string AwardText(double rate);
};
