/*
 * Turns a UTF-8 string with optional rich-text tags into positioned, coloured quads. Parse strips
 * the tags and decodes the rest into glyphs_, BreakLines splits those glyphs into lines for a
 * given width and scale, and Layout picks the font size, hides lines that do not fit and stores a
 * box per glyph. PopulateMesh then emits the boxes. glyphs_, characters_, glyphMin_ and glyphMax_
 * share one index, and line starts are indices into them, so Parse has to run before anything that
 * measures. Results are cached and computed on demand by the getters.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Color kDefaultTextColor{50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1.f};
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLineBreak = U'\n';
// Slack for the fit tests, so that float rounding does not wrap or hide text that fits exactly.
constexpr float kFitTolerance = 0.001f;

constexpr std::string_view kBoldOpen = "b";
constexpr std::string_view kBoldClose = "/b";
constexpr std::string_view kItalicOpen = "i";
constexpr std::string_view kItalicClose = "/i";
constexpr std::string_view kSizeOpen = "size=";
constexpr std::string_view kSizeClose = "/size";
constexpr std::string_view kColorOpen = "color=";
constexpr std::string_view kColorClose = "/color";

struct NamedColor {
    std::string_view name;
    Color32 color;
};
// The colour names rich text accepts.
constexpr std::array<NamedColor, 12> kNamedColors{{
    {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"cyan", {0, 255, 255, 255}},
    {"green", {0, 128, 0, 255}},
    {"grey", {128, 128, 128, 255}},
    {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}},
    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

// Decodes one UTF-8 sequence at i (advancing i); malformed bytes read as U+FFFD one at a time.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    // The caller must make sure that i is below s.size(). The high bits of the lead byte tell how
    // many continuation bytes follow, and its low bits start the code. For C3 A9, 0xC3 gives 3,
    // then 3 << 6 combined with 0x29 gives U+00E9.
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    // The last continuation byte sits at i + extra, so that index must exist. A sequence cut off
    // by the end of the string uses up just its lead byte here.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Skips the lead byte alone, so a valid character that follows a broken sequence is still
        // read.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

// Inverse of DecodeUtf8: the top bits go into the lead byte and six bits into each continuation
// byte, so U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decides both which glyphs are left undrawn and where a line may wrap. A no-break space is not
// listed, so it counts as part of a word.
bool IsWhite(char32_t c) { return c == U' ' || c == U'\t' || c == kLineBreak || c == U'\r'; }

// Strips one matching pair of quotes; a lone or mismatched quote stays and makes the later parse
// fail.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes #RRGGBB, #RRGGBBAA or a name from the table, matched case-sensitively. On failure out is
// left alone and the caller shows the tag as plain text.
bool ParseColor(std::string_view v, Color32& out) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return false;
        // Alpha starts at 255 and is overwritten only by the eight-digit form: #ff8000 gives 255,
        // 128, 0, 255.
        std::array<std::uint8_t, 4> channels{255, 255, 255, 255};
        for (std::size_t k = 0; k < v.size() / 2; ++k) {
            const int hi = HexDigit(v[2 * k]);
            const int lo = HexDigit(v[2 * k + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[k] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == v) {
            out = named.color;
            return true;
        }
    }
    return false;
}

bool ParseSize(std::string_view v, float& out) {
    v = Unquote(v);
    int size = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The number must use up the whole text, so "12.5" and "12px" are refused, as are zero,
    // negative and overflowing sizes.
    if (ec != std::errc{} || end != v.data() + v.size() || size <= 0) return false;
    out = static_cast<float>(size);
    return true;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Text)

Text::Text() { color = kDefaultTextColor; }

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

// Returns true when this call rebuilt glyphs_, and false when text, rich-text switch, font size
// and colour match the previous parse.
bool Text::Parse() {
    if (parsed_ && parsedRich_ == supportRichText && parsedSize_ == fontSize && parsedColor_ == color &&
        parsedText_ == text_) {
        return false;
    }
    parsed_ = true;
    parsedRich_ = supportRichText;
    parsedSize_ = fontSize;
    parsedColor_ = color;
    parsedText_ = text_;
    glyphs_.clear();
    characters_.clear();
    sizeStack_.clear();
    colorStack_.clear();
    const Color32 baseColor = ToColor32(color);
    const std::string_view s = text_;
    std::size_t i = 0;
    while (i < s.size()) {
        if (supportRichText && s[i] == '<') {
            // A '<' with no '>' after it is ordinary text.
            const std::size_t close = s.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = s.substr(i + 1, close - i - 1);
                bool consumed = true;
                float size = 0.f;
                Color32 tagColor;
                if (tag == kBoldOpen || tag == kBoldClose || tag == kItalicOpen || tag == kItalicClose) {
                    // Style changes nothing in the metric.
                } else if (tag.starts_with(kSizeOpen) && ParseSize(tag.substr(kSizeOpen.size()), size)) {
                    sizeStack_.push_back(size);
                } else if (tag == kSizeClose) {
                    // A closing tag with nothing open is still swallowed. Nested sizes return to
                    // the enclosing one: after <size=20><size=30></size> the size is 20 again.
                    if (!sizeStack_.empty()) sizeStack_.pop_back();
                } else if (tag.starts_with(kColorOpen) && ParseColor(tag.substr(kColorOpen.size()), tagColor)) {
                    colorStack_.push_back(tagColor);
                } else if (tag == kColorClose) {
                    if (!colorStack_.empty()) colorStack_.pop_back();
                } else {
                    // An unknown or badly formed tag falls through to the decoder, which emits its
                    // '<' as a glyph; the rest follows on later passes.
                    consumed = false;
                }
                if (consumed) {
                    i = close + 1;
                    continue;
                }
            }
        }
        Glyph g;
        g.code = DecodeUtf8(s, i);
        // Tag sizes are kept unscaled here; Layout multiplies them by its best-fit scale together
        // with the base size.
        g.size = sizeStack_.empty() ? static_cast<float>(fontSize) : sizeStack_.back();
        g.color = colorStack_.empty() ? baseColor : colorStack_.back();
        g.drawn = !IsWhite(g.code);
        glyphs_.push_back(g);
        characters_.push_back(g.code);
    }
    return true;
}

// Fills starts and widths in step, one entry per line, from glyphs_ as last parsed. A negative
// wrapWidth turns wrapping off, leaving only explicit line breaks. Empty text gives no lines,
// while text ending in a line break gives a final empty line whose start equals the glyph count.
void Text::BreakLines(float wrapWidth, float sizeScale, std::vector<int>& starts, std::vector<float>& widths) const {
    const TextMetrics& metrics = TextMetrics::Current();
    starts.clear();
    widths.clear();
    const int n = static_cast<int>(glyphs_.size());
    if (n == 0) return;
    int lineStart = 0;
    float lineWidth = 0.f;
    int lastSpace = -1;
    float widthThroughSpace = 0.f;  // line width up to and including the last space
    float widthBeforeSpace = 0.f;
    for (int i = 0; i < n; ++i) {
        const Glyph& g = glyphs_[static_cast<std::size_t>(i)];
        if (g.code == kLineBreak) {
            starts.push_back(lineStart);
            widths.push_back(lineWidth);
            // The break character belongs to the line it ends and adds nothing to its width.
            lineStart = i + 1;
            lineWidth = 0.f;
            lastSpace = -1;
            continue;
        }
        const float w = metrics.Advance(g.code, g.size * sizeScale, fontStyle);
        // Only drawn glyphs can force a wrap, so trailing spaces may hang past the edge. Requiring
        // i > lineStart keeps at least one glyph on each line, however narrow the rectangle. With
        // advances of 30 and a width of 130, "ab cd" overflows at d (120 + 30): the first line
        // gets width 60, and the second starts at c with 120 - 90 = 30 before d is added.
        if (wrapWidth >= 0.f && g.drawn && i > lineStart && lineWidth + w > wrapWidth + kFitTolerance) {
            starts.push_back(lineStart);
            if (lastSpace >= lineStart) {
                // Break after the last space; the word in progress moves down.
                widths.push_back(widthBeforeSpace);
                lineStart = lastSpace + 1;
                lineWidth -= widthThroughSpace;
            } else {
                // One word longer than the line: break inside it.
                widths.push_back(lineWidth);
                lineStart = i;
                lineWidth = 0.f;
            }
            lastSpace = -1;
        }
        if (!g.drawn) {
            lastSpace = i;
            // Two widths are kept: the one before the space becomes the line's width, so the space
            // does not shift alignment, and the one through it is what the moved word no longer
            // carries.
            widthBeforeSpace = lineWidth;
            widthThroughSpace = lineWidth + w;
        }
        lineWidth += w;
    }
    // The last line has no break to close it, so it is added here.
    starts.push_back(lineStart);
    widths.push_back(lineWidth);
}

Rect Text::CurrentRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Text::Layout() {
    const bool reparsed = Parse();
    LayoutInputs inputs{CurrentRect(),    lineSpacing,          alignment,         horizontalOverflow,
                        verticalOverflow, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize};
    if (laidOut_ && !reparsed && inputs == laid_) return;
    laidOut_ = true;
    laid_ = inputs;
    const Rect r = inputs.rect;
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    const float wrapWidth = wrap ? r.width : -1.f;
    // Keeps the scale divisions below from dividing by zero when fontSize is 0.
    const float baseSize = static_cast<float>(std::max(fontSize, 1));

    usedSize_ = fontSize;
    if (resizeTextForBestFit) {
        const int high = std::max(resizeTextMaxSize, resizeTextMinSize);
        const int low = std::min(resizeTextMaxSize, resizeTextMinSize);
        // The smallest size is the fallback when no size fits.
        usedSize_ = low;
        // Tries sizes from large to small and breaks lines again each time, as the line count
        // depends on the size. Three lines at size 20 and spacing 1 need 60 units and fail in a
        // height of 50; three at 16 need 48 and pass.
        for (int size = high; size >= low; --size) {
            const float scale = static_cast<float>(size) / baseSize;
            BreakLines(wrapWidth, scale, lineStarts_, lineWidths_);
            const float height = static_cast<float>(lineStarts_.size()) * static_cast<float>(size) * lineSpacing;
            float widest = 0.f;
            for (float w : lineWidths_) widest = std::max(widest, w);
            // Width is tested only without wrapping, since wrapped lines are already broken to the
            // width.
            if (height <= r.height + kFitTolerance && (wrap || widest <= r.width + kFitTolerance)) {
                usedSize_ = size;
                break;
            }
        }
    }
    const float scale = static_cast<float>(usedSize_) / baseSize;
    BreakLines(wrapWidth, scale, lineStarts_, lineWidths_);

    const float lineH = static_cast<float>(usedSize_) * lineSpacing;
    std::size_t visibleLines = lineStarts_.size();
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        visibleLines = 0;
        // Counts whole lines only: with a height of 50 and lines of 20, two are shown because a
        // third would need 60.
        while (visibleLines < lineStarts_.size() &&
               static_cast<float>(visibleLines + 1) * lineH <= r.height + kFitTolerance) {
            ++visibleLines;
        }
    }
    // Shown glyphs always form a prefix of glyphs_, so the start of the first hidden line is also
    // their count.
    visibleGlyphs_ = visibleLines < lineStarts_.size() ? lineStarts_[visibleLines] : static_cast<int>(glyphs_.size());

    const float visibleHeight = static_cast<float>(visibleLines) * lineH;
    // The free height is shared out by the row fraction, 0 placing the block at the top and 1 at
    // the bottom. With height 100, 40 used and 0.5, the text starts 30 below the top edge. When
    // lines overflow, the free height is negative and the block extends past the rectangle.
    const float top = r.yMax() - (r.height - visibleHeight) * AnchorRow(alignment);
    const float column = AnchorColumn(alignment);
    lines_.clear();
    // Only the entries of shown lines are written below, so readers must stop at visibleGlyphs_.
    glyphMin_.resize(glyphs_.size());
    glyphMax_.resize(glyphs_.size());
    const TextMetrics& metrics = TextMetrics::Current();
    for (std::size_t k = 0; k < visibleLines; ++k) {
        const float lineTop = top - static_cast<float>(k) * lineH;
        lines_.push_back({lineStarts_[k], lineTop, lineH});
        const int end = k + 1 < lineStarts_.size() ? lineStarts_[k + 1] : static_cast<int>(glyphs_.size());
        // Each line is aligned by its own width: 120 in a rectangle of 200 with fraction 0.5
        // starts 40 in from the left.
        float pen = r.xMin() + (r.width - lineWidths_[k]) * column;
        for (int i = lineStarts_[k]; i < end; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const Glyph& g = glyphs_[index];
            const float size = g.size * scale;
            const float w = g.code == kLineBreak ? 0.f : metrics.Advance(g.code, size, fontStyle);
            const Vector2 low{pen, lineTop - size};
            glyphMin_[index] = low;
            // Whitespace gets an empty box but still moves the pen.
            glyphMax_[index] = g.drawn ? Vector2{pen + w, lineTop} : low;
            pen += w;
        }
    }
}

int Text::fontSizeUsed() {
    Layout();
    return usedSize_;
}

const std::vector<char32_t>& Text::characters() {
    Parse();
    return characters_;
}

const std::vector<UILineInfo>& Text::lines() {
    Layout();
    return lines_;
}

// Gives the text without its consumed tags; malformed bytes come back as an encoded U+FFFD.
std::string Text::displayedText() {
    Parse();
    std::string out;
    for (char32_t c : characters_) AppendUtf8(out, c);
    return out;
}

// Counts whitespace and line breaks within the shown lines too.
int Text::visibleCharacterCount() {
    Layout();
    return visibleGlyphs_;
}

float Text::preferredWidth() const {
    auto* self = const_cast<Text*>(this);
    self->Parse();
    // Measures at scale 1 without wrapping, so best fit has no influence. The scratch vectors keep
    // the line data stored by Layout from being overwritten.
    BreakLines(-1.f, 1.f, scratchStarts_, scratchWidths_);
    float widest = 0.f;
    for (float w : scratchWidths_) widest = std::max(widest, w);
    return widest;
}

float Text::preferredHeight() const {
    auto* self = const_cast<Text*>(this);
    self->Parse();
    // With wrapping, the height depends on the rectangle's present width, so the width has to be
    // settled before this is asked.
    const float wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? CurrentRect().width : -1.f;
    BreakLines(wrapWidth, 1.f, scratchStarts_, scratchWidths_);
    return static_cast<float>(scratchStarts_.size()) * lineHeight();
}

void Text::PopulateMesh(std::vector<UIVertex>& out) {
    Layout();
    for (int i = 0; i < visibleGlyphs_; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Whitespace is added as well, with an empty box, so the order of calls matches the
        // indices of characters().
        AddQuad(out, glyphMin_[index], glyphMax_[index], glyphs_[index].color);
    }
}

}  // namespace engine
