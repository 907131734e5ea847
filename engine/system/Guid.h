#pragma once
// Random GUIDs: version 4 (random) identifiers in the usual 8-4-4-4-12 lower-case hex form. They
// come from the system's random source, never from the game's seedable Random, so scripted or
// seeded runs still get identifiers no other install has.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    static constexpr std::size_t kTextLength = 36;

    // A new random GUID text, for example "3f2b8c1e-9a4d-4e7b-8c21-0d5e6f7a8b9c".
    static std::string NewGuid();
    // The text form of 16 bytes, with the version (4) and variant (RFC 4122) bits set.
    static std::string FromBytes(std::array<std::uint8_t, 16> bytes);
    // Whether text has the 8-4-4-4-12 hex form (either case).
    static bool IsGuid(std::string_view text);
};

}  // namespace engine
