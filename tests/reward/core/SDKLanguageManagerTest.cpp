#include "reward/core/SDKLanguageManager.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/input/Device.h"

namespace {

class SDKLanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::UseInMemory(); }
};

TEST_F(SDKLanguageManagerTest, ChangeLanguagesSavesTheCountryAndLogsIt) {
    engine::LogCapture log;
    SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(ECountryCode::TH));
    EXPECT_EQ(SDKLanguageManager::Ins().GetCountryCode(), ECountryCode::TH);
    EXPECT_EQ(SDKLanguageManager::Ins().CurrentCountryCodeText(), "TH");
    EXPECT_TRUE(SDKLanguageManager::Ins().IsThai());
    EXPECT_EQ(engine::Prefs::GetInt(SDKLanguageManager::kLanguagesSaveKey), 7);
    EXPECT_TRUE(log.Contains(std::string(SDKLanguageManager::kChangeLog) + "TH"));
}

TEST_F(SDKLanguageManagerTest, SystemLanguagesMapToTheirMarkets) {
    struct Case {
        engine::SystemLanguage language;
        ECountryCode country;
    } cases[] = {
        {engine::SystemLanguage::ChineseTraditional, ECountryCode::ZH},
        {engine::SystemLanguage::Spanish, ECountryCode::AR},
        {engine::SystemLanguage::Portuguese, ECountryCode::BR},
        {engine::SystemLanguage::German, ECountryCode::BR},  // no market of its own: unchanged
    };
    for (const Case& c : cases) {
        SDKLanguageManager::Ins().ChangeLanguages(c.language, false);
        EXPECT_EQ(SDKLanguageManager::Ins().GetCountryCode(), c.country);
    }
    EXPECT_FALSE(engine::Prefs::HasKey(SDKLanguageManager::kLanguagesSaveKey));
    SDKLanguageManager::Ins().ChangeLanguages(engine::SystemLanguage::Vietnamese, true);
    EXPECT_EQ(engine::Prefs::GetInt(SDKLanguageManager::kLanguagesSaveKey), 12);
}

TEST_F(SDKLanguageManagerTest, TextsComeFromTheCountrysColumnWithoutFallBack) {
    struct Case {
        ECountryCode country;
        std::string text;
    } cases[] = {{ECountryCode::RU, "Вывести"},    {ECountryCode::MX, "Retirar"},  {ECountryCode::CO, "Retirar"},
                 {ECountryCode::AR, "Retirar"},    {ECountryCode::ZH, "提现"},     {ECountryCode::TH, "ถอนเงิน"},
                 {ECountryCode::NONE, "Withdraw"}, {ECountryCode::EN, "Withdraw"}, {ECountryCode::VN, "Rút tiền"}};
    for (const Case& c : cases) {
        SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(c.country));
        EXPECT_EQ(SDKLanguageManager::Ins().GetTextByKey("withdraw"), c.text) << ECountryCodeName(c.country);
    }
    EXPECT_EQ(SDKLanguageManager::Ins().GetTextByKey("no_such_key"), "");
}

}  // namespace
