/*
 * Turns buffers, colours and arrays into text by separating where an element lives from how it is
 * printed. Each BufTostring overload wraps its array in an Element through Flat or Nested,
 * together with a small function that formats one value, and hands it to FullDump or
 * RowColumnDump. Those ask the Element for each position, skip what it does not hold, and collect
 * the rest in a Line that is logged once per row or column. JoinedText serves the two functions
 * that return a string instead of logging.
 */
#include "foundation/util/DebugDump.h"

#include <functional>

#include "engine/Log.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/text/TextOf.h"

namespace {

// One line: the starting text and what was added; written only when something was.
class Line {
public:
    void Add(std::string_view text) {
        text_ += text;
        added_ = true;
    }
    // A line prefix does not count as content.
    void Prefix(std::string_view text) { text_ += text; }
    void Write() const {
        if (added_) engine::Log::Info(std::string(DebugDump::kStart) + text_);
    }

private:
    std::string text_;
    bool added_ = false;
};

std::string FloatText(float f) { return NumberFormatter::Composite(DebugDump::kFloatFormat, f); }
std::string IntegerText(std::int64_t i) {
    return NumberFormatter::Format(i) + std::string(DebugDump::kElementSeparator);
}
std::string IndexText(int i) { return NumberFormatter::Format(i) + std::string(DebugDump::kIndexSeparator); }

// Element (r, c) as text, or nothing when the buffer does not hold it.
using Element = std::function<bool(int r, int c, std::string& out)>;

// A row whose elements are all missing produces no output, even with a linePrefix, because Prefix
// leaves added_ false.
void FullDump(int width, int height, const Element& element, std::string_view linePrefix = {},
              bool columnIndex = false) {
    for (int r = 0; r < height; ++r) {
        Line line;
        line.Prefix(linePrefix);
        for (int c = 0; c < width; ++c) {
            std::string text;
            // Skips rather than stops, so the index printed for a later element is still its real
            // column.
            if (!element(r, c, text)) continue;
            if (columnIndex) line.Add(IndexText(c));
            line.Add(text);
        }
        line.Write();
    }
}

// The row and the column are checked separately, so passing -1 for one dumps just the other. A
// label is logged before the elements are looked up, so it can appear with no line after it.
void RowColumnDump(int width, int height, int row, int column, const Element& element, bool numbers) {
    if (row >= 0 && row < height) {
        engine::Log::Info(std::string(DebugDump::kRowLabel) + NumberFormatter::Format(row));
        Line line;
        for (int c = 0; c < width; ++c) {
            std::string text;
            if (!element(row, c, text)) continue;
            if (numbers) line.Add(IndexText(c));
            line.Add(text);
        }
        line.Write();
    }
    if (column >= 0 && column < width) {
        engine::Log::Info(std::string(DebugDump::kColumnLabel) + NumberFormatter::Format(column));
        Line line;
        for (int r = 0; r < height; ++r) {
            std::string text;
            if (!element(r, column, text)) continue;
            if (numbers) line.Add(IndexText(r));
            line.Add(text);
        }
        line.Write();
    }
}

// The returned Element holds a copy of the span, not of the data, so the array must stay alive
// while the Element is used; the callers here use it up within a single call.
template <class T, class F>
Element Flat(std::span<const T> a, int width, F text) {
    return [a, width, text](int r, int c, std::string& out) {
        // Computed in 64 bits so that a large width times r cannot overflow int. With width 4, r =
        // 2 and c = 1 give index 9, which an array of 9 elements does not hold.
        const long long index = static_cast<long long>(width) * r + c;
        if (index < 0 || index >= static_cast<long long>(a.size())) return false;
        out = text(a[static_cast<std::size_t>(index)]);
        return true;
    };
}

// Captures the outer vector by reference, so the Element must not outlive a.
template <class T, class F>
Element Nested(const std::vector<std::vector<T>>& a, F text) {
    return [&a, text](int r, int c, std::string& out) {
        // The row test must come first, because the second operand indexes a[r]. Rows may differ
        // in length, and r and c are never negative: the dumps loop from 0 and check a chosen row
        // or column beforehand.
        if (r >= static_cast<int>(a.size()) || c >= static_cast<int>(a[static_cast<std::size_t>(r)].size()))
            return false;
        out = text(a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        return true;
    };
}

}  // namespace

void DebugDump::WriteHeader(std::string_view header) { engine::Log::Info(header); }

void DebugDump::WriteLabel(std::string_view label, int index) {
    engine::Log::Info(std::string(label) + NumberFormatter::Format(index));
}

void DebugDump::WriteColorLine(const std::vector<engine::Color>& colors, int component) {
    Line line;
    for (const engine::Color& color : colors) {
        switch (component) {
            case -1:
                // kFloatFormat carries its own trailing space, so only this case appends
                // kElementSeparator.
                line.Add(TextOf(color) + std::string(kElementSeparator));
                break;
            case 0:
                line.Add(FloatText(color.r));
                break;
            case 1:
                line.Add(FloatText(color.g));
                break;
            case 2:
                line.Add(FloatText(color.b));
                break;
            case 3:
                line.Add(FloatText(color.a));
                break;
            default:
                break;
        }
    }
    line.Write();
}

void DebugDump::BufTostring(std::span<const float> a, int width, int height) {
    WriteHeader(kFloatHeader);
    FullDump(width, height, Flat(a, width, FloatText));
}

void DebugDump::BufTostring(std::span<const float> a, int width, int height, int row, int column, bool numbers) {
    WriteHeader(kFloatHeader);
    RowColumnDump(width, height, row, column, Flat(a, width, FloatText), numbers);
}

void DebugDump::BufTostring(const std::vector<std::vector<float>>& a, int width, int height) {
    WriteHeader(kFloat2DHeader);
    FullDump(width, height, Nested(a, FloatText), {}, true);
}

void DebugDump::BufTostring(const std::vector<std::vector<float>>& a, int width, int height, int row, int column) {
    WriteHeader(kFloat2DHeader);
    RowColumnDump(width, height, row, column, Nested(a, FloatText), false);
}

void DebugDump::BufTostring(std::span<const int> a, int width, int height, std::string_view prefix, char separator) {
    auto text = [separator](int v) { return NumberFormatter::Format(v) + std::string(1, separator); };
    FullDump(width, height, Flat(a, width, text), prefix);
}

void DebugDump::BufTostring(const std::vector<std::vector<int>>& a, int width, int height, std::string_view prefix,
                            char separator) {
    auto text = [separator](int v) { return NumberFormatter::Format(v) + std::string(1, separator); };
    FullDump(width, height, Nested(a, text), prefix);
}

void DebugDump::BufTostring(std::span<const std::int64_t> a, int width, int height) {
    WriteHeader(kLongHeader);
    FullDump(width, height, Flat(a, width, IntegerText));
}

void DebugDump::BufTostring(std::span<const std::int64_t> a, int width, int height, int row, int column) {
    WriteHeader(kLongHeader);
    RowColumnDump(width, height, row, column, Flat(a, width, IntegerText), false);
}

void DebugDump::BufTostring(const std::vector<std::vector<std::int64_t>>& a, int width, int height) {
    WriteHeader(kLong2DHeader);
    FullDump(width, height, Nested(a, IntegerText));
}

void DebugDump::BufTostring(const std::vector<std::vector<std::int64_t>>& a, int width, int height, int row,
                            int column) {
    WriteHeader(kLong2DHeader);
    RowColumnDump(width, height, row, column, Nested(a, IntegerText), false);
}

void DebugDump::BufTostring(const std::vector<std::vector<std::uint8_t>>& a, int width, int height) {
    WriteHeader(kByte2DHeader);
    // The byte is widened to a 64-bit integer, so it prints as a number: 65 gives 65 and not a
    // letter.
    FullDump(width, height, Nested(a, [](std::uint8_t v) { return IntegerText(v); }));
}

void DebugDump::BufTostring(std::span<const double> a, int width, int height) {
    WriteHeader(kDoubleHeader);
    // The range tests are negated comparisons so that NaN, which fails every comparison, enters
    // the first branch, where v != v turns it into 0. Casting NaN or an out-of-range value would
    // be undefined. 2.9 becomes 2 and -2.9 becomes -2.
    auto text = [](double v) {
        // Truncated toward zero; values outside the 64-bit range are clamped to it.
        if (!(v > -9.2233720368547758e18)) return IntegerText(v != v ? 0 : INT64_MIN);
        // The literal is 2 to the power 63, one more than INT64_MAX, which a double cannot
        // represent exactly; values that pass both tests fit the cast below.
        if (!(v < 9.2233720368547758e18)) return IntegerText(INT64_MAX);
        return IntegerText(static_cast<std::int64_t>(v));
    };
    FullDump(width, height, Flat(a, width, text));
}

void DebugDump::BufTostring(std::span<const engine::Vector2> a, int width, int height) {
    WriteHeader(kVectorHeader);
    // Here x and y are two plain entries, one after the other; the row and column dump below uses
    // kVectorFormat, which puts them in parentheses.
    FullDump(width, height, Flat(a, width, [](engine::Vector2 v) { return FloatText(v.x) + FloatText(v.y); }));
}

void DebugDump::BufTostring(std::span<const engine::Vector2> a, int width, int height, int row, int column) {
    WriteHeader(kVectorHeader);
    auto text = [](engine::Vector2 v) { return NumberFormatter::Composite(kVectorFormat, v.x, v.y); };
    RowColumnDump(width, height, row, column, Flat(a, width, text), false);
}

namespace {
template <class T, class F>
std::string JoinedText(const std::vector<T>* items, const std::vector<char>* divider, char endChar, F text) {
    std::string out(DebugDump::kStart);
    // A missing or empty list gives the starting text alone, without endChar.
    if (!items || items->empty()) return out;
    if (!divider || divider->empty()) {
        for (const T& item : *items) out += text(item, false);
        return out + endChar;
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        out += text((*items)[i], true);
        const bool last = i + 1 == items->size();
        // After the last item each divider character is replaced by endChar: a and b with divider
        // {',', ' '} and endChar ';' give "a, b;;", while without a divider they give "ab;".
        for (char d : *divider) out.push_back(last ? endChar : d);
    }
    return out;
}
}  // namespace

std::string DebugDump::FloatsToString(const std::vector<float>* floats, const std::vector<char>* divider,
                                      char endChar) {
    return JoinedText(floats, divider, endChar, [](float f, bool divided) {
        return NumberFormatter::Format(f) + (divided ? std::string(kFloatSuffix) : std::string());
    });
}

std::string DebugDump::CharsToString(const std::vector<char>* chars, const std::vector<char>* divider, char endChar) {
    return JoinedText(chars, divider, endChar, [](char c, bool) { return std::string(1, c); });
}
