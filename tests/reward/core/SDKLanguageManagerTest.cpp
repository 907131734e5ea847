/*
 * Checks how the market country is chosen, stored and turned into texts and fonts. The first group
 * calls the language manager directly over an in-memory store; the second restarts the engine on a
 * given device language and answers through the scripted host. A stored country comes first, then
 * the device language, and for a language without a direct mapping the host is asked. Text lookups
 * follow whichever country is current.
 */
#include "reward/core/SDKLanguageManager.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/input/Device.h"
#include "reward/extensions/newwheel/ZyNewWheelView.h"
#include "reward/features/rate/ZyRateView.h"
#include "reward/features/scratch/ZyScratcherView.h"
#include "reward/features/signin/ZySignInView.h"
#include "reward/features/slot/ZySlotView.h"

namespace {

class SDKLanguageManagerTest : public ::testing::Test {
protected:
    // The tests below rely on finding no saved country at their start, which real preferences
    // could not promise.
    void SetUp() override { engine::Prefs::UseInMemory(); }
};

TEST_F(SDKLanguageManagerTest, ChangeLanguagesSavesTheCountryAndLogsIt) {
    engine::LogCapture log;
    SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(ECountryCode::TH));
    EXPECT_EQ(SDKLanguageManager::Ins().GetCountryCode(), ECountryCode::TH);
    EXPECT_EQ(SDKLanguageManager::Ins().CurrentCountryCodeText(), "TH");
    EXPECT_TRUE(SDKLanguageManager::Ins().IsThai());
    // The store holds the number of the country, 7 for TH. Renumbering the enum would make stored
    // values name other countries.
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
    // The order of the rows matters: German changes nothing, so its BR is what the Portuguese row
    // just before it has set.
    for (const Case& c : cases) {
        SDKLanguageManager::Ins().ChangeLanguages(c.language, false);
        EXPECT_EQ(SDKLanguageManager::Ins().GetCountryCode(), c.country);
    }
    EXPECT_FALSE(engine::Prefs::HasKey(SDKLanguageManager::kLanguagesSaveKey));
    // The second argument decides about saving. The four changes with false left no key behind;
    // this one stores 12 for Vietnamese.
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
    // Each country reads its own column, and several columns may hold the same word, as MX, CO and
    // AR do. NONE reads the English wording.
    for (const Case& c : cases) {
        SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(c.country));
        EXPECT_EQ(SDKLanguageManager::Ins().GetTextByKey("withdraw"), c.text) << ECountryCodeName(c.country);
    }
    // An unknown key gives an empty text and not the key itself, so a misspelt key shows up as a
    // blank label.
    EXPECT_EQ(SDKLanguageManager::Ins().GetTextByKey("no_such_key"), "");
}

// The labels and tips the reward screens read from the shipped table: each has a text in every market.
TEST_F(SDKLanguageManagerTest, TheRewardScreensLabelsHaveATextInEveryMarket) {
    const std::string_view keys[] = {ZyNewWheelView::kTimesLabelKey, ZySlotView::kSpinsKey,
                                     ZyScratcherView::kLimitTipKey,  ZyScratcherView::kVideoTipKey,
                                     ZySignInView::kDayFormatKey,    ZySignInView::kClaimedKey,
                                     ZySignInView::kTimeoutKey,      ZyRateView::kThanksKey,
                                     ZySignInView::kTitleKey,        ZySignInView::kTipKey};
    // Stops at the first number without a name. A country added at the end is covered by itself,
    // but a gap in the numbering would end the loop early.
    for (std::int32_t country = 0; !ECountryCodeName(static_cast<ECountryCode>(country)).empty(); ++country) {
        SDKLanguageManager::Ins().ChangeLanguages(country);
        for (std::string_view key : keys)
            EXPECT_FALSE(SDKLanguageManager::Ins().GetTextByKey(key).empty())
                << key << " in " << ECountryCodeName(static_cast<ECountryCode>(country));
        // A text alone is not enough for the day format: a translation that loses the placeholder
        // leaves nothing to replace with the day.
        EXPECT_NE(SDKLanguageManager::Ins().GetTextByKey(ZySignInView::kDayFormatKey).find(ZySignInView::kDayPlaceholder),
                  std::string::npos);
    }
}

}  // namespace

// Start-up and the host's answer, against the scripted host; each test starts a fresh manager.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/LanguageText.h"
#include "reward/core/LocalizedFontText.h"
#include "reward/core/RewardTest.h"

namespace {

class SDKLanguageStartTest : public rewardtest::RewardTest {
protected:
    // A new run on a device of that language (the preference store is kept).
    void Restart(engine::SystemLanguage language) {
        // The device language is set after the reset and before the behaviour is created, so that
        // start-up sees it. The calls are also cleared before the creation, unlike in the base
        // SetUp, which keeps the start-up question to the host in the list.
        engine::Engine::Reset();
        engine::Device::SetSystemLanguage(language);
        host->calls.clear();
        // Answer() goes through this pointer, so it has to name the behaviour of the new run.
        gaming = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
    }
    engine::Text* TextWith(const std::string& authored) {
        auto* text = engine::GameObject::Create("label")->AddComponent<engine::Text>();
        text->SetText(authored);
        return text;
    }
};

TEST_F(SDKLanguageStartTest, SpanishDeviceStartsInArgentinaWithoutSaving) {
    Restart(engine::SystemLanguage::Spanish);
    SDKLanguageManager& languages = SDKLanguageManager::Ins();
    EXPECT_EQ(languages.GetCountryCode(), ECountryCode::AR);
    EXPECT_EQ(languages.CurrentCountryCodeText(), "AR");
    EXPECT_EQ(languages.GetTextByKey("withdraw"), "Retirar");
    EXPECT_FALSE(engine::Prefs::HasKey(SDKLanguageManager::kLanguagesSaveKey));
    // Spanish maps straight to a market, so the host is not asked at all.
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kGetLanguagesAndCountryMethod), 0u);
}

