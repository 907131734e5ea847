#pragma once
#include <string>

#include "FoundationTestUtil.h"
#include "engine/input/Device.h"
#include "foundation/locale/LocaleManager.h"

namespace foundationtest {

// A small language table in country-code order (english, chinese, indonesian, portuguese,
// russian, filipino, malay) plus one regional column; indonesian has no display name.
inline constexpr const char* kLanguageTable =
    "key,comment,english,chinese,indonesian,portuguese,russian,filipino,malay,es_mx\n"
    "#name,,English,\"中文\",,Português,Русский,Filipino,Melayu,México\n"
    "hello,greeting,Hello,你好,Halo,Olá,Привет,Kumusta,Helo,Hola\n"
    "only_en,,Only English,,,,,,,\n"
    "pay,,Pay {0} now (%s),,,,,,,\n"
    "two,,{0} and {1} and %s and %s,,,,,,,\n"
    "three,,{0}/{1}/{2} %s %s %s,,,,,,,\n"
    "lines,,one\\ntwo,,,,,,,\n"
    "blank,,,,,,,,,\n";

class LocaleTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        LocaleManager::Reset();
        assets.Write("tables/Language.csv", kLanguageTable);
    }
    void TearDown() override {
        LocaleManager::Reset();
        engine::Device::ResetToDefaults();
        FoundationTest::TearDown();
    }
    // A later start of the game: the saved values stay, the rest is chosen again.
    static void Restart() { LocaleManager::Reset(); }

    TempAssets assets;
};

}  // namespace foundationtest
