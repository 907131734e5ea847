#include "shell/panels/RotaryCell.h"

#include <algorithm>

#include "engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(RotaryCell)

namespace {
void Show(const std::vector<engine::Ref<engine::Transform>>& effects, std::size_t count, bool isShow) {
    // A shorter select list than the turn list is a template fault: show what there is.
    count = std::min(count, effects.size());
    for (std::size_t i = 0; i < count; ++i)
        if (engine::Transform* effect = effects[i].Get()) effect->gameObject()->SetActive(isShow);
}
}  // namespace

void RotaryCell::ShowEff(EffType efftype, bool isShow) {
    if (efftype == EffType::turn || efftype == EffType::all) Show(turnEff, turnEff.size(), isShow);
    if (efftype == EffType::select || efftype == EffType::all) Show(seletEff, turnEff.size(), isShow);
}
