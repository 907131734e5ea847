#include "engine/Hash.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct DigestCase {
    std::string data;
    std::string sha256;
    std::string md5;
};

TEST(HashTest, DigestsMatchStandardVectors) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", "900150983cd24fb0d6963f7d28e17f72"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(Hash::Sha256Hex(c.data), c.sha256);
        EXPECT_EQ(Hash::Md5Hex(c.data), c.md5);
        EXPECT_EQ(Hash::ToHex(Hash::Sha256(c.data)), c.sha256);
        EXPECT_EQ(Hash::Sha256(c.data).size(), 32u);
        EXPECT_EQ(Hash::Md5(c.data).size(), 16u);
    }
}

struct HmacCase {
    const char* name;
    std::string key;
    std::string data;
    std::string expected;
};

TEST(HashTest, HmacSha256MatchesRfc4231) {
    const HmacCase cases[] = {
        {"case 1", std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"case 2", "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        // Not in the RFC; an empty key must still be a key, not "no key".
        {"empty key", "", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hash::HmacSha256Hex(c.key, c.data), c.expected);
        EXPECT_EQ(Hash::ToHex(Hash::HmacSha256(c.key, c.data)), c.expected);
    }
}

TEST(HashTest, InputsAreBytesNotCStrings) {
    const std::string withNul("a\0b", 3);
    EXPECT_NE(Hash::Sha256Hex(withNul), Hash::Sha256Hex("a"));
    EXPECT_EQ(Hash::ToHex(std::string("\x00\xff\x10", 3)), "00ff10");
}

}  // namespace
}  // namespace engine
