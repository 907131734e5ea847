/*
 * Copies the renderer's current output into a temporary 32-bit surface and encodes that as a PNG,
 * logging the error text of whichever step failed.
 */
#include "engine/display/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/Log.h"

namespace engine::display {
namespace {
constexpr const char* kNoPicture = "Screenshot: cannot read the picture: ";
constexpr const char* kNotWritten = "Screenshot: cannot write ";
}  // namespace

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error(std::string(kNoPicture) + SDL_GetError());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string(kNoPicture) + SDL_GetError());
        return false;
    }
    // Must run before SDL_RenderPresent, which leaves the back buffer's contents undefined. The
    // surface's own pitch is passed since its rows may be padded.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok) {
        Log::Error(std::string(kNoPicture) + SDL_GetError());
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error(std::string(kNotWritten) + path + ": " + IMG_GetError());
        ok = false;
    }
    // Success and both failures above meet here, so the surface is freed exactly once.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine::display
