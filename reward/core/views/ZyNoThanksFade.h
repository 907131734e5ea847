#pragma once
// A refusal button that fades in after a delay, so the player first sees the offer.
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Image.h"

class ZyNoThanksFade : public engine::Behaviour {
    ENGINE_COMPONENT(ZyNoThanksFade, engine::Behaviour)
public:
    static constexpr std::string_view kStartColor = "FFFFFF00";
    static constexpr std::string_view kEndColor = "FFFFFFFF";
    static constexpr float kFadeSeconds = 0.5f;

    int noThankDelayTime = 3;          // seconds
    engine::Ref<engine::Image> image;  // the one on this object when empty
    ENGINE_FIELDS(noThankDelayTime, image)

    void Start() override;
    void OnDisable() override;
};
