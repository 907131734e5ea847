/*
 * Checks the text that buffers, textures and arrays are dumped as, reading it back from the
 * captured log. The full and partial dumps write a header line and then one line per row, with a
 * space after each value, including the last. The buffers are flat and stored row by row, with the
 * width given before the height.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/util/DebugDump.h"

namespace {

std::vector<std::string> Lines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.message);
    return lines;
}

using L = std::vector<std::string>;

TEST(DebugDumpTest, FullDumpsWriteOneLinePerRow) {
    engine::LogCapture log;
    const std::vector<float> a{1, 2, 3, 4, 5, 6};
    DebugDump::BufTostring(a, 3, 2);
    EXPECT_EQ(Lines(log), (L{"float buffer", "1.000 2.000 3.000 ", "4.000 5.000 6.000 "}));
    log.Clear();
    DebugDump::BufTostring(a, 3, 0);
    // A height of 0 leaves only the header.
    EXPECT_EQ(Lines(log), (L{"float buffer"}));
    log.Clear();
    DebugDump::BufTostring(std::vector<double>{2.9, -2.9}, 2, 1);
    // Doubles are cut towards zero, not rounded: 2.9 gives 2 and -2.9 gives -2.
    EXPECT_EQ(Lines(log), (L{"double buffer", "2 -2 "}));
    log.Clear();
    DebugDump::BufTostring(std::vector<std::vector<float>>{{1, 2}}, 2, 1);
    EXPECT_EQ(Lines(log), (L{"float buffer [row, column]", "0:1.000 1:2.000 "}));
}

TEST(DebugDumpTest, RowAndColumnPartsSkipIndicesOutOfRange) {
    engine::LogCapture log;
    const std::vector<float> a{1, 2, 3, 4, 5, 6};
    // The last numbers pick row 1 and column 2. The row holds elements 3 to 5, the column elements
    // 2 and 2 + 3 = 5; true puts the index before each value.
    DebugDump::BufTostring(a, 3, 2, 1, 2, true);
    EXPECT_EQ(Lines(log), (L{"float buffer", "row 1", "0:4.000 1:5.000 2:6.000 ", "column 2", "0:3.000 1:6.000 "}));
    log.Clear();
    // A row of -1 is out of range, so only the column is written.
    DebugDump::BufTostring(a, 3, 2, -1, 0);
    EXPECT_EQ(Lines(log), (L{"float buffer", "column 0", "1.000 4.000 "}));
    log.Clear();
    DebugDump::BufTostring(std::vector<std::int64_t>{7, 8}, 2, 1, 1, 5);
    EXPECT_EQ(Lines(log), (L{"long buffer"}));
}

TEST(DebugDumpTest, PrefixWritersHaveNoHeader) {
    engine::LogCapture log;
    // The pay-table builder's line of five symbol ids.
    DebugDump::BufTostring(std::vector<int>{3, 1, 4, 1, 5}, 5, 1, DebugDump::kStart, ' ');
    EXPECT_EQ(Lines(log), (L{"3 1 4 1 5 "}));
    log.Clear();
    // No rows means no line at all, not even the prefix.
    DebugDump::BufTostring(std::vector<int>{1, 2}, 2, 0, ">", ',');
    DebugDump::BufTostring(std::vector<int>{}, 2, 1, ">", ',');  // shorter than width x height
    EXPECT_TRUE(Lines(log).empty());
}

struct FakeTexture {
    int width() const { return 2; }
    int height() const { return 1; }
    engine::Color GetPixel(int x, int) const { return x == 0 ? engine::Color::red() : engine::Color::clear(); }
};

struct FakeComputeBuffer {
    // Fills the vector as far as its size goes and never grows it, so the caller has to size it to
    // width x height first.
    void GetData(std::vector<float>& out) const {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(i);
    }
};

TEST(DebugDumpTest, TexturesAndComputeBuffers) {
    engine::LogCapture log;
    DebugDump::Texture2DToString(FakeTexture{});
    DebugDump::Texture2DToString(FakeTexture{}, 3);
    // With 3 each pixel is one number instead of a full colour; 7 writes only the header.
    DebugDump::Texture2DToString(FakeTexture{}, 7);
    EXPECT_EQ(Lines(log), (L{"texture", "RGBA(1.000, 0.000, 0.000, 1.000) RGBA(0.000, 0.000, 0.000, 0.000) ", "texture",
                             "1.000 0.000 ", "texture"}));
    log.Clear();
    DebugDump::BufTostring(FakeComputeBuffer{}, 2, 1);
    EXPECT_EQ(Lines(log), (L{"compute buffer", "float buffer", "0.000 1.000 "}));
}

TEST(DebugDumpTest, ArraysToOneText) {
    const std::vector<char> ab{'a', 'b'};
    const std::vector<char> divider{',', ';'};
    // The divider goes between the elements. After the last one the end character is written once
    // for each divider character, here twice, and once if there is no divider.
    EXPECT_EQ(DebugDump::CharsToString(&ab, &divider, '.'), "a,;b..");
    EXPECT_EQ(DebugDump::CharsToString(&ab, nullptr, '.'), "ab.");
    EXPECT_EQ(DebugDump::CharsToString(nullptr, &divider, '.'), "");
    const std::vector<float> floats{1.5f, 2};
    const std::vector<char> comma{','};
    EXPECT_EQ(DebugDump::FloatsToString(&floats, &comma, ']'), "1.5f,2f]");
    // Without a divider the numbers also lose their f suffix and run together: 1.5 and 2 become
    // 1.52.
    EXPECT_EQ(DebugDump::FloatsToString(&floats, nullptr, ']'), "1.52]");
}

}  // namespace
