#pragma once
// Colours written as HTML colour texts: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of
// either case; the alpha defaults to opaque).
#include <string_view>

#include "engine/Math.h"

namespace engine {

inline constexpr std::string_view kBadHtmlColor = "not an HTML colour: ";

// Throws std::invalid_argument for any other text.
Color ParseHtmlColor(std::string_view text);

}  // namespace engine
