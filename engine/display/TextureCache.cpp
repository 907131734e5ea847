/*
 * Makes SDL textures on first request and hands the same pointer back later, so callers borrow
 * them and must not destroy them. Sprite textures and the white one last as long as the cache;
 * scaled parts and raw-image uploads last while EndFrame finds them used since its previous run;
 * glyphs are dropped all together when their map is full. Loading a sprite also keeps its decoded
 * pixels, which ScaledPart reads, so a texture must come from the sprite lookup before it can be
 * scaled.
 */
#include "engine/display/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/display/FontLibrary.h"
#include "engine/ui/RawImage.h"

namespace engine::display {
namespace {

constexpr const char* kUnreadablePng = "Drawing: cannot read the sprite picture ";

// Takes ownership of the surface and frees it even when the texture cannot be made; a null surface
// gives a null texture.
SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Pictures are drawn at many sizes (a 256-pixel tile at 123 pixels, say): smooth, not blocky.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// A format without alpha is opaque at once. Otherwise the scan stops at the first pixel whose
// alpha is below 255, and a failed conversion counts as not opaque, the answer that keeps blending
// on.
bool IsOpaqueSurface(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // RGBA32 stores the bytes in the order R, G, B, A on any machine, so the alpha of pixel 2
        // is byte 2 * 4 + 3 = 11 of its row.
        for (int x = 0; x < rgba->w && opaque; ++x) opaque = row[x * 4 + 3] == 255;
    }
    SDL_FreeSurface(rgba);
    return opaque;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {}

// The renderer must still exist here, because SDL_DestroyRenderer frees the textures it made.
// opaque_ and the keys of pictures_ only repeat pointers owned by the other maps, so just the
// surfaces in pictures_ are freed.
TextureCache::~TextureCache() {
    if (white_) SDL_DestroyTexture(white_);
    for (auto& [path, texture] : sprites_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    for (auto& [id, entry] : raws_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : scaled_) SDL_DestroyTexture(entry.texture);
    for (auto& [texture, picture] : pictures_) SDL_FreeSurface(picture);
    for (auto& [key, glyph] : glyphs_) {
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    }
}

SDL_Texture* TextureCache::White() {
    // A failed attempt leaves white_ null, so the next call tries again.
    if (!white_) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
        white_ = FromSurface(renderer_, surface);
    }
    return white_;
}

SDL_Texture* TextureCache::Of(const Sprite& sprite) {
    if (sprite.path.empty() || !Resources::IsSafePath(sprite.path)) return nullptr;
    if (auto it = sprites_.find(sprite.path); it != sprites_.end()) return it->second;
    const auto file = Resources::Root() / (sprite.path + kPngExtension);
    SDL_Texture* texture = nullptr;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        // ScaledPart stretches these pixels into an ARGB8888 surface, and SDL's stretch needs both
        // sides in the same format.
        SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        const bool opaque = picture && IsOpaqueSurface(picture);
        texture = picture ? SDL_CreateTextureFromSurface(renderer_, picture) : nullptr;
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            // The surface now belongs to pictures_ and stays until the destructor; without a
            // texture it is freed below instead.
            pictures_.emplace(texture, picture);
            if (opaque) opaque_.insert(texture);
        } else {
            if (picture) SDL_FreeSurface(picture);
            Log::Warning(std::string(kUnreadablePng) + sprite.path + ": " + IMG_GetError());
        }
    }
    // Null is stored too, so a missing or unreadable file is not looked for again, and a PNG added
    // later under that path is not noticed.
    sprites_.emplace(sprite.path, texture);
    return texture;
}

SDL_Texture* TextureCache::Of(RawImage& image) {
    if (!image.hasTexture()) return nullptr;
    RawEntry& entry = raws_[image.GetInstanceID()];
    entry.used = true;
    const auto& pixels = image.pixels();
    // A new buffer address, a new size or the image's dirty flag means a fresh upload. Pixels
    // edited in place show up only through the flag.
    const bool changed = entry.pixels != pixels.data() || entry.width != image.textureWidth() ||
                         entry.height != image.textureHeight() || image.materialDirty();
    if (entry.texture && !changed) return entry.texture;
    // A streaming texture has a fixed size, so only a resize replaces it; new pixels of the same
    // size go into the existing one.
    if (entry.texture && (entry.width != image.textureWidth() || entry.height != image.textureHeight())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    entry.width = image.textureWidth();
    entry.height = image.textureHeight();
    entry.pixels = pixels.data();
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, entry.width,
                                          entry.height);
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // Rows are kept from the bottom; textures run from the top.
    const int pitch = entry.width * static_cast<int>(sizeof(Color32));
    std::vector<Color32> flipped(pixels.size());
    for (int row = 0; row < entry.height; ++row) {
        // For a 10 x 4 image, row 0 of the texture copies from index (4 - 1 - 0) * 10 = 30, the
        // last row kept. The buffer must hold at least width * height colours.
        const auto from = static_cast<std::size_t>(entry.height - 1 - row) * static_cast<std::size_t>(entry.width);
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), entry.width,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * entry.width));
    }
    SDL_UpdateTexture(entry.texture, nullptr, flipped.data(), pitch);
    // While materialDirty() stays true, each call would flip and upload the pixels again.
    image.ClearDirty();
    return entry.texture;
}

