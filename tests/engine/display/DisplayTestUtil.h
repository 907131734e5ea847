#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/display/OffscreenDisplay.h"
#include "engine/display/SceneDrawer.h"

namespace displaytest {

// A fresh world drawn into a small offscreen picture, with a temporary asset root for pictures
// and sounds made by the test.
class DisplayTest : public enginetest::EngineTest {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/slotgame-display-XXXXXX";
        root = mkdtemp(pattern);
        engine::Resources::SetRoot(root);
        display = engine::display::OffscreenDisplay::Open(kWidth, kHeight);
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        display.reset();
        EngineTest::TearDown();
        engine::Resources::SetRoot(SLOT_TEST_ASSET_DIR);
        std::filesystem::remove_all(root);
    }

    // Draws the world as it is after a frame; pixels are then read at screen points (y up).
    void Draw() {
        Frames(1);
        display->Present();
    }
    engine::Color32 At(int x, int y) const { return display->PixelAt(x, y); }

    // Writes a PNG of rows given from the top under the asset root.
    void WritePng(const std::string& path, int width, int height, const std::vector<engine::Color32>& topRows) {
        std::filesystem::create_directories((std::filesystem::path(root) / path).parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < height; ++y) {
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        topRows.data() + static_cast<std::size_t>(y * width), static_cast<std::size_t>(width) * 4);
        }
        IMG_SavePNG(surface, (std::filesystem::path(root) / (path + ".png")).c_str());
        SDL_FreeSurface(surface);
    }

    std::string root;
    std::unique_ptr<engine::display::OffscreenDisplay> display;
};

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline constexpr engine::Color32 kBackground = engine::display::SceneDrawer::kBackground;
inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};

}  // namespace displaytest

// Printed as r,g,b,a in failure messages.
namespace engine {
inline std::ostream& operator<<(std::ostream& out, Color32 c) {
    return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
