#pragma once
// The faces of the window's texts (DejaVu Sans in its four styles), opened at the pixel line
// heights that texts are drawn at. A line height is the face's ascent plus descent, so a glyph
// drawn at height h fills a text line of h pixels exactly as the layout measured it.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/ui/TextMetrics.h"

struct _TTF_Font;

namespace engine::display {

class FontLibrary {
public:
    static constexpr const char* kDefaultFolder = SLOT_FONT_DIR;
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
    static constexpr const char* kItalicFile = "DejaVuSans-Oblique.ttf";
    static constexpr const char* kBoldItalicFile = "DejaVuSans-BoldOblique.ttf";
    // Line heights beyond these are drawn at the nearest one (scaled).
    static constexpr int kMinPixelHeight = 1;
    static constexpr int kMaxPixelHeight = 512;

    // Opens the faces of folder; ok() tells whether the regular face could be read.
    explicit FontLibrary(std::string folder = kDefaultFolder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool ok() const { return ok_; }
    // The face of the style whose line is pixelHeight tall (clamped to the limits); null when the
    // library is not ok. Faces stay open while the library lives.
    _TTF_Font* Face(FontStyle style, int pixelHeight);
    // Advance of code as a fraction of the line height (the same at every size).
    float AdvancePerLineHeight(char32_t code, FontStyle style);
    // Line height in pixels of a face opened at pointSize.
    static int LineHeight(_TTF_Font* face);

private:
    static constexpr int kReferencePoints = 100;
    static constexpr std::size_t kMaxOpenFaces = 48;
    std::string FileOf(FontStyle style) const;
    _TTF_Font* Open(FontStyle style, int pointSize);

    std::string folder_;
    bool ok_ = false;
    bool ttfStarted_ = false;
    float linePerPoint_ = 1.f;  // line height in pixels per point of size
    std::map<std::pair<int, int>, _TTF_Font*> faces_;  // (style, point size)
    std::unordered_map<std::uint64_t, float> advances_;
};

// The text metric of the window's font: texts lay out with the advances they are drawn with.
class FontTextMetrics : public TextMetrics {
public:
    explicit FontTextMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}
    float Advance(char32_t code, float size, FontStyle style) const override;

private:
    std::shared_ptr<FontLibrary> fonts_;
};

}  // namespace engine::display
