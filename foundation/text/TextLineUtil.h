#pragma once
// Line splitting and character removal.
#include <string>
#include <string_view>
#include <vector>

class TextLineUtil {
public:
    // The line-break texts GetLines(str, removeEmptyLines) splits at, tried in this order.
    static constexpr std::string_view kCrLf = "\r\n";
    static constexpr std::string_view kLf = "\n";
    static constexpr std::string_view kCr = "\r";

    static std::string RemoveChar(std::string_view input, char rChar);
    // str split at every line break; a trailing break gives an empty last piece unless empty
    // pieces are removed.
    static std::vector<std::string> GetLines(std::string_view str, bool removeEmptyLines);
    // The lines as a line reader reads them: "\n", "\r" or "\r\n" end a line, and the last line
    // break starts no further (empty) line.
    static std::vector<std::string> GetLines(std::string_view text);
};
