/*
 * Checks the text form of GUIDs: 500 fresh ones must be distinct, lower case and marked as version
 * 4, fixed bytes must give known text, and the shape check must refuse malformed text.
 */
#include "engine/system/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

namespace {

using engine::Guid;

TEST(GuidTest, NewGuidsAreVersion4TextsAndDoNotRepeatUnderASeededRandom) {
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        engine::Random::InitState(7);  // a seeded game random must not make GUIDs repeat
        const std::string id = Guid::NewGuid();
        ASSERT_TRUE(Guid::IsGuid(id)) << id;
        // Index 14 opens the third group (8 + 1 + 4 + 1) and index 19 the fourth, where the
        // version and variant digits sit.
        EXPECT_EQ(id[14], '4');
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        EXPECT_EQ(id, [&] {
            std::string lower = id;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return lower;
        }());
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 500u);
}

TEST(GuidTest, TextFormOfBytesAndTheShapeCheck) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0xf0 + i % 16);
    // Byte 6, 0xf6, comes out as 46 and byte 8, 0xf8, as b8: the version and variant bits
    // overwrite the given ones.
    EXPECT_EQ(Guid::FromBytes(bytes), "f0f1f2f3-f4f5-46f7-b8f9-fafbfcfdfeff");
    EXPECT_EQ(Guid::FromBytes({}), "00000000-0000-4000-8000-000000000000");
    for (const char* bad : {"", "f0f1f2f3f4f546f7b8f9fafbfcfdfeff", "f0f1f2f3-f4f5-46f7-b8f9-fafbfcfdfef",
                            "g0f1f2f3-f4f5-46f7-b8f9-fafbfcfdfeff", "f0f1f2f3-f4f5-46f7-b8f9_fafbfcfdfeff"}) {
        EXPECT_FALSE(Guid::IsGuid(bad)) << bad;
    }
    EXPECT_TRUE(Guid::IsGuid("F0F1F2F3-F4F5-46F7-B8F9-FAFBFCFDFEFF"));
}

}  // namespace
