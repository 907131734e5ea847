#pragma once
// A UI text label laid out with the installed text metric (a fixed one by default, so sizes and
// vertices are deterministic in tests).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// One laid-out line: index of its first character in characters(), top edge (local y), height.
struct UILineInfo {
    int startCharIdx = 0;
    float topY = 0.f;
    float height = 0.f;
};

// Text. Defaults: empty text, dark grey (50, 50, 50), font size 14, normal style, upper left,
// line spacing 1, rich text on, wrap horizontally, truncate vertically, no best fit (10..40).
//
// Metric: every character is as wide as TextMetrics says (by default 0.5 x its font size) and
// its font size tall; a line is font size x lineSpacing high. Rich-text tags <b> <i> <size=n> <color=#rrggbb[aa]|name> and
// their closing tags are not drawn (size and colour apply to the characters inside).
// Vertices: six per displayed character (tags removed) in character order; spaces and line
// breaks get empty quads (all six at one point) so character i owns vertices 6i..6i+5.
// Lines cut off by vertical truncation produce no vertices.
class Text : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Text, Graphic)
public:
    Text();

    std::shared_ptr<Font> font;  // null: the default face
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.f;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    // Told when the font's glyph texture was rebuilt (or the font replaced): draw again.
    void FontTextureChanged() { SetAllDirty(); }

    // Width of a character of font size size under the fixed metric, and the height of a line.
    static float CharacterWidth(float size) { return size * FixedTextMetrics::kWidthPerSize; }
    float lineHeight() const { return static_cast<float>(fontSize) * lineSpacing; }
    // Size actually used: fontSize, or the best fit within the rectangle when enabled.
    int fontSizeUsed();

    // Layout of the current text in the current rectangle (rebuilt when anything changed).
    const std::vector<char32_t>& characters();
    const std::vector<UILineInfo>& lines();
    // Displayed characters (tags removed) as UTF-8.
    std::string displayedText();
    // Characters on the lines that fit: the first this many of characters() own the vertices.
    int visibleCharacterCount();

    // Widest line without wrapping; height of all lines wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.f; }
    float minHeight() const override { return 0.f; }

    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
        SetAllDirty();
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }

protected:
    void PopulateMesh(std::vector<UIVertex>& out) override;

private:
    template <class Self, class EngineVisitor>
    static void VisitOwnFields(Self& self, EngineVisitor& engineVisitor) {
        engineVisitor("text", self.text_);
        engineVisitor("font", self.font);
        engineVisitor("fontSize", self.fontSize);
        engineVisitor("fontStyle", self.fontStyle);
        engineVisitor("alignment", self.alignment);
        engineVisitor("lineSpacing", self.lineSpacing);
        engineVisitor("supportRichText", self.supportRichText);
        engineVisitor("horizontalOverflow", self.horizontalOverflow);
        engineVisitor("verticalOverflow", self.verticalOverflow);
        engineVisitor("resizeTextForBestFit", self.resizeTextForBestFit);
        engineVisitor("resizeTextMinSize", self.resizeTextMinSize);
        engineVisitor("resizeTextMaxSize", self.resizeTextMaxSize);
    }

    struct Glyph {
        char32_t code = 0;
        float size = 0.f;  // font size of this character
        Color32 color;
        bool drawn = false;  // false for white space and line breaks
    };
    // Parses text_ into glyphs_ (tags removed) when the text, rich-text flag, size or colour
    // changed; true when it did.
    bool Parse();
    // Breaks glyphs_ into lines at wrapWidth (negative: only at line breaks) with the font sizes
    // scaled by sizeScale; fills the first glyph and the width of each line.
    void BreakLines(float wrapWidth, float sizeScale, std::vector<int>& starts, std::vector<float>& widths) const;
    // Lays the glyphs out in the current rectangle when anything changed.
    void Layout();
    Rect CurrentRect() const;

    std::string text_;
    std::vector<Glyph> glyphs_;
    std::vector<char32_t> characters_;
    std::vector<UILineInfo> lines_;
    std::vector<Vector2> glyphMin_;  // lower-left corner of each glyph quad
    std::vector<Vector2> glyphMax_;
    std::vector<float> sizeStack_;
    std::vector<Color32> colorStack_;
    std::vector<int> lineStarts_;
    std::vector<float> lineWidths_;
    int visibleGlyphs_ = 0;  // glyphs on the lines that fit
    int usedSize_ = 14;
    // What the parse and the layout were made from.
    std::string parsedText_;
    bool parsedRich_ = true;
    int parsedSize_ = -1;
    Color parsedColor_{};
    bool parsed_ = false;
    struct LayoutInputs {
        Rect rect;
        float lineSpacing = 0.f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        friend bool operator==(const LayoutInputs&, const LayoutInputs&) = default;
    };
    LayoutInputs laid_;
    bool laidOut_ = false;
    mutable std::vector<int> scratchStarts_;
    mutable std::vector<float> scratchWidths_;
};

}  // namespace engine