const GlyphTexture& TextureCache::Glyph(char32_t code, FontStyle style, int pixelHeight) {
    // Clamped before the key is built, so sizes beyond a limit share the entry of that limit.
    pixelHeight = std::clamp(pixelHeight, FontLibrary::kMinPixelHeight, FontLibrary::kMaxPixelHeight);
    // Code from bit 16 up, height from bit 2, style in the low two bits: code 65 at height 20 with
    // style 0 gives 65 * 65536 + 80 = 4259920. A style above 3 or a height above 16383 would run
    // into its neighbour's bits.
    const std::uint64_t key = (static_cast<std::uint64_t>(code) << 16) |
                              (static_cast<std::uint64_t>(pixelHeight) << 2) | static_cast<std::uint64_t>(style);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Emptying the map ends the life of references returned earlier, so callers should not hold
    // one across another call.
    if (glyphs_.size() >= kMaxGlyphs) {
        for (auto& [k, glyph] : glyphs_) {
            if (glyph.texture) SDL_DestroyTexture(glyph.texture);
        }
        glyphs_.clear();
    }
    GlyphTexture glyph;
    if (TTF_Font* face = fonts_ ? fonts_->Face(style, pixelHeight) : nullptr) {
        // A character the face lacks is drawn as a question mark but stored under its own code.
        const Uint32 shown = TTF_GlyphIsProvided32(face, code) ? static_cast<Uint32>(code) : U'?';
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(face, shown, &minX, &maxX, &minY, &maxY, &advance);
        glyph.advance = advance;
        glyph.line = FontLibrary::LineHeight(face);
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, shown, SDL_Color{255, 255, 255, 255});
        if (surface) {
            // The size is read first because FromSurface frees the surface. If nothing was
            // rendered, the advance and line height set above still move the pen.
            glyph.width = surface->w;
            glyph.height = surface->h;
        }
        glyph.texture = FromSurface(renderer_, surface);
    }
    return glyphs_.emplace(key, glyph).first->second;
}

SDL_Texture* TextureCache::ScaledPart(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    auto picture = pictures_.find(texture);
    if (picture == pictures_.end() || width <= 0 || height <= 0 || width * height > kMaxScaledPixels) return nullptr;
    // The texture's address can serve as a key because sprite textures are not destroyed before
    // the cache is. The rest is the source and target size, as in "0,0,256,256:123x123".
    const std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(texture)) + ':' + std::to_string(source.x) +
                            ',' + std::to_string(source.y) + ',' + std::to_string(source.w) + ',' +
                            std::to_string(source.h) + ':' + std::to_string(width) + 'x' + std::to_string(height);
    ScaledEntry& entry = scaled_[key];
    entry.used = true;
    if (entry.texture) return entry.texture;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_Rect from = source;
    if (SDL_SoftStretchLinear(picture->second, &from, out, nullptr) == 0) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, out);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        // The scaled copy inherits the mark of the whole picture, even if only its chosen part is
        // free of transparency.
        if (entry.texture && opaque_.count(texture)) opaque_.insert(entry.texture);
    }
    SDL_FreeSurface(out);
    return entry.texture;
}

// A texture used in this frame has its flag cleared and survives; if the next frame does not ask
// for it, the next call destroys it.
void TextureCache::EndFrame() {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            if (it->second.texture) {
                // SDL may give a later texture the same address, which would then wrongly count as
                // opaque.
                opaque_.erase(it->second.texture);
                SDL_DestroyTexture(it->second.texture);
            }
            it = scaled_.erase(it);
        }
    }
    for (auto it = raws_.begin(); it != raws_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = raws_.erase(it);
        }
    }
}

}  // namespace engine::display
