#pragma once
// Text drawn in the world by the object's MeshRenderer. Defaults: empty, white, font size 0 (the
// font's own), character size 1 (world units per font unit), upper-left anchor, left alignment,
// line spacing 1, rich text on.
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component {
    ENGINE_COMPONENT(TextMesh, Component)
public:
    std::string text;
    Color color = Color::white();
    std::shared_ptr<Font> font;  // null: the default face
    int fontSize = 0;
    float characterSize = 1.f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.f;
    bool richText = true;

    ENGINE_FIELDS(text, color, font, fontSize, characterSize, anchor, alignment, lineSpacing, richText)
};

}  // namespace engine
