#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mediatest {

// A fixture file of tests/data/media, whole.
inline std::vector<std::uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(SLOT_TEST_DATA_DIR) + "/media/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> Prefix(const std::vector<std::uint8_t>& bytes, std::size_t count) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size()))};
}

// The signature followed by bytes that are no picture or sound at all.
inline std::vector<std::uint8_t> Garbage(std::vector<std::uint8_t> signature) {
    for (int i = 0; i < 200; ++i) signature.push_back(static_cast<std::uint8_t>((i * 73 + 11) % 251));
    return signature;
}

}  // namespace mediatest
