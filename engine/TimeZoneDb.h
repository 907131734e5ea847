#pragma once
// Time zones by their system id ("Europe/Berlin"), read from the system's zone database (compiled
// zone files, as tzdata installs them under /usr/share/zoneinfo or $TZDIR). Ids are checked before
// they become a path; an unknown id or a damaged file gives none, never a throw.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class TimeZoneDb {
public:
    static constexpr std::string_view kDefaultRoot = "/usr/share/zoneinfo";
    static constexpr const char* kRootVariable = "TZDIR";
    static constexpr std::size_t kMaxIdLength = 255;
    // Larger files are no zone files.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    // Offset of the zone from UTC in seconds at the UTC instant (seconds); none for an id that is
    // not a zone of the database.
    static std::optional<int> OffsetSeconds(std::string_view zoneId, std::int64_t utcSeconds);
    // The same from the bytes of one compiled zone file; none when they are not one.
    static std::optional<int> OffsetFromZoneFile(std::string_view bytes, std::int64_t utcSeconds);
    // Names of letters, digits and "_+-." joined by '/', no "." or ".." part, no leading '/'.
    static bool IsValidId(std::string_view zoneId);
    // The database folder (tests: their own); empty restores $TZDIR or the default.
    static void SetRoot(std::filesystem::path root);
};

}  // namespace engine
