#pragma once
// The language drop-down: lists each language's display name and switches the game's language
// when the player picks one.
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Dropdown.h"

class langSelect : public engine::Behaviour {
    ENGINE_COMPONENT(langSelect, engine::Behaviour)
public:
    static constexpr std::string_view kChangeLog = "langSelect: ";

    engine::Ref<engine::Dropdown> dropdown;  // found on the same object
    ENGINE_FIELDS(dropdown)

    void Awake() override;
    // The table column each option stands for.
    const std::vector<std::size_t>& OptionColumns() const { return optionColumns; }

private:
    void OnChanged(int option);
    std::vector<std::size_t> optionColumns;
};
