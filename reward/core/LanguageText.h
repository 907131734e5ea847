#pragma once
// Sets the UI text of its own scene object from a key of the reward layer's language table, once,
// when it starts.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"

class LanguageText : public engine::Behaviour {
    ENGINE_COMPONENT(LanguageText, engine::Behaviour)
public:
    std::string LanguageKey;
    ENGINE_FIELDS(LanguageKey)

    void Start() override;

private:
    engine::Ref<engine::Text> text_;
};
