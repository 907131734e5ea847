/*
 * Checks the static helpers of CommonExtensions: number, countdown and letter formatting, small
 * records kept in strings, collections, cash texts, and shortcuts for transforms, texts, animators
 * and buttons. Pure text results run as value pairs through one parameterised test. Helpers that
 * need objects, services or frames have fixtures built on FoundationTest. Several helpers read
 * global state, such as the random script, the time scale, the currency source and the last click
 * time, so the tests set that state themselves and put back what would disturb others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/ServiceFakes.h"
#include "foundation/locale/CurrencySource.h"
#include "foundation/text/CommonExtensions.h"
#include "shell/ShellServicesScope.h"
#include "shell/sdk/SDKManager.h"

using CE = CommonExtensions;

namespace {

// The actual text is computed when gtest builds the parameter list, before a fixture is set up, so
// a case here may only use helpers that need no scene or service.
struct TextCase {
    std::string actual;
    std::string expected;
};

class CommonExtensionsFormatTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CommonExtensionsFormatTest, Gives) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

// Amounts below 1000, negative ones included, stay as they are. Scaled amounts show about three
// digits: 1500 gives 1.50K and 12345 gives 12.3K. Whole results drop the decimals, so 1000000
// gives 1M and not 1.00M.
INSTANTIATE_TEST_SUITE_P(ShortAmounts, CommonExtensionsFormatTest,
                         ::testing::Values(TextCase{CE::UUFmt(999), "999"}, TextCase{CE::UUFmt(1000), "1K"},
                                           TextCase{CE::UUFmt(1500), "1.50K"}, TextCase{CE::UUFmt(12345), "12.3K"},
                                           TextCase{CE::UUFmt(250000), "250K"}, TextCase{CE::UUFmt(12345678), "12.3M"},
                                           TextCase{CE::UUFmt(1000000), "1M"},
                                           TextCase{CE::UUFmt(3500000000LL), "3.50B"},
                                           TextCase{CE::UUFmt(-5000), "-5000"}, TextCase{CE::UUFmt(0), "0"}));

// The plain and grouped selectors cut floats towards zero, so -2.9 gives -2 and 12345.6 gives
// 12,345. A float too large for 64 bits, like 1e30, stops at the largest int64. The percent
// selector adds the sign without multiplying by 100, and shows two decimals unless the value is
// whole. Other texts, such as N2 or 0.0, are used as number patterns.
INSTANTIATE_TEST_SUITE_P(
    Selectors, CommonExtensionsFormatTest,
    ::testing::Values(TextCase{CE::Fmt(std::int64_t{-1234567}, CE::kFmtPlain), "-1234567"},
                      TextCase{CE::Fmt(1234567, CE::kFmtPlainAlt), "1234567"},
                      TextCase{CE::Fmt(1234567, CE::kFmtC), "1,234,567"}, TextCase{CE::Fmt(35, CE::kFmtPercent), "35%"},
                      TextCase{CE::Fmt(35, ""), "35"}, TextCase{CE::Fmt(1234, "N2"), "1,234.00"},
                      TextCase{CE::Fmt(2.9f, CE::kFmtPlain), "2"}, TextCase{CE::Fmt(-2.9f, CE::kFmtPlain), "-2"},
                      TextCase{CE::Fmt(12345.6f, CE::kFmtC), "12,345"},
                      TextCase{CE::Fmt(2.5f, CE::kFmtPercent), "2.50%"}, TextCase{CE::Fmt(3.0f, CE::kFmtPercent), "3%"},
                      TextCase{CE::Fmt(250.f, CE::kFmtPercent), "250%"}, TextCase{CE::Fmt(1.5f, "0.0"), "1.5"},
                      TextCase{CE::Fmt(1.25f, ""), "1.25"},
                      TextCase{CE::Fmt(1e30f, CE::kFmtPlain), "9223372036854775807"}, TextCase{CE::CFmt(999), "999"},
                      TextCase{CE::UFmt(-7), "-7"}, TextCase{CE::VFmt(42), "42"}));

// Minutes don't roll over into hours, so 3600 seconds give 60:00. With true the countdown shows
// bare seconds, even 75. Padding puts two zeros before values below 10 and one before values below
// 100; the sign isn't counted, so -3 becomes 00-3. The second argument changes nothing in these
// cases.
INSTANTIATE_TEST_SUITE_P(CountdownsAndPadding, CommonExtensionsFormatTest,
                         ::testing::Values(TextCase{CE::CDFmt(65, false), "01:05"},
                                           TextCase{CE::CDFmt(600, false), "10:00"},
                                           TextCase{CE::CDFmt(599, false), "09:59"},
                                           TextCase{CE::CDFmt(0, false), "00:00"},
                                           TextCase{CE::CDFmt(3600, false), "60:00"},
                                           TextCase{CE::CDFmt(7, true), "07"}, TextCase{CE::CDFmt(75, true), "75"},
                                           TextCase{CE::padding(5, 3), "005"}, TextCase{CE::padding(-3, 0), "00-3"},
                                           TextCase{CE::padding(42, 9), "042"}, TextCase{CE::padding(100, 1), "100"}));

// Camelize lowers the text, then replaces an underscore and the character after it by that
// character in upper case. In a__b the pair of underscores becomes one underscore, which gives
// a_b; a trailing underscore has nothing after it and stays. Lowerize changes the first letter
// alone, and One2A counts from 1.
INSTANTIATE_TEST_SUITE_P(Letters, CommonExtensionsFormatTest,
                         ::testing::Values(TextCase{CE::Camelize("HELLO_WORLD"), "helloWorld"},
                                           TextCase{CE::Camelize("a_"), "a_"}, TextCase{CE::Camelize("a__b"), "a_b"},
                                           TextCase{CE::Camelize(""), ""}, TextCase{CE::Capitalize("abc"), "Abc"},
                                           TextCase{CE::Capitalize(""), ""}, TextCase{CE::Lowerize("ABC"), "aBC"},
                                           TextCase{CE::Lowerize(""), ""}, TextCase{CE::One2A(1), "A"},
                                           TextCase{CE::One2A(26), "Z"},
                                           TextCase{CE::Join(std::vector<int>{1, 2, 3}, "-"), "1-2-3"},
                                           TextCase{CE::Join(std::vector<std::string>{}, "-"), ""}));

TEST(CommonExtensionsTest, LetterCodes) {
    EXPECT_EQ(CE::A2One("A"), 1);
    EXPECT_EQ(CE::A2One("C"), 3);
    // Empty text gives 0, which no letter uses because A is 1.
    EXPECT_EQ(CE::A2One(""), 0);
}

// A record is a string of ;key=value entries, and each entry brings its own leading semicolon, the
// first one too. Adding a key that exists rewrites its value in place, so the order of entries is
// kept.
TEST(CommonExtensionsTest, RecordTextAddsReplacesAndReads) {
    std::string record = CE::AddVal("", 1, 10);
    EXPECT_EQ(record, ";1=10");
    record = CE::AddVal(record, 2, 20);
    record = CE::AddVal(record, 3, 30);
    EXPECT_EQ(record, ";1=10;2=20;3=30");
    record = CE::AddVal(record, 2, 2222);
    EXPECT_EQ(record, ";1=10;2=2222;3=30");
    // Replacing the last entry is a case of its own, as no semicolon follows it. Values may be
    // text as well as numbers.
    record = CE::AddVal(record, 3, "x");
    EXPECT_EQ(record, ";1=10;2=2222;3=x");
    EXPECT_EQ(CE::GetVal(record, 2), "2222");
    EXPECT_EQ(CE::GetVal(record, 3), "x");
    EXPECT_EQ(CE::GetVal(record, 4), std::nullopt);
    // Keys are whole: 1 does not match the head of 11.
    EXPECT_EQ(CE::GetVal(";11=5", 1), std::nullopt);
}

TEST(CommonExtensionsTest, MarkerSet) {
    std::string set = CE::SetVal("", 15);
    set = CE::SetVal(set, 2);
    EXPECT_EQ(set, "|15||2|");
    EXPECT_TRUE(CE::HasVal(set, 15));
    EXPECT_TRUE(CE::HasVal(set, 2));
    // Each marker has a bar on both sides, so neither 5 nor 1 is found inside |15|.
    EXPECT_FALSE(CE::HasVal(set, 5));
    EXPECT_FALSE(CE::HasVal(set, 1));
}

TEST(CommonExtensionsTest, CollectionsAndRepetition) {
    // An empty map gives no array at all instead of an empty one, so callers must check before
    // they use the result.
    EXPECT_EQ(CE::ToArray(std::map<int, std::string>{}), std::nullopt);
    // Values come out in key order, not in the order they were written.
    EXPECT_EQ(CE::ToArray(std::map<int, std::string>{{2, "b"}, {1, "a"}}), (std::vector<std::string>{"a", "b"}));
    int calls = 0;
    CE::Times(0, [&] { ++calls; });
    CE::Times(-1, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    CE::Times(3, [&] { ++calls; });
    EXPECT_EQ(calls, 3);

    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    CE::Shuffle(a, 42);
    CE::Shuffle(b, 42);
    // The same seed gives the same order; the sorted comparison below shows that no element was
    // lost or doubled.
    EXPECT_EQ(a, b);
    std::sort(b.begin(), b.end());
    EXPECT_EQ(b, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(CommonExtensionsTest, DeltaUsesTheEngineRangeBothEndsIncluded) {
    // The script replaces the next draws: 0 gives the low end 10 - 2 = 8, 1 gives the high end 12.
    // DeltaPercent turns 0.5 into a spread of 5 around 10, so a draw in the middle gives 10.
    engine::Random::Script({0.0, 1.0, 0.5});
    EXPECT_FLOAT_EQ(CE::Delta(10.f, 2.f), 8.f);
    EXPECT_FLOAT_EQ(CE::Delta(10.f, 2.f), 12.f);
    EXPECT_FLOAT_EQ(CE::DeltaPercent(10.f, 0.5f), 10.f);
    // The script is static and would otherwise reach into later tests.
    engine::Random::ClearScript();
}

TEST(CommonExtensionsTest, Log2JoinsValuesWithNullText) {
    engine::LogCapture log;
    // A typed null pointer is printed as the word null, and a boolean with a capital letter. All
    // values go into one entry, separated by spaces.
    const engine::GameObject* none = nullptr;
    CE::Log2("spin", 3, none, 1.5f, true);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "spin 3 null 1.5 True");
}

class CommonExtensionsSceneTest : public foundationtest::FoundationTest {
protected:
    // gtest makes a new fixture object for each test, so each one starts with its own scope of
    // shell services.
    shelltest::ShellServicesScope shellServices;
};

TEST_F(CommonExtensionsSceneTest, CashTextsWithoutAndWithTheSdkManager) {
    // Without a currency source the text falls back to a placeholder and the amount to 0, rather
    // than failing.
    EXPECT_EQ(CE::CurrencyFmt(12345), CE::kPadText);
    EXPECT_EQ(CE::Currency(12345), 0.f);
    engine::GameObject::Create("Sdk")->AddComponent<SDKManager>();
    // Not logged in: rate 1, the review-mode symbol, the default number format.
    EXPECT_FLOAT_EQ(CE::Currency(12345), 1.235f);
    // Rounding happens twice. 12345 coins are 1.2345, rounded to 1.235 for the amount and then to
    // 1.24 for the text; rounding 1.2345 straight to two decimals would give 1.23.
    EXPECT_EQ(CE::CurrencyFmt(12345), "1.24");
    EXPECT_EQ(CE::Fmt(std::int64_t{20000}, CE::kFmtCash), "2.00");
    EXPECT_EQ(CE::Fmt(20000.9f, CE::kFmtCash), "2.00");
}

// Answers with whole amounts in a currency without small units; records the coins asked about.
class WholeAmountCurrency : public CurrencySource {
public:
    std::string GetCountryCode() const override { return "ID"; }
    float GetCurrency(std::int64_t gold) const override {
        asked.push_back(gold);
        return static_cast<float>(gold) * 2.f;
    }
    std::string GetCurrencySymbol() const override { return "Rp"; }
    std::string GetCurrencyFmt() const override { return "0"; }
    // Mutable because GetCurrency is const and still has to record what it was asked.
    mutable std::vector<std::int64_t> asked;
};

TEST_F(CommonExtensionsSceneTest, CashTextsComeFromTheRegisteredCurrencySource) {
    WholeAmountCurrency currency;
    // Declared after currency, so it is destroyed first, while the object it points to still
    // exists.
    foundationtest::ScopedService<CurrencySource> registered(&currency);
    EXPECT_EQ(CE::CurrencyFmt(12), "Rp24");
    EXPECT_FLOAT_EQ(CE::Currency(7), 14.f);
    // The coins arrive unchanged, and each call asks the source once.
    EXPECT_EQ(currency.asked, (std::vector<std::int64_t>{12, 7}));
    ServiceSlot<CurrencySource>::Register([]() -> CurrencySource* { return nullptr; });  // registered, gone
    EXPECT_EQ(CE::CurrencyFmt(12), CE::kPadText);
    EXPECT_EQ(CE::Currency(12), 0.f);
}

TEST_F(CommonExtensionsSceneTest, TransformShortcuts) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    engine::GameObject* child = engine::GameObject::Create("Child", parent->transform());
    engine::Transform* t = child->transform();
    CE::SetX(t, 3);
    EXPECT_FLOAT_EQ(t->position().x, 3.f);
    // SetX works in world space: with the parent at x = 10, a world x of 3 is a local x of -7.
    EXPECT_FLOAT_EQ(t->localPosition().x, -7.f);
    CE::SetLocalY(t, 2);
    CE::MoveLocalXYZ(t, 1, 1, 1);
    // From local (-7, 2, 0), the move adds 1 on each axis.
    EXPECT_EQ(t->localPosition(), (engine::Vector3{-6, 3, 1}));
    CE::SetLocalScaleZ(t, 4);
    EXPECT_EQ(t->localScale(), (engine::Vector3{1, 1, 4}));
    // Changes x and y and keeps the depth of 1. It also puts the object at the origin, on which
    // the angles below depend.
    CE::SetPosition2D(t, {0, 0});
    EXPECT_EQ(t->position(), (engine::Vector3{0, 0, 1}));

    EXPECT_FLOAT_EQ(CE::GetLookAt2D(t, {0, 5}, 0), 0.f);    // straight up: no turn
    // Angles start from straight up and grow counterclockwise, so right is -90 and left is 90.
    EXPECT_FLOAT_EQ(CE::GetLookAt2D(t, {5, 0}, 0), -90.f);  // right
    CE::LookAt2D(t, engine::Vector2{-5, 0}, 0);
    EXPECT_NEAR(t->eulerAngles().z, 90.f, 1e-3f);

    CE::SetActive(t, false);
    EXPECT_FALSE(child->activeSelf());
    CE::SetActive(nullptr, true);  // nothing
}

TEST_F(CommonExtensionsSceneTest, SetTextIsNullSafe) {
    engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Label");
    auto* text = label->AddComponent<engine::Text>();
    CE::SetText(label, "hello");
    EXPECT_EQ(text->text(), "hello");
    // The casts choose between the overloads, since a bare nullptr would fit both. Null targets
    // and an object without a Text are passed over without a crash.
    CE::SetText(static_cast<engine::Transform*>(nullptr), "x");
    CE::SetText(static_cast<engine::GameObject*>(nullptr), "x");
    CE::SetText(engine::GameObject::Create("Plain")->transform(), "x");
}

TEST_F(CommonExtensionsSceneTest, AnimatorAndGraphicShortcuts) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Fx");
    auto* animator = go->AddComponent<engine::Animator>();
    CE::SetEnable(animator, false);
    EXPECT_FALSE(animator->enabled());
    CE::SetEnable(animator, true);
    EXPECT_TRUE(animator->enabled());
    auto* image = go->AddComponent<engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1.f};
    CE::SetColorAlpha(image, 0.5f);
    // The other channels must come through unchanged.
    EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

class CommonExtensionsClickTest : public foundationtest::FoundationTest {
protected:
    // Without a parent the button becomes a root object.
    engine::Button* MakeButton(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->AddComponent<engine::Button>();
    }
};

TEST_F(CommonExtensionsClickTest, OnClickFindsTheButtonByPathAndKeepsOtherListeners) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
    engine::Button* ok = MakeButton("Ok", panel->transform());
    int earlier = 0;
    ok->onClick.AddListener([&] { ++earlier; });
    int clicks = 0;
    engine::LogCapture log;  // no audio manager: the tap sound is skipped with a warning
    CE::OnClick(
        root->transform(), [&] { ++clicks; }, "Panel/Ok");
    ok->Press();
    EXPECT_EQ(clicks, 1);
    // The helper adds its listener beside those already on the button, so the earlier one still
    // runs.
    EXPECT_EQ(earlier, 1);

    CE::OnClick(
        root->transform(), [&] { ++clicks; }, "Panel/Missing");
    // The warning names the path that wasn't found, and nothing is bound.
    EXPECT_TRUE(log.Contains("Panel/Missing", engine::LogLevel::Warning));
    CE::OnClick(static_cast<engine::GameObject*>(nullptr), [&] { ++clicks; });
}

TEST_F(CommonExtensionsClickTest, DoubleClickFiresOnAQuickSecondClickSharedByAllBindings) {
    // The last click time is one static value for all buttons and outlives a test, so it is reset
    // before the first press.
    CE::lastClickTime = 0.f;
    engine::Button* a = MakeButton("A");
    engine::Button* b = MakeButton("B");
    int aRuns = 0, bRuns = 0;
    CE::OnDoubleClick(a->transform(), [&] { ++aRuns; });
    CE::OnDoubleClick(b->transform(), [&] { ++bRuns; });
    engine::LogCapture log;
    // With the last click at 0, a press right at the start would count as the second click of a
    // pair.
    Frames(60);  // away from the shared start time 0
    a->Press();
    EXPECT_EQ(aRuns, 0);
    Frames(18);  // 0.3 s
    b->Press();
    EXPECT_EQ(bRuns, 1);  // the shared last-click time counts A's click
    Frames(30);           // 0.5 s
    a->Press();
    EXPECT_EQ(aRuns, 0);
    // Half time scale: 0.3 s of game time is 0.6 s of real time, too slow.
    engine::Time::SetTimeScale(0.5f);
    Frames(36);
    a->Press();
    EXPECT_EQ(aRuns, 0);
    engine::Time::SetTimeScale(1.f);
}

}  // namespace
