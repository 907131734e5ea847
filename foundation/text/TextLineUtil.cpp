/*
 * Both GetLines overloads walk the text with i as the read position and start as the beginning of
 * the current line, and cut a piece at each break.
 */
#include "foundation/text/TextLineUtil.h"

std::string TextLineUtil::RemoveChar(std::string_view input, char rChar) {
    std::string out;
    out.reserve(input.size());
    for (char c : input) {
        if (c != rChar) out.push_back(c);
    }
    return out;
}

std::vector<std::string> TextLineUtil::GetLines(std::string_view str, bool removeEmptyLines) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    std::size_t i = 0;
    auto add = [&](std::size_t end) {
        if (!removeEmptyLines || end > start) pieces.emplace_back(str.substr(start, end - start));
    };
    while (i < str.size()) {
        std::size_t breakLength = 0;
        // "\r\n" has to be tried before "\r", or "a\r\nb" would give an empty piece between a and
        // b. At the end of the text substr returns fewer characters, so the comparison does not
        // read past it.
        for (std::string_view lineBreak : {kCrLf, kLf, kCr}) {
            if (str.substr(i, lineBreak.size()) == lineBreak) {
                breakLength = lineBreak.size();
                break;
            }
        }
        if (breakLength == 0) {
            ++i;
            continue;
        }
        add(i);
        i += breakLength;
        start = i;
    }
    // Runs for an empty str too, which gives one empty piece unless empty pieces are removed.
    add(str.size());
    return pieces;
}

std::vector<std::string> TextLineUtil::GetLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Only a last line without a break is left here: "a\n" gives just "a", and an empty text gives
    // no lines.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}
