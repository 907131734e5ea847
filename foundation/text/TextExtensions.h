/*
 * One overload goes through the SetText method of a ui Text, the other assigns the text field of a
 * TextMesh.
 */
#pragma once
// Null-safe text setters.
#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"

class TextExtensions {
public:
    static void SetText(engine::Text* text, std::string_view textString) {
        if (text) text->SetText(std::string(textString));
    }
    static void SetText(engine::TextMesh* text, std::string_view textString) {
        if (text) text->text = std::string(textString);
    }
};
