/*
 * Opens font faces by style and size and measures glyphs for text layout. The constructor opens
 * the regular face at a reference size and derives linePerPoint_, which Face later uses to turn a
 * pixel height into points. Open is the single way to a face and caches it in faces_.
 * AdvancePerLineHeight measures on the reference size and caches a ratio, which FontTextMetrics
 * scales to the text size, so layout needs no face per size.
 */
#include "engine/display/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"

namespace engine::display {
namespace {

constexpr const char* kFontFailed = "Fonts: cannot open the text face ";
constexpr const char* kTtfFailed = "Fonts: the font library did not start: ";
constexpr char32_t kStandIn = U'?';

// The numeric values matter: Open reads bit 0 as bold and bit 1 as italic, and the advance key
// leaves two bits for the style.
int StyleIndex(FontStyle style) { return static_cast<int>(style); }

}  // namespace

FontLibrary::FontLibrary(std::string folder) : folder_(std::move(folder)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string(kTtfFailed) + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    TTF_Font* reference = Open(FontStyle::Normal, kReferencePoints);
    if (!reference) return;
    // If the reference face has a line of 117 pixels at 100 points, this is 1.17.
    linePerPoint_ = static_cast<float>(LineHeight(reference)) / static_cast<float>(kReferencePoints);
    ok_ = linePerPoint_ > 0.f;
}

FontLibrary::~FontLibrary() {
    // Faces must be closed while the font library is still running, hence before TTF_Quit.
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
    faces_.clear();
    if (ttfStarted_) TTF_Quit();
}

std::string FontLibrary::FileOf(FontStyle style) const {
    const char* file = kRegularFile;
    switch (style) {
        case FontStyle::Bold:
            file = kBoldFile;
            break;
        case FontStyle::Italic:
            file = kItalicFile;
            break;
        case FontStyle::BoldAndItalic:
            file = kBoldItalicFile;
            break;
        case FontStyle::Normal:
            break;
    }
    return (std::filesystem::path(folder_) / file).string();
}

// The descent is negative below the baseline, so subtracting adds it: ascent 93 and descent -24
// give 117.
int FontLibrary::LineHeight(TTF_Font* face) { return face ? TTF_FontAscent(face) - TTF_FontDescent(face) : 0; }

TTF_Font* FontLibrary::Open(FontStyle style, int pointSize) {
    const auto key = std::make_pair(StyleIndex(style), pointSize);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    if (faces_.size() >= kMaxOpenFaces) {
        // Sizes come and go with tweens; keep the reference faces and drop the rest.
        for (auto it = faces_.begin(); it != faces_.end();) {
            // Reference faces stay because AdvancePerLineHeight returns to them for each new
            // glyph. The other faces are closed, so a pointer from an earlier call may end here;
            // fetch the face again for each use.
            if (it->first.second == kReferencePoints) {
                ++it;
            } else {
                TTF_CloseFont(it->second);
                it = faces_.erase(it);
            }
        }
    }
    TTF_Font* face = TTF_OpenFont(FileOf(style).c_str(), pointSize);
    if (!face && style != FontStyle::Normal) {
        // A missing style file: the regular face drawn in the style.
        face = TTF_OpenFont(FileOf(FontStyle::Normal).c_str(), pointSize);
        if (face) TTF_SetFontStyle(face, (StyleIndex(style) & 1 ? TTF_STYLE_BOLD : 0) |
                                             (StyleIndex(style) & 2 ? TTF_STYLE_ITALIC : 0));
    }
    if (!face) {
        Log::Error(std::string(kFontFailed) + FileOf(style) + ": " + TTF_GetError());
        return nullptr;
    }
    faces_.emplace(key, face);
    return face;
}

TTF_Font* FontLibrary::Face(FontStyle style, int pixelHeight) {
    if (!ok_) return nullptr;
    pixelHeight = std::clamp(pixelHeight, kMinPixelHeight, kMaxPixelHeight);
    // At 1.17 pixels per point, a 24 pixel line needs 20.5 points, rounded to 21. The floor of 1
    // keeps tiny heights from asking for size 0.
    const int points = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelHeight) / linePerPoint_)));
    return Open(style, points);
}

float FontLibrary::AdvancePerLineHeight(char32_t code, FontStyle style) {
    // The style fills the low two bits: 'A' (65) with style 1 gives 65 * 4 + 1 = 261.
    const std::uint64_t key = (static_cast<std::uint64_t>(code) << 2) | static_cast<std::uint64_t>(StyleIndex(style));
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float value = 0.5f;  // the fixed metric, when no face can tell
    if (TTF_Font* face = ok_ ? Open(style, kReferencePoints) : nullptr) {
        // A glyph the face lacks takes the width of the question mark.
        const Uint32 glyph = TTF_GlyphIsProvided32(face, code) ? static_cast<Uint32>(code) : kStandIn;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(face, glyph, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            value = static_cast<float>(advance) / static_cast<float>(LineHeight(face));
        }
    }
    advances_.emplace(key, value);
    return value;
}

float FontTextMetrics::Advance(char32_t code, float size, FontStyle style) const {
    return fonts_->AdvancePerLineHeight(code, style) * size;
}

}  // namespace engine::display
