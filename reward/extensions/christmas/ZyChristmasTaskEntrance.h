#pragma once
// The tree event's button on the main screen: shown while the event is on; it glows with a badge
// while shakes are waiting, until the player opens the event.
#include <string_view>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/world/Animation.h"

class ZyChristmasTaskEntrance : public engine::Behaviour {
    ENGINE_COMPONENT(ZyChristmasTaskEntrance, engine::Behaviour)
public:
    static constexpr std::string_view kShowEvent = "tree_icon_show";
    static constexpr std::string_view kClickEvent = "tree_icon_click";

    engine::Ref<engine::Animation> light;
    engine::Ref<engine::GameObject> tips;
    ENGINE_FIELDS(light, tips)

    bool showTips = true;

    void FlushUI();
    void UpdateShakeTime(int times);
    void OnClick();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckTips();
    engine::EventToken shakeToken = 0;
};
