#pragma once
// Shows one pay-table icon: its image and id (the three count texts are set in the scene).
#include <memory>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class IconView : public engine::Behaviour {
    ENGINE_COMPONENT(IconView, engine::Behaviour)
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> iconText_3;
    engine::Ref<engine::Text> iconText_4;
    engine::Ref<engine::Text> iconText_5;
    int iconId = 0;

    ENGINE_FIELDS(iconImage, iconText_3, iconText_4, iconText_5, iconId)

    // The last three arguments are not used.
    void SetIcon(std::shared_ptr<engine::Sprite> sprite, int id, int pay3 = 0, int pay4 = 0, int pay5 = 0);
};
