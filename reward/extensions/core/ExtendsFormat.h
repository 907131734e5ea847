#pragma once
// Fills the numbered places {0}, {1}, ... of a localized or fixed format text with texts; a place
// without an argument is left as it is.
#include <initializer_list>
#include <string>
#include <string_view>

namespace ExtendsFormat {

inline std::string Format(std::string_view pattern, std::initializer_list<std::string> args) {
    std::string out(pattern);
    std::size_t index = 0;
    for (const std::string& arg : args) {
        const std::string place = "{" + std::to_string(index++) + "}";
        for (std::size_t at = out.find(place); at != std::string::npos; at = out.find(place, at + arg.size()))
            out.replace(at, place.size(), arg);
    }
    return out;
}

}  // namespace ExtendsFormat
