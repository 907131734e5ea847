/*
 * Forwards window and offscreen requests to the Open of the matching display class; a null result
 * from there passes through unchanged.
 */
#include "engine/display/DesktopDisplays.h"

#include "engine/display/OffscreenDisplay.h"
#include "engine/display/WindowDisplay.h"

namespace engine::display {

std::unique_ptr<Display> DesktopDisplays::OpenWindow(int width, int height) { return WindowDisplay::Open(width, height); }

std::unique_ptr<Display> DesktopDisplays::OpenOffscreen(int width, int height) {
    return OffscreenDisplay::Open(width, height);
}

}  // namespace engine::display
