#pragma once
// A display in memory: the software renderer draws into a picture of a fixed size, which needs
// no display server. The engine's Screen takes that size and texts lay out with the window's font.
#include <memory>
#include <string>

#include "engine/Display.h"
#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::display {

class FontLibrary;
class SceneDrawer;

class OffscreenDisplay : public Display {
public:
    // Null when the picture or its renderer cannot be made (the reason is logged).
    static std::unique_ptr<OffscreenDisplay> Open(int width, int height);
    ~OffscreenDisplay() override;

    void PollEvents() override {}
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;

    // Colour of the drawn picture at screen pixel (x, y), y up from the bottom as Screen counts;
    // transparent black outside the picture.
    Color32 PixelAt(int x, int y) const;
    SceneDrawer& drawer() { return *drawer_; }

private:
    OffscreenDisplay() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<FontLibrary> fonts_;
    std::unique_ptr<SceneDrawer> drawer_;
};

}  // namespace engine::display
