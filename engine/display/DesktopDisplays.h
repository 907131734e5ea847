#pragma once
// The executable's displays: a desktop window, or the software renderer's offscreen picture.
#include "engine/Display.h"

namespace engine::display {

class DesktopDisplays : public DisplayProvider {
public:
    std::unique_ptr<Display> OpenWindow(int width, int height) override;
    std::unique_ptr<Display> OpenOffscreen(int width, int height) override;
};

}  // namespace engine::display
