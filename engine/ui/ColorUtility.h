#pragma once
// Colours written as HTML texts: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (alpha defaults to 1).
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine::ColorUtility {

// The colour of an HTML text; none for any other text.
inline std::optional<Color> TryParseHtmlString(std::string_view text) {
    if (text.size() < 2 || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float channels[4] = {1, 1, 1, 1};
    const bool shortForm = text.size() == 3 || text.size() == 4;
    if (!shortForm && text.size() != 6 && text.size() != 8) return std::nullopt;
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int d = digit(text[i * width + k]);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        if (shortForm) value *= 17;
        channels[i] = static_cast<float>(value) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine::ColorUtility
