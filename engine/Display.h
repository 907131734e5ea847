#pragma once
// Where frames are shown: a window with real input and sound, or an offscreen picture. The frame
// loop's owner polls it before each frame and presents after; game code never sees which one runs.
#include <memory>
#include <string>

namespace engine {

class Display {
public:
    virtual ~Display() = default;
    // Hands waiting window, pointer, touch and key events to the engine (before the frame's Tick).
    virtual void PollEvents() = 0;
    // Draws the scenes as they are now and shows the picture.
    virtual void Present() = 0;
    // Draws the scenes as they are now into a PNG file; false (with the reason logged) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

// Opens displays for the executable. Sizes are pixels; an empty result means no display could be
// opened (the reason is logged).
class DisplayProvider {
public:
    virtual ~DisplayProvider() = default;
    virtual std::unique_ptr<Display> OpenWindow(int width, int height) = 0;
    // Draws with the software renderer into memory: needs no display server.
    virtual std::unique_ptr<Display> OpenOffscreen(int width, int height) = 0;
};

}  // namespace engine
