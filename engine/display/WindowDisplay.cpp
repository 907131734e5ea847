/*
 * Owns the window, its renderer, the fonts, the scene drawer and the sound, and connects them to
 * the engine's global Screen, TextMetrics and AudioBackend. Open builds them in order of
 * dependence and the destructor takes them down in reverse, undoing only what was started.
 * PollEvents keeps sizes in step with the window, and Present draws a frame and shows it.
 */
#include "engine/display/WindowDisplay.h"

#include <SDL2/SDL.h>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/display/ChannelAudioBackend.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/SceneDrawer.h"
#include "engine/display/Screenshot.h"

namespace engine::display {
namespace {
constexpr const char* kNoVideo = "Window: no display to open a window on: ";
constexpr const char* kNoWindow = "Window: cannot open the window: ";
constexpr const char* kNoAudio = "Window: no sound: ";
}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::Open(int width, int height) {
    // Held by the smart pointer from the start, so each early return below runs the destructor on
    // what has been set up so far.
    std::unique_ptr<WindowDisplay> display(new WindowDisplay());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string(kNoVideo) + SDL_GetError());
        return nullptr;
    }
    display->videoStarted_ = true;
    display->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (display->window_) {
        display->renderer_ =
            SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without an accelerated renderer the window still opens, drawn in software.
        if (!display->renderer_) display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!display->renderer_) {
        Log::Error(std::string(kNoWindow) + SDL_GetError());
        return nullptr;
    }
    display->fonts_ = std::make_shared<FontLibrary>();
    if (display->fonts_->ok()) TextMetrics::Set(std::make_shared<FontTextMetrics>(display->fonts_));
    display->drawer_ = std::make_unique<SceneDrawer>(display->renderer_, display->fonts_);
    // Sound is optional: a failure here is only a warning and the window opens silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        display->audioStarted_ = true;
        display->audio_ = std::make_shared<ChannelAudioBackend>();
        if (display->audio_->ok()) AudioBackend::Set(display->audio_);
    } else {
        Log::Warning(std::string(kNoAudio) + SDL_GetError());
    }
    // Sets the Screen size before the first frame, as the output in pixels can differ from the
    // size asked for.
    display->FollowSize();
    return display;
}

WindowDisplay::~WindowDisplay() {
    // Detaches the backend only if it is still the current one, so another set in the meantime
    // stays.
    if (audio_ && &AudioBackend::Current() == audio_.get()) AudioBackend::Set(nullptr);
    audio_.reset();
    // The drawer's textures belong to the renderer, so it has to go first.
    drawer_.reset();
    if (fonts_ && fonts_->ok()) TextMetrics::Set(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last subsystem gone: SDL lets go of its desktop-bus connection too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void WindowDisplay::FollowSize() {
    int pixelsW = 0, pixelsH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // An empty output, or a failed size query, keeps the last Screen size and event scale.
    if (pixelsW <= 0 || pixelsH <= 0) return;
    if (pixelsW != Screen::width() || pixelsH != Screen::height()) Screen::SetSize(pixelsW, pixelsH);
    // Pixels per window unit: a window 800 wide with 1600 pixels of output gives 2.
    events_.SetPixelScale(windowW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(windowW) : 1.f,
                          windowH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(windowH) : 1.f);
}

void WindowDisplay::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Sizes are updated before the event is handled, so it and those after it use the new
        // scale.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
        events_.Handle(event);
    }
}

void WindowDisplay::Present() {
    drawer_->Draw();
    SDL_RenderPresent(renderer_);
}

// Draws a fresh frame and reads it before presenting. The frame is shown even if saving failed.
bool WindowDisplay::SaveScreenshot(const std::string& path) {
    drawer_->Draw();
    const bool ok = SaveRendererPng(renderer_, path);
    SDL_RenderPresent(renderer_);
    return ok;
}

}  // namespace engine::display
