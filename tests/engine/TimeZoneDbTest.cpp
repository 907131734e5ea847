/*
 * Checks the time zone lookup at three levels: offsets read from zone file bytes built in memory,
 * the test on zone ids, and lookups by id through a folder on disk. The first two need no files.
 * The last writes a tiny database under the temporary directory and points the shared root at it,
 * then clears the root before the folder is removed.
 */
#include "engine/TimeZoneDb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/TimeZoneFile.h"

namespace {

using engine::TimeZoneDb;
using enginetest::ZoneFile;

// Berlin-like: +1 h until 2021-03-28 01:00 UTC, +2 h after it.
constexpr std::int64_t kSummer = 1616893200;
// The second number is an index into kBerlinTypes: type 1 (7200 s) holds from kSummer on, and type
// 0 (3600 s) serves the instants before it.
const std::vector<ZoneFile::Transition> kBerlin = {{kSummer, 1}};
const std::vector<int> kBerlinTypes = {3600, 7200};

TEST(TimeZoneDbTest, TheOffsetIsTheTypeOfTheLastTransitionAtOrBeforeTheInstant) {
    struct Case {
        const char* name;
        char version;
        std::int64_t utc;
        int offset;
    };
    const Case cases[] = {
        {"before the first transition", '2', kSummer - 1, 3600},
        {"at the transition", '2', kSummer, 7200},
        {"long after", '2', kSummer + 400LL * 86400, 7200},
        {"first version only", '\0', kSummer + 1, 7200},
        {"first version before", '\0', 0, 3600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeZoneDb::OffsetFromZoneFile(ZoneFile::Make(c.version, kBerlin, kBerlinTypes), c.utc), c.offset)
            << c.name;
    }
}

TEST(TimeZoneDbTest, BytesThatAreNoZoneFileGiveNone) {
    const std::string good = ZoneFile::Make('2', kBerlin, kBerlinTypes);
    std::string badMagic = good;
    badMagic[0] = 'X';
    // The 20 bytes cut from the data are the footer (2), the name text (4), two types (12), the
    // type index (1) and the last byte of the 64-bit time. The 32-bit table before them stays
    // whole, yet the result must still be none.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 30)},
        {"cut in the data", good.substr(0, good.size() - 20)},
        {"bad magic", badMagic},
        {"no types", ZoneFile::Make('2', {}, {})},
        {"index beyond the types", ZoneFile::Make('2', {{kSummer, 5}}, kBerlinTypes)},
        {"offset out of range", ZoneFile::Make('2', {}, {100000})},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(TimeZoneDb::OffsetFromZoneFile(bytes, kSummer)) << name;
}

TEST(TimeZoneDbTest, OnlyWellFormedIdsBecomeAPathUnderTheDatabase) {
    for (const char* id : {"Europe/Berlin", "UTC", "Etc/GMT+5", "America/Port-au-Prince", "America/Argentina/Salta"}) {
        EXPECT_TRUE(TimeZoneDb::IsValidId(id)) << id;
    }
    for (const char* id : {"", "../etc/passwd", "/etc/passwd", "Europe//Berlin", "Europe/", "Europe/./Berlin",
                           "Europe/Ber lin", "Europe\\Berlin", "Asia/..", "Europe/Berlin\n"}) {
        EXPECT_FALSE(TimeZoneDb::IsValidId(id)) << id;
    }

    const auto root = std::filesystem::temp_directory_path() / ("zones-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Test");
    std::ofstream(root / "Test" / "Zone", std::ios::binary) << ZoneFile::Make('2', kBerlin, kBerlinTypes);
    // This file outside the root holds a valid zone, so "../secret" is refused for its id and not
    // for bad bytes.
    std::ofstream(root / "secret", std::ios::binary) << ZoneFile::Make('2', {}, {3600});
    TimeZoneDb::SetRoot(root / "Test");
    EXPECT_EQ(TimeZoneDb::OffsetSeconds("Zone", kSummer), 7200);
    EXPECT_FALSE(TimeZoneDb::OffsetSeconds("Missing", kSummer));
    EXPECT_FALSE(TimeZoneDb::OffsetSeconds("../secret", kSummer));
    TimeZoneDb::SetRoot(root);
    EXPECT_FALSE(TimeZoneDb::OffsetSeconds("Test", kSummer));  // a folder is no zone
    TimeZoneDb::SetRoot({});
    std::filesystem::remove_all(root);
}

}  // namespace
