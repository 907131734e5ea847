/*
 * Checks how the current language is chosen, stored and announced, and how texts are looked up and
 * filled in. The manager starts itself on the first lookup, taking the saved choice if there is
 * one and otherwise the system language, with the culture name deciding when the table has no
 * column for it. Selecting a language tells a registered sink which country code applies and
 * refreshes registered labels. The fixture supplies a fake sink, and Restart stands for a new
 * program start that keeps the stored preferences.
 */
#include "foundation/locale/LocaleManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/input/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LocaleTestUtil.h"
#include "foundation/ServiceFakes.h"
#include "foundation/locale/ECountryCode.h"
#include "foundation/locale/LangCsvReader.h"
#include "foundation/locale/LanguageSink.h"

namespace {

using engine::SystemLanguage;

// The reward layer's side: the countries it was told, in order.
class FakeLanguageSink : public LanguageSink {
public:
    // Codes are appended, not overwritten, so a test can tell a repeated announcement from a
    // single one.
    void ChangeLanguages(std::int32_t code) override { codes.push_back(code); }
    std::vector<std::int32_t> codes;
};

class LocaleManagerTest : public foundationtest::LocaleTest {
protected:
    // Gives the latest country announced, or NONE when the sink has heard nothing, so a missing
    // announcement fails the comparison instead of reading an empty list.
    ECountryCode RewardCountry() const {
        return sink.codes.empty() ? ECountryCode::NONE : static_cast<ECountryCode>(sink.codes.back());
    }
    FakeLanguageSink sink;
    // Declared after the sink it points to, so it is destroyed first and the registration does not
    // outlive the object.
    foundationtest::ScopedService<LanguageSink> registered{&sink};
};

TEST_F(LocaleManagerTest, FirstStartUsesTheSystemLanguageAndStoresNothing) {
    engine::Device::SetSystemLanguage(SystemLanguage::Chinese);
    // This lookup is also what starts the manager, so the system language has to be set before it.
    EXPECT_EQ(LocaleManager::t("hello"), "你好");
    EXPECT_EQ(LocaleManager::getLanguage(), "chinese");
    EXPECT_EQ(LocaleManager::getLanguageIdx(), 1);
    EXPECT_EQ(RewardCountry(), ECountryCode::ZH);
    // A language taken from the system is not a choice by the user and is not saved, so a later
    // change of the system language can still take effect.
    EXPECT_FALSE(engine::Prefs::HasKey(LocaleManager::kSavedLanguageKey));
}

TEST_F(LocaleManagerTest, WithoutAColumnTheCultureDecides) {
    struct Case {
        const char* culture;
        const char* language;
        ECountryCode country;
    } cases[] = {
        {"ms-MY", "malay", ECountryCode::MY},     {"ms", "malay", ECountryCode::MY},
        {"fil-PH", "filipino", ECountryCode::PH}, {"de-DE", "english", ECountryCode::EN},
        {"", "english", ECountryCode::EN},
    };
    // German has no column in the table, which sends each case on to its culture name.
    engine::Device::SetSystemLanguage(SystemLanguage::German);
    for (const Case& c : cases) {
        // Each case needs a fresh start, or the language picked for the previous culture would
        // carry over.
        Restart();
        LocaleManager::SetCultureName(c.culture);
        LocaleManager::initLocale("");
        // The language part is enough: ms and ms-MY both give malay. A culture without a match, or
        // an empty one, ends at english.
        EXPECT_EQ(LocaleManager::curLang(), c.language) << c.culture;
        EXPECT_EQ(RewardCountry(), c.country) << c.culture;
    }
}

TEST_F(LocaleManagerTest, SetLanguageNormalisesTheNameStoresTheChoiceAndWinsNextTime) {
    LocaleManager::setLanguage("ES-MX");
    // The name is put in lower case and its hyphen becomes an underscore, which is the form used
    // for storing as well.
    EXPECT_EQ(LocaleManager::curLang(), "es_mx");
    EXPECT_EQ(RewardCountry(), ECountryCode::AR);  // the eighth language column
    EXPECT_EQ(engine::Prefs::GetString(LocaleManager::kSavedLanguageKey), "es_mx");

    LocaleManager::SetCultureName("ms-MY");
    LocaleManager::setLanguage("Klingon");  // no column: the culture decides, and that is stored
    EXPECT_EQ(engine::Prefs::GetString(LocaleManager::kSavedLanguageKey), "malay");

    LocaleManager::setLanguage("Chinese");
    Restart();
    engine::Device::SetSystemLanguage(SystemLanguage::Russian);
    // The saved chinese beats the Russian system language, so the stored choice is looked at
    // first.
    EXPECT_EQ(LocaleManager::t("hello"), "你好");
}

TEST_F(LocaleManagerTest, EverySelectionTellsTheRewardLayerOnce) {
    const auto ru = static_cast<std::int32_t>(ECountryCode::RU);
    const auto ar = static_cast<std::int32_t>(ECountryCode::AR);
    // These calls come before the first lookup, which is why that lookup still has a start to
    // perform and announces the country a second time.
    LocaleManager::setLanguage("russian");
    LocaleManager::setLanguage("ES-MX");
    EXPECT_EQ(sink.codes, (std::vector<std::int32_t>{ru, ar}));
    // The first lookup starts the manager, which selects the saved choice once more; later ones
    // select nothing.
    EXPECT_EQ(LocaleManager::t("hello"), "Hola");
    EXPECT_EQ(LocaleManager::t("hello"), "Hola");
    EXPECT_EQ(sink.codes, (std::vector<std::int32_t>{ru, ar, ar}));
}

TEST_F(LocaleManagerTest, WithoutASinkTheLanguageIsStillChosenAndTheGapIsWarned) {
    // Covers two ways of having no sink: no provider registered at all, and a provider that
    // returns null.
    for (bool registeredButGone : {false, true}) {
        Restart();
        ServiceSlot<LanguageSink>::Clear();
        if (registeredButGone) ServiceSlot<LanguageSink>::Register([]() -> LanguageSink* { return nullptr; });
        engine::LogCapture log;
        LocaleManager::setLanguage("portuguese");
        EXPECT_EQ(LocaleManager::t("hello"), "Olá") << registeredButGone;
        EXPECT_TRUE(log.Contains(LocaleManager::kNoLanguageSink)) << registeredButGone;
    }
    // The fixture's sink still exists but its registration was cleared, so nothing may reach it.
    EXPECT_TRUE(sink.codes.empty());
}

TEST_F(LocaleManagerTest, LookupsFallBackToTheDefaultLanguageThenTheKey) {
    LocaleManager::setLanguage("chinese");
    // The chinese cell is empty for this key, so the english text is used; a key without a row
    // comes back as itself.
    EXPECT_EQ(LocaleManager::t("only_en"), "Only English");
    EXPECT_EQ(LocaleManager::t("missing"), "missing");
    EXPECT_EQ(LocaleManager::t("blank"), "blank");     // empty everywhere
    EXPECT_EQ(LocaleManager::t("Hello"), "Hello");     // keys are looked up as given, stored lower case
    EXPECT_EQ(LocaleManager::t("lines"), "one\ntwo");  // escaped line break
    EXPECT_EQ(LocaleManager::test("portuguese", "hello"), "Olá");
    // With an explicit language that has no column the key is returned, even though english has a
    // text for it.
    EXPECT_EQ(LocaleManager::test("klingon", "hello"), "hello");
}

TEST_F(LocaleManagerTest, ParametersFillThePlaceholders) {
    // An empty parameter counts as not given, so its placeholder stays in the text. The rows vary
    // how many parameters are given and whether they contain text that looks like a placeholder.
    struct Case {
        const char* key;
        const char* p1;
        const char* p2;
        const char* p3;
        const char* expected;
    } cases[] = {
        {"pay", "5", "", "", "Pay 5 now (5)"},
        {"pay", "", "", "", "Pay {0} now (%s)"},
        {"pay", "$0.50", "", "", "Pay $0.50 now ($0.50)"},  // inserted as it stands
        {"two", "a", "b", "", "a and b and a and b"},
        {"two", "{1}", "b", "", "{1} and b and {1} and b"},  // a parameter is never searched
        {"three", "a", "b", "c", "a/b/c a b c"},
        {"missing", "x", "", "", "missing"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocaleManager::t(c.key, c.p1, c.p2, c.p3), c.expected) << c.key;
    // A lone parameter fills every placeholder of both styles.
    EXPECT_EQ(LocaleManager::fillParams("{0} {0} %s %s", "k", "x", "", ""), "x x x x");
    // With two parameters each one replaces a single {n} and a single %s: x takes the first {0}
    // and the first %s, y takes the second %s, and the other {0} remains.
    EXPECT_EQ(LocaleManager::fillParams("{0} {0} %s %s", "k", "x", "y", ""), "x {0} x y");
}

TEST_F(LocaleManagerTest, RepeatedKeyLogsAnErrorAndTheLaterRowWins) {
    // The table is replaced before the first lookup, which is when it is loaded. Both keys become
    // hi in lower case and therefore collide.
    assets.Write("tables/Language.csv", "key,comment,english\nhi,,first\nHI,,second\n");
    engine::LogCapture log;
    EXPECT_EQ(LocaleManager::t("hi"), "second");
    EXPECT_TRUE(log.Contains(std::string(LangCsvReader::kRepeatedKeyPrefix) + "hi", engine::LogLevel::Error));
}

TEST_F(LocaleManagerTest, RegisteredLabelsFollowTheLanguage) {
    auto* label = engine::GameObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::Text>();
    auto* other = engine::GameObject::CreateWith<engine::RectTransform>("Other")->AddComponent<engine::Text>();
    LocaleManager::regScript(label, "pay", "7");
    LocaleManager::regScript(other, "hello");
    // Registering fills the label straight away, parameter included, without waiting for a change
    // of language.
    EXPECT_EQ(label->text(), "Pay 7 now (7)");
    LocaleManager::unregScript(other);
    // The label is destroyed while still registered, so the language change below has to cope with
    // an entry whose object is gone.
    engine::Destroy(label->gameObject());
    auto* again = engine::GameObject::CreateWith<engine::RectTransform>("Again")->AddComponent<engine::Text>();
    LocaleManager::regScript(again, "hello");
    LocaleManager::setLanguage("russian");
    EXPECT_EQ(again->text(), "Привет");
    // Unregistering stops further updates but leaves the text that was last set.
    EXPECT_EQ(other->text(), "Hello");  // no longer registered
}

}  // namespace
