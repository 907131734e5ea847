#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/EngineTestUtil.h"
#include "engine/Screen.h"
#include "engine/input/Device.h"

using namespace engine;

namespace {

class DeviceTest : public enginetest::EngineTest {};

TEST_F(DeviceTest, ScreenDefaultsAndSetters) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_FLOAT_EQ(Screen::dpi(), 420.f);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSafeArea(Rect{0, 0, 1080, 1800});
    Screen::SetSize(720, 1280);
    // A new size gives a new, full safe area.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1280}));
    Screen::SetSafeArea(Rect{0, 60, 720, 1160});
    Screen::SetDpi(320);
    EXPECT_EQ(Screen::height() - static_cast<int>(Screen::safeArea().yMax()), 60);
    Screen::SetSize(0, -5);  // never a zero-size screen
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Engine::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_FLOAT_EQ(Screen::dpi(), 420.f);
    EXPECT_EQ(Screen::safeArea().height, 1920.f);
}

TEST_F(DeviceTest, DeviceDefaultsSettersAndReset) {
    EXPECT_EQ(Device::deviceType(), DeviceType::Handheld);
    EXPECT_EQ(Device::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::English);
    Device::SetDeviceType(DeviceType::Desktop);
    Device::SetPlatform(RuntimePlatform::WindowsPlayer);
    Device::SetDeviceModel("Desk");
    Device::SetDeviceUniqueIdentifier("id-1");
    Device::SetOperatingSystem("Windows 11");
    Device::SetSystemLanguage(SystemLanguage::Thai);
    EXPECT_EQ(Device::deviceModel(), "Desk");
    EXPECT_EQ(Device::deviceUniqueIdentifier(), "id-1");
    EXPECT_EQ(Device::operatingSystem(), "Windows 11");
    EXPECT_STREQ(SystemLanguageName(Device::systemLanguage()), "Thai");
    Engine::Reset();
    EXPECT_EQ(Device::deviceType(), DeviceType::Handheld);
    EXPECT_EQ(Device::deviceModel(), Device::kDefaultModel);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::English);
}

TEST_F(DeviceTest, LanguageNamesRoundTrip) {
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(SystemLanguageFromName(SystemLanguageName(language)), language) << i;
    }
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(SystemLanguageFromName("Klingon"), SystemLanguage::Unknown);
}

}  // namespace
