/*
 * Covers the helpers that put 64-bit integers, booleans and whole objects into engine::Prefs.
 * Longs are kept as decimal text, booleans as integers and objects as JSON text. Reading takes a
 * default, returned when the key is absent or its text can't be parsed.
 */
#include "foundation/data/PrefsExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "foundation/FoundationTestUtil.h"

namespace {

struct Saved {
    int level = 0;
    std::string name;
    std::vector<int> items;
    ENGINE_FIELDS(level, name, items)
};

class PrefsExtensionsTest : public foundationtest::FoundationTest {};

TEST_F(PrefsExtensionsTest, LongValuesRoundTripAsInvariantText) {
    PrefsExtensions::SetLong("k", -5);
    EXPECT_EQ(engine::Prefs::GetString("k"), "-5");
    EXPECT_EQ(PrefsExtensions::GetLong("k", 7), -5);
    // The largest 64-bit value has 19 digits and would lose its low digits if it passed through a
    // double.
    PrefsExtensions::SetLong("big", INT64_MAX);
    EXPECT_EQ(PrefsExtensions::GetLong("big", 0), INT64_MAX);
    EXPECT_EQ(PrefsExtensions::GetLong("absent", 7), 7);
}

TEST_F(PrefsExtensionsTest, StoredTextsReadAsLongOrFallBackToTheDefault) {
    // Outer whitespace and a leading plus are accepted. A word, empty text, a space between digits
    // and a 20-digit number that overflows 64 bits all give the default, 7.
    struct Case {
        const char* text;
        std::int64_t expected;
    } cases[] = {
        {" 42 ", 42}, {"+8", 8}, {"\t-3\n", -3}, {"word", 7}, {"", 7}, {"4 2", 7}, {"99999999999999999999", 7},
    };
    for (const Case& c : cases) {
        engine::Prefs::SetString("k", c.text);
        EXPECT_EQ(PrefsExtensions::GetLong("k", 7), c.expected) << '"' << c.text << '"';
    }
    // Starts as true so that the check below proves the call itself cleared it.
    bool parsed = true;
    EXPECT_EQ(PrefsExtensions::StringToLongInt("x1", parsed), 0);
    EXPECT_FALSE(parsed);
}

TEST_F(PrefsExtensionsTest, BoolsAreIntsAndAnEmptyKeyStoresNothing) {
    EXPECT_TRUE(PrefsExtensions::GetBool("absent", true));
    EXPECT_FALSE(PrefsExtensions::GetBool("absent", false));
    PrefsExtensions::SetBool("on", true);
    EXPECT_EQ(engine::Prefs::GetInt("on"), 1);
    EXPECT_TRUE(PrefsExtensions::GetBool("on", false));
    // The setters ignore an empty key without throwing.
    PrefsExtensions::SetBool("", true);
    PrefsExtensions::SetLong("", 3);
    PrefsExtensions::SetObject("", Saved{});
    EXPECT_FALSE(engine::Prefs::HasKey(""));
}

TEST_F(PrefsExtensionsTest, ObjectsRoundTripAndBadTextGivesTheDefault) {
    PrefsExtensions::SetObject("o", Saved{3, "ab", {1, 2}});
    const Saved read = PrefsExtensions::GetObject("o", Saved{});
    EXPECT_EQ(read.level, 3);
    EXPECT_EQ(read.name, "ab");
    EXPECT_EQ(read.items, (std::vector<int>{1, 2}));
    engine::Prefs::SetString("o", "{not json");
    // Level 9 differs from the 3 saved earlier, so it can only come from the default passed in.
    EXPECT_EQ(PrefsExtensions::GetObject("o", Saved{9, "d", {}}).level, 9);
    EXPECT_EQ(PrefsExtensions::GetObject("absent", Saved{8, "", {}}).level, 8);
}

}  // namespace
