#pragma once
// Textures of one renderer: sprites by resource path (their PNG under the asset root), pixel
// buffers of raw images, glyphs of the text faces and a plain white one for colours.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/TextMetrics.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {
class Sprite;
class RawImage;
}  // namespace engine

namespace engine::display {

class FontLibrary;

// A glyph drawn white (tinted by vertex colours): its picture is width x height pixels from the
// top of its line, which is line pixels tall; the pen moves on by advance pixels.
struct GlyphTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int advance = 0;
    int line = 0;
};

class TextureCache {
public:
    static constexpr const char* kPngExtension = ".png";

    TextureCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* White();
    // True for a sprite picture without a single transparent pixel (it can be copied unblended).
    bool IsOpaque(SDL_Texture* texture) const { return opaque_.count(texture) > 0; }
    // The sprite's picture, or null when it has none (made at run time, or no PNG next to it:
    // then it draws as its colour). A PNG that cannot be read is reported once.
    SDL_Texture* Of(const Sprite& sprite);
    // The raw image's pixels, uploaded again when the image changed them; null without a texture.
    SDL_Texture* Of(RawImage& image);
    // The glyph at a line height in pixels; texture null for a glyph that draws nothing.
    const GlyphTexture& Glyph(char32_t code, FontStyle style, int pixelHeight);
    // The part source of a sprite picture scaled smoothly to exactly width x height pixels, made
    // once and kept while it is drawn every frame (copying it unscaled is much faster than scaling
    // while blending). Null for textures that are not sprite pictures, or sizes out of bounds.
    SDL_Texture* ScaledPart(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    // Drops raw-image and scaled textures not drawn since the last call (once per frame).
    void EndFrame();

private:
    static constexpr std::size_t kMaxGlyphs = 4096;
    static constexpr int kMaxScaledPixels = 4096 * 4096;
    struct RawEntry {
        SDL_Texture* texture = nullptr;
        const void* pixels = nullptr;  // buffer uploaded from
        int width = 0;
        int height = 0;
        bool used = false;
    };
    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<std::string, SDL_Texture*> sprites_;
    std::unordered_set<SDL_Texture*> opaque_;
    // The pixels each sprite texture was made from (in the renderer's own format), for scaling.
    std::unordered_map<SDL_Texture*, SDL_Surface*> pictures_;
    struct ScaledEntry {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    std::unordered_map<std::string, ScaledEntry> scaled_;
    std::unordered_map<std::int64_t, RawEntry> raws_;
    std::unordered_map<std::uint64_t, GlyphTexture> glyphs_;
};

}  // namespace engine::display
