#pragma once
// A UI text of the reward layer that follows the market when it starts: the Thai font for Thai
// players, and the text of its key when it has one (an empty key keeps the authored text).
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"

class LocalizedFontText : public engine::Behaviour {
    ENGINE_COMPONENT(LocalizedFontText, engine::Behaviour)
public:
    std::string id;
    // The text to localise; its own object's text when not set.
    engine::Ref<engine::Text> text;
    ENGINE_FIELDS(id, text)

    void Start() override;
};
