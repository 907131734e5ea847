#pragma once
// How wide characters are when texts are laid out. The fixed metric (the default) makes every
// character 0.5 x its font size wide, so layouts are the same on every machine; a window backend
// installs the metric of the font it draws with, so what is laid out is what is drawn.
#include <memory>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance of one character at font size size (pixels of the text's own space).
    virtual float Advance(char32_t code, float size, FontStyle style) const = 0;

    static const TextMetrics& Current();
    // Null restores the fixed metric. Set before texts lay out: layouts made earlier are kept.
    static void Set(std::shared_ptr<TextMetrics> metrics);
};

// Every character 0.5 x its size wide.
class FixedTextMetrics : public TextMetrics {
public:
    static constexpr float kWidthPerSize = 0.5f;
    float Advance(char32_t, float size, FontStyle) const override { return size * kWidthPerSize; }
};

}  // namespace engine