TEST_F(SDKLanguageStartTest, OtherLanguagesAskTheHostForTheMarket) {
    struct Case {
        const char* answer;
        ECountryCode country;
        const char* text;
    };
    // The region decides and not the language: "fil-PH" and "en-PH" both give PH. A region without
    // a market, as in "en-US", and an empty answer both leave NONE, which reads the English
    // wording.
    const Case cases[] = {
        {"ms-MY", ECountryCode::MY, "Keluarkan"},
        {"fil-PH", ECountryCode::PH, "I-withdraw"},
        {"en-PH", ECountryCode::PH, "I-withdraw"},
        {"en-US", ECountryCode::NONE, "Withdraw"},
        {"", ECountryCode::NONE, "Withdraw"},
    };
    for (const Case& c : cases) {
        Restart(engine::SystemLanguage::Unknown);
        SDKLanguageManager& languages = SDKLanguageManager::Ins();
        // The question must be out before Answer(), which replies to the last host call that took
        // a callback id; hence an assertion that ends the test.
        ASSERT_EQ(CountOf(PlatformUtilAndroid::kGetLanguagesAndCountryMethod), 1u) << c.answer;
        Answer(c.answer);
        EXPECT_EQ(languages.GetCountryCode(), c.country) << c.answer;
        // The answer moves the country only: its code text and the store stay.
        EXPECT_EQ(languages.CurrentCountryCodeText(), "NONE") << c.answer;
        EXPECT_FALSE(engine::Prefs::HasKey(SDKLanguageManager::kLanguagesSaveKey)) << c.answer;
        EXPECT_EQ(languages.GetTextByKey("withdraw"), c.text) << c.answer;
    }
}

TEST_F(SDKLanguageStartTest, SavedCountryWinsOverTheDeviceAfterARestart) {
    // Saves TH, which the restart keeps. Without the saved value the Spanish device would start in
    // AR.
    SDKLanguageManager::Ins().ChangeLanguages(7);
    Restart(engine::SystemLanguage::Spanish);
    EXPECT_EQ(SDKLanguageManager::Ins().GetCountryCode(), ECountryCode::TH);
    EXPECT_EQ(SDKLanguageManager::Ins().GetLanguages(), "thai");
    SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(ECountryCode::RU));
    // This name of the language is separate from the text columns: RU has its own texts and still
    // reports the default name here.
    EXPECT_EQ(SDKLanguageManager::Ins().GetLanguages(), SDKLanguageManager::kDefaultLanguagesText);
}

TEST_F(SDKLanguageStartTest, ThaiTextsTakeTheThaiFontAlsoWithoutAKey) {
    Restart(engine::SystemLanguage::Thai);
    SDKLanguageManager& languages = SDKLanguageManager::Ins();
    ASSERT_TRUE(languages.ThaiFont());
    ASSERT_TRUE(languages.DefaultFont());
    EXPECT_EQ(languages.DefaultFont()->familyName, SDKLanguageManager::kDefaultFontName);

    engine::Text* keyed = TextWith("authored");
    keyed->gameObject()->AddComponent<LocalizedFontText>()->id = "withdraw";
    engine::Text* plain = TextWith("authored");
    // An id of blanks counts as no key: the authored text stays, but the font is still exchanged.
    plain->gameObject()->AddComponent<LocalizedFontText>()->id = "  ";
    engine::Text* simple = TextWith("authored");
    simple->gameObject()->AddComponent<LanguageText>()->LanguageKey = "withdraw";
    auto previousDefault = languages.DefaultFont();
    // The components do their work when a frame is stepped, not when they are added.
    Frames(1);
    EXPECT_EQ(keyed->font, languages.ThaiFont());
    EXPECT_EQ(keyed->text(), "ถอนเงิน");
    EXPECT_EQ(plain->font, languages.ThaiFont());
    EXPECT_EQ(plain->text(), "authored");
    EXPECT_EQ(simple->text(), "ถอนเงิน");
    // The first default font stays.
    EXPECT_EQ(languages.DefaultFont(), previousDefault);

    // Localised once: a later change leaves shown texts as they are.
    languages.ChangeLanguages(static_cast<std::int32_t>(ECountryCode::EN));
    Frames(1);
    EXPECT_EQ(keyed->text(), "ถอนเงิน");
}

TEST_F(SDKLanguageStartTest, AnEmptyCellGivesAnEmptyTextAndMissingTablesNothing) {
    // The Thai cell is empty while the English one is filled, so a fall-back would show as
    // "Hello". The country table has no rows, and lookups must work without them.
    foundationtest::TempAssets assets;
    assets.Write("tables/QoLanguages.json",
                 R"({"Rows": [{"key": "hello", "english": "Hello", "thai": ""}]})");
    assets.Write("tables/QoCountry.json", R"({"Rows": []})");
    Restart(engine::SystemLanguage::Thai);
    EXPECT_EQ(SDKLanguageManager::Ins().GetTextByKey("hello"), "");
    SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(ECountryCode::EN));
    EXPECT_EQ(SDKLanguageManager::Ins().GetTextByKey("hello"), "Hello");

    // Hides the tables written above. The restart makes the manager load again, so even "hello",
    // which had a text a moment ago, gives an empty one.
    foundationtest::TempAssets empty;
    Restart(engine::SystemLanguage::English);
    EXPECT_EQ(SDKLanguageManager::Ins().GetTextByKey("hello"), "");
}

}  // namespace
