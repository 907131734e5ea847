#pragma once
// Diagnostics: numeric buffers, textures and GPU buffers written to the engine log as text, one
// line per row (rows 0 up, elements in column order), or one chosen row and one chosen column; and
// float or character arrays turned into one text. A buffer is width columns by height rows: a flat
// array holds row r, column c at width * r + c, a two-dimensional one at [r][c]. Elements a buffer
// does not hold (a shorter array) are left out; an empty line is not written.
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

// Anything with a pixel size and colours by column x and row y (y = 0 the bottom row).
template <class T>
concept DumpableTexture = requires(const T& t, int x, int y) {
    { t.width() } -> std::convertible_to<int>;
    { t.height() } -> std::convertible_to<int>;
    { t.GetPixel(x, y) } -> std::convertible_to<engine::Color>;
};
// A GPU buffer that can be read back into floats.
template <class T>
concept DumpableComputeBuffer = requires(const T& c, std::vector<float>& out) {
    c.GetData(out);
};

class DebugDump {
public:
    static constexpr std::string_view kStart = "";
    static constexpr std::string_view kFloatHeader = "float buffer";
    static constexpr std::string_view kFloat2DHeader = "float buffer [row, column]";
    static constexpr std::string_view kLongHeader = "long buffer";
    static constexpr std::string_view kLong2DHeader = "long buffer [row, column]";
    static constexpr std::string_view kByte2DHeader = "byte buffer [row, column]";
    static constexpr std::string_view kDoubleHeader = "double buffer";
    static constexpr std::string_view kVectorHeader = "vector2 buffer";
    static constexpr std::string_view kComputeHeader = "compute buffer";
    static constexpr std::string_view kTextureHeader = "texture";
    static constexpr std::string_view kRowLabel = "row ";
    static constexpr std::string_view kColumnLabel = "column ";
    static constexpr std::string_view kTextureRowLabel = "texture row ";
    static constexpr std::string_view kTextureColumnLabel = "texture column ";
    static constexpr std::string_view kFloatFormat = "{0:F3} ";
    static constexpr std::string_view kVectorFormat = "({0:F3}, {1:F3}) ";
    static constexpr std::string_view kElementSeparator = " ";
    static constexpr std::string_view kIndexSeparator = ":";
    static constexpr std::string_view kFloatSuffix = "f";

    // Flat float arrays.
    static void BufTostring(std::span<const float> a, int width, int height);
    static void BufTostring(std::span<const float> a, int width, int height, int row, int column, bool numbers = false);
    // Two-dimensional float arrays; the full dump puts each element's column index before it.
    static void BufTostring(const std::vector<std::vector<float>>& a, int width, int height);
    static void BufTostring(const std::vector<std::vector<float>>& a, int width, int height, int row, int column);
    // Integer arrays without a header: each line starts with prefix, each element ends with separator.
    static void BufTostring(std::span<const int> a, int width, int height, std::string_view prefix, char separator);
    static void BufTostring(const std::vector<std::vector<int>>& a, int width, int height, std::string_view prefix,
                            char separator);
    static void BufTostring(std::span<const std::int64_t> a, int width, int height);
    static void BufTostring(std::span<const std::int64_t> a, int width, int height, int row, int column);
    static void BufTostring(const std::vector<std::vector<std::int64_t>>& a, int width, int height);
    static void BufTostring(const std::vector<std::vector<std::int64_t>>& a, int width, int height, int row,
                            int column);
    static void BufTostring(const std::vector<std::vector<std::uint8_t>>& a, int width, int height);
    // Doubles are written truncated toward zero, as integers.
    static void BufTostring(std::span<const double> a, int width, int height);
    static void BufTostring(std::span<const engine::Vector2> a, int width, int height);
    static void BufTostring(std::span<const engine::Vector2> a, int width, int height, int row, int column);

    // GPU buffers: their own header, then what the flat float dump writes.
    template <DumpableComputeBuffer TBuffer>
    static void BufTostring(const TBuffer& c, int width, int height) {
        BufTostring(ReadBack(c, width, height, kComputeHeader), width, height);
    }
    template <DumpableComputeBuffer TBuffer>
    static void BufTostring(const TBuffer& c, int width, int height, int row, int column, bool numbers = false) {
        BufTostring(ReadBack(c, width, height, kComputeHeader), width, height, row, column, numbers);
    }

    // Textures: every pixel's colour, or one channel (0 red .. 3 alpha; others write nothing).
    template <DumpableTexture TTexture>
    static void Texture2DToString(const TTexture& a) {
        WriteHeader(kTextureHeader);
        for (int y = 0; y < a.height(); ++y) {
            std::vector<engine::Color> row;
            for (int x = 0; x < a.width(); ++x) row.push_back(a.GetPixel(x, y));
            WriteColorLine(row, -1);
        }
    }
    template <DumpableTexture TTexture>
    static void Texture2DToString(const TTexture& a, int component) {
        WriteHeader(kTextureHeader);
        for (int y = 0; y < a.height(); ++y) {
            std::vector<engine::Color> row;
            for (int x = 0; x < a.width(); ++x) row.push_back(a.GetPixel(x, y));
            WriteColorLine(row, component);
        }
    }
    template <DumpableTexture TTexture>
    static void Texture2DToString(const TTexture& a, int row, int column) {
        Texture2DToString(a, -1, row, column);
    }
    template <DumpableTexture TTexture>
    static void Texture2DToString(const TTexture& a, int component, int row, int column) {
        WriteHeader(kTextureHeader);
        if (row >= 0 && row < a.height()) {
            WriteLabel(kTextureRowLabel, row);
            std::vector<engine::Color> line;
            for (int x = 0; x < a.width(); ++x) line.push_back(a.GetPixel(x, row));
            WriteColorLine(line, component);
        }
        if (column >= 0 && column < a.width()) {
            WriteLabel(kTextureColumnLabel, column);
            std::vector<engine::Color> line;
            for (int y = 0; y < a.height(); ++y) line.push_back(a.GetPixel(column, y));
            WriteColorLine(line, component);
        }
    }

    // The starting text, then each element (floats with kFloatSuffix when there is a divider);
    // between elements the divider's characters; after the last, endChar once per divider
    // character (once without a divider).
    static std::string FloatsToString(const std::vector<float>* floats, const std::vector<char>* divider, char endChar);
    static std::string CharsToString(const std::vector<char>* chars, const std::vector<char>* divider, char endChar);

private:
    template <DumpableComputeBuffer TBuffer>
    static std::vector<float> ReadBack(const TBuffer& c, int width, int height, std::string_view header) {
        WriteHeader(header);
        std::vector<float> data(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0));
        c.GetData(data);
        return data;
    }
    static void WriteHeader(std::string_view header);
    static void WriteLabel(std::string_view label, int index);
    // -1: colours; 0..3: that channel; others: nothing.
    static void WriteColorLine(const std::vector<engine::Color>& colors, int component);
};
