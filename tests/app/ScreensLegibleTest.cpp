// Every panel and reward view the game ships, drawn as a player sees it on a 1080x1920 screen: each
// text that shows is readable against what is drawn behind it, lies on the screen, and is not
// drawn over by another text. Set SLOT_SCREENS_DIR to keep a picture of every screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/display/OffscreenDisplay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerData.h"
#include "shell/ShellServicesScope.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// Contrast of large text (the smallest the game uses is 28 px tall on this screen).
constexpr double kMinContrast = 3.0;
// Two texts may touch; one drawn more than this share over another is not readable.
constexpr double kMaxOverlap = 0.25;

constexpr const char* kScreenRoot = "RectTransform";
constexpr const char* kStandIn = "888";

constexpr const char* kCanvas = R"({
  "name": "Canvas", "transformType": "RectTransform", "transform": {"sizeDelta": [1080, 1920]},
  "components": [
    {"type": "Canvas"},
    {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}
  ]
})";

struct Box {
    float left, bottom, right, top;
    float Area() const { return std::max(0.f, right - left) * std::max(0.f, top - bottom); }
};

double Luminance(engine::Color32 c) {
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

Box ScreenBox(engine::Transform* t) {
    std::array<engine::Vector3, 4> corners;
    static_cast<engine::RectTransform*>(t)->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Every template of a screen under the interface and reward folders: a rectangle at its root.
std::vector<std::string> ShippedScreens() {
    std::vector<std::string> paths;
    const auto root = engine::Resources::Root();
    for (const char* folder : {"ui", "reward"}) {
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const auto json = nlohmann::json::parse(in, nullptr, false);
            if (!json.is_object() || json.value(engine::Template::kTransformTypeKey, "") != kScreenRoot) continue;
            auto relative = std::filesystem::relative(entry.path(), root);
            relative.replace_extension();
            paths.push_back(relative.generic_string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

class ScreensLegibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Prefs::UseInMemory();
        engine::Resources::SetRoot(SLOT_TEST_ASSET_DIR);
        engine::Application::SetBackend(std::make_shared<engine::RecordingSystemBackend>());
        PlayerData::I().Load();
        display = engine::display::OffscreenDisplay::Open(kWidth, kHeight);
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        display.reset();
        engine::Engine::Reset();
        engine::Application::SetBackend(nullptr);
    }
    void Draw() {
        engine::Engine::Tick(1.f / 60.f);
        display->Present();
    }
    // Middle value of the background's luminance under a box, from a grid of samples.
    double BackgroundUnder(const Box& box) const {
        std::vector<double> samples;
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 4; ++j) {
                const int x = static_cast<int>(box.left + (box.right - box.left) * i / 7.f);
                const int y = static_cast<int>(box.bottom + (box.top - box.bottom) * j / 5.f);
                samples.push_back(Luminance(display->PixelAt(x, y)));
            }
        }
        std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
        return samples[samples.size() / 2];
    }

    std::unique_ptr<engine::display::OffscreenDisplay> display;
};

TEST_F(ScreensLegibleTest, EveryShownTextIsReadableOnScreenAndClearOfTheOthers) {
    const auto screens = ShippedScreens();
    ASSERT_GE(screens.size(), 20u);
    const char* keep = std::getenv("SLOT_SCREENS_DIR");
    if (keep) std::filesystem::create_directories(keep);
    shelltest::ShellServicesScope services;

    for (const auto& path : screens) {
        SCOPED_TRACE(path);
        engine::Engine::Reset();
        auto canvasTemplate = engine::Template::Parse(kCanvas, "screens/canvas");
        ASSERT_TRUE(canvasTemplate);
        engine::GameObject* canvas = canvasTemplate->Instantiate();
        auto screen = engine::Resources::Load<engine::Template>(path);
        ASSERT_TRUE(screen);
        engine::GameObject* root = nullptr;
        {
            // A reference the template names but does not hold leaves its field empty.
            engine::LogCapture log;
            root = screen->Instantiate(canvas->transform());
            for (const engine::LogEntry& entry : log.Entries()) {
                EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
            }
        }
        ASSERT_TRUE(root);
        // Their own start-up first: panels show and hide their parts as they open.
        Draw();

        struct Shown {
            engine::Text* text;
            Box box;
        };
        std::vector<Shown> shown;
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            // A text the game fills in later is checked with a number in it.
            if (text->text().empty()) text->SetText(kStandIn);
            if (!text->isActiveAndEnabled() || text->color.a < 0.5f) continue;
            shown.push_back({text, ScreenBox(text->transform())});
        }
        Draw();
        if (keep) display->SaveScreenshot(std::string(keep) + "/" + std::filesystem::path(path).filename().string() + ".png");
        for (auto& s : shown) s.text->SetEnabled(false);
        Draw();

        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Shown& s = shown[i];
            const std::string name = s.text->gameObject()->name() + " \"" + s.text->text() + "\"";
            EXPECT_TRUE(s.box.left >= -1 && s.box.bottom >= -1 && s.box.right <= kWidth + 1 && s.box.top <= kHeight + 1)
                << name << " lies off the screen";
            const engine::Color32 ink = engine::Color32{static_cast<std::uint8_t>(s.text->color.r * 255),
                                                        static_cast<std::uint8_t>(s.text->color.g * 255),
                                                        static_cast<std::uint8_t>(s.text->color.b * 255), 255};
            EXPECT_GE(Contrast(Luminance(ink), BackgroundUnder(s.box)), kMinContrast) << name << " is hard to read";
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Box& o = shown[j].box;
                const Box common{std::max(s.box.left, o.left), std::max(s.box.bottom, o.bottom),
                                 std::min(s.box.right, o.right), std::min(s.box.top, o.top)};
                const double smaller = std::min(s.box.Area(), o.Area());
                EXPECT_LE(smaller > 0 ? common.Area() / smaller : 0.0, kMaxOverlap)
                    << name << " is drawn over " << shown[j].text->gameObject()->name();
            }
        }
    }
}

}  // namespace
