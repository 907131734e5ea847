#pragma once
// Filling a value into a text from the server or a language table. Such a text is never used as a
// format: only the literal {0} is replaced, so braces or percent signs in it stay as they are.
#include <string>
#include <string_view>

namespace TextFill {

inline constexpr std::string_view kFirstArgument = "{0}";

// text with every {0} replaced by value.
inline std::string FillFirst(std::string_view text, std::string_view value) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(kFirstArgument); at != std::string_view::npos;
         at = text.find(kFirstArgument, start)) {
        out.append(text.substr(start, at - start));
        out.append(value);
        start = at + kFirstArgument.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace TextFill
