/*
 * Checks that a server text has its numbered places filled in one pass while everything else in it
 * stays literal.
 */
#include "reward/extensions/core/ExtendsFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtendsFormatServerTextTest, ATextFromTheServerIsNeverAFormatOnlyItsNumberedPlacesAreFilled) {
    struct Case {
        const char* text;
        const char* filled;
    };
    // Just one value is passed, so {1} has nothing to fill it and stays in the text.
    const Case cases[] = {
        {"Invite {0} friends", "Invite 7 friends"},
        {"{0}/{0}", "7/7"},
        {"100% of {1} and %s %n {}", "100% of {1} and %s %n {}"},  // formats of other kinds stay
        {"{0", "{0"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExtendsFormat::Format(c.text, {"7"}), c.filled);
    }
    EXPECT_EQ(ExtendsFormat::Format("x{0}y", {"{0}"}), "x{0}y");  // a value is not filled again
}

}  // namespace
