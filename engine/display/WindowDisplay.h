#pragma once
// A window on the desktop: draws every frame with the best renderer there is (the software one
// when nothing better), feeds its mouse, touch, key and window events to the engine and plays the
// audio sources on the sound device. The engine's Screen follows the window's size in pixels.
#include <memory>
#include <string>

#include "engine/Display.h"
#include "engine/display/EventTranslator.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine::display {

class ChannelAudioBackend;
class FontLibrary;
class SceneDrawer;

class WindowDisplay : public Display {
public:
    static constexpr const char* kTitle = "Slot Game";

    // Null when no window can be opened (no display server; the reason is logged).
    static std::unique_ptr<WindowDisplay> Open(int width, int height);
    ~WindowDisplay() override;

    void PollEvents() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;

private:
    WindowDisplay() = default;
    void FollowSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool audioStarted_ = false;
    std::shared_ptr<FontLibrary> fonts_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::shared_ptr<ChannelAudioBackend> audio_;
    EventTranslator events_;
};

}  // namespace engine::display
