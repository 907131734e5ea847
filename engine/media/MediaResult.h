#pragma once
// Outcome of decoding media bytes: the value, or a clear reason why there is none.
#include <optional>
#include <string>

namespace engine {

template <class T>
struct MediaResult {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
    static MediaResult Fail(std::string reason) { return {std::nullopt, std::move(reason)}; }
};

}  // namespace engine
