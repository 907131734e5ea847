#pragma once
// Fixed-width text fields and small array helpers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/TextOf.h"

class TextFormatUtil {
public:
    enum class FieldAllign { Left = 0, Right = 1, Center = 2 };

    // The composite format item "{0,<field>}" or "{0,<field>:<pattern>}".
    static constexpr std::string_view kItemOpening = "{0,";
    static constexpr std::string_view kItemClosing = "}";
    static constexpr std::string_view kPatternSeparator = ":";
    static constexpr char kFill = '*';
    static constexpr std::string_view kListSeparator = ", ";

    // s right-aligned in a field of width field (wider texts pass unshortened).
    static std::string ToString(std::string_view s, int field);
    // Left and Center fill up to the width with asterisks; Right is ToString(s, field).
    static std::string ToString(std::string_view s, int field, FieldAllign fAllign);
    static std::string ToString(float fNumber, std::string_view format, int field);

    // Each element's text followed by the list separator, also after the last.
    template <class T>
    static std::string JoinAll(const std::vector<T>& a) {
        std::string out;
        for (const T& item : a) out += TextOf(item) + std::string(kListSeparator);
        return out;
    }
    // Element-wise products; nothing when the lengths differ.
    static std::optional<std::vector<float>> MultiplyEach(const std::vector<float>& a, const std::vector<float>& b);
};
