#pragma once
// Compiled zone files made by tests: one transition table and its offsets.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace enginetest {

struct ZoneFile {
    // UTC seconds of a transition and the index of the type that holds from then on.
    using Transition = std::pair<std::int64_t, unsigned char>;

    // A file of the version ('\0', '2', ...) whose types have the given offsets (seconds). Version 2
    // files carry the table twice, with 32-bit and with 64-bit times, and a footer.
    static std::string Make(char version, const std::vector<Transition>& transitions, const std::vector<int>& offsets) {
        std::string file = Block(version, transitions, offsets, 4);
        if (version != '\0') file += Block(version, transitions, offsets, 8) + "\n\n";
        return file;
    }

private:
    static void Put(std::string& out, std::uint64_t value, int width) {
        for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
    static std::string Block(char version, const std::vector<Transition>& transitions, const std::vector<int>& offsets,
                             int width) {
        std::string out = "TZif";
        out.push_back(version);
        out.append(15, '\0');
        const std::uint64_t counts[] = {0, 0, 0, transitions.size(), offsets.size(), 4};
        for (std::uint64_t count : counts) Put(out, count, 4);
        for (const auto& t : transitions) Put(out, static_cast<std::uint64_t>(t.first), width);
        for (const auto& t : transitions) out.push_back(static_cast<char>(t.second));
        for (int offset : offsets) {
            Put(out, static_cast<std::uint32_t>(offset), 4);
            out.push_back('\0');  // not daylight saving
            out.push_back('\0');  // designation index
        }
        out += "ZZZ";
        out.push_back('\0');
        return out;
    }
};

}  // namespace enginetest
