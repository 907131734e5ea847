#pragma once
// One prize cell of the running-light board: the objects lit while the highlight passes it and
// the objects lit when the board stops on it.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"

class RotaryCell : public engine::Behaviour {
    ENGINE_COMPONENT(RotaryCell, engine::Behaviour)
public:
    enum class EffType { turn = 0, select = 1, all = 2 };

    std::vector<engine::Ref<engine::Transform>> turnEff;
    // In step with turnEff and at least as long.
    std::vector<engine::Ref<engine::Transform>> seletEff;

    ENGINE_FIELDS(turnEff, seletEff)

    void ShowEff(EffType efftype, bool isShow);
    void HideAllEff() { ShowEff(EffType::all, false); }
};
