/*
 * Checks how TextLineUtil splits text into lines and removes a character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/TextLineUtil.h"

namespace {

using Lines = std::vector<std::string>;

// The pair \r\n counts as one break, while \n\n leaves an empty piece between. With false, a final
// break also yields an empty last piece.
TEST(TextLineUtilTest, SplitAtEveryBreakKeepingOrDroppingEmptyPieces) {
    EXPECT_EQ(TextLineUtil::GetLines("a\r\nb\n\nc\rd\n", false), (Lines{"a", "b", "", "c", "d", ""}));
    EXPECT_EQ(TextLineUtil::GetLines("a\r\nb\n\nc\rd\n", true), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(TextLineUtil::GetLines("", false), (Lines{""}));
}

// Without the flag, inner empty lines stay and empty text has no lines.
TEST(TextLineUtilTest, ReaderLinesHaveNoEmptyLastLine) {
    EXPECT_EQ(TextLineUtil::GetLines("a\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(TextLineUtil::GetLines("a\r\n\r\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(TextLineUtil::GetLines("a\r\rb\r"), (Lines{"a", "", "b"}));
    EXPECT_EQ(TextLineUtil::GetLines(""), (Lines{}));
}

TEST(TextLineUtilTest, RemoveChar) { EXPECT_EQ(TextLineUtil::RemoveChar("a,b,,c", ','), "abc"); }

}  // namespace
