#pragma once
// Three consecutive symbol ids of a reel strip (the symbols of one window of three rows).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Triple {
public:
    static constexpr std::string_view kStartText = "Triple: ";
    static constexpr std::string_view kSeparator = ", ";

    Triple() = default;
    explicit Triple(std::vector<int> ordering) : ordering(std::move(ordering)) {}

    std::string ToString() const;

    std::vector<int> ordering;
};
