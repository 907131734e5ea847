/*
 * Draws the scene into an SDL surface in memory and reads it back as pixels or a PNG. Open builds
 * the surface, its renderer, the fonts and the drawer in that order, then publishes the text
 * metric and screen size globally. Present draws, SaveScreenshot presents first, and PixelAt reads
 * what was last drawn.
 */
#include "engine/display/OffscreenDisplay.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/SceneDrawer.h"
#include "engine/display/Screenshot.h"

namespace engine::display {
namespace {
constexpr const char* kNoPicture = "Offscreen display: cannot make the picture: ";
}  // namespace

std::unique_ptr<OffscreenDisplay> OffscreenDisplay::Open(int width, int height) {
    std::unique_ptr<OffscreenDisplay> display(new OffscreenDisplay());
    display->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (display->surface_) display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
    // Also catches a failed surface, as the renderer is then still null. The destructor runs on
    // this half-built object, hence its null checks.
    if (!display->renderer_) {
        Log::Error(std::string(kNoPicture) + SDL_GetError());
        return nullptr;
    }
    display->fonts_ = std::make_shared<FontLibrary>();
    if (display->fonts_->ok()) TextMetrics::Set(std::make_shared<FontTextMetrics>(display->fonts_));
    display->drawer_ = std::make_unique<SceneDrawer>(display->renderer_, display->fonts_);
    Screen::SetSize(width, height);
    return display;
}

OffscreenDisplay::~OffscreenDisplay() {
    // Teardown runs against the order of creation: the drawer uses the renderer, and the renderer
    // draws into the surface.
    drawer_.reset();
    if (fonts_ && fonts_->ok()) TextMetrics::Set(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenDisplay::Present() {
    drawer_->Draw();
    // SDL may queue draw commands; the flush makes them reach the surface.
    SDL_RenderFlush(renderer_);
}

bool OffscreenDisplay::SaveScreenshot(const std::string& path) {
    Present();
    return SaveRendererPng(renderer_, path);
}

Color32 OffscreenDisplay::PixelAt(int x, int y) const {
    SDL_RenderFlush(renderer_);
    // Surface rows count from the top: with a height of 600, y 0 is row 599.
    const int row = surface_->h - 1 - y;
    if (x < 0 || row < 0 || x >= surface_->w || row >= surface_->h) return Color32{0, 0, 0, 0};
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its 4 bytes per
    // pixel.
    const auto* line = static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, line + x * 4, sizeof(value));
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return Color32{r, g, b, a};
}

}  // namespace engine::display
