// Compiled zone files of the system's zone database, and zone ids before they become a path. An
// offset read is within a day of UTC and the same whether the bytes come from memory or from the
// database folder; an id taken is made only of checked name parts.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/TimeZoneDb.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kZoneId = "Fuzz/Zone";
constexpr int kDaySeconds = 26 * 3600;
constexpr std::int64_t kTimes[] = {std::numeric_limits<std::int64_t>::min(), -(std::int64_t{1} << 31) - 1, 0,
                                   1700000000, std::numeric_limits<std::int64_t>::max()};

bool PartsChecked(std::string_view id) {
    if (id.front() == '/' || id.back() == '/') return false;
    std::size_t start = 0;
    while (start <= id.size()) {
        const std::size_t end = std::min(id.find('/', start), id.size());
        const std::string_view part = id.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view bytes = fuzz::Text(data, size);
    static const std::filesystem::path root = fuzz::ScratchDir() / "zoneinfo";
    std::filesystem::create_directories(root / "Fuzz");
    {
        std::ofstream out(root / std::string(kZoneId), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    engine::TimeZoneDb::SetRoot(root);
    for (std::int64_t utc : kTimes) {
        const std::optional<int> offset = engine::TimeZoneDb::OffsetFromZoneFile(bytes, utc);
        if (offset) fuzz::Check(*offset > -kDaySeconds && *offset < kDaySeconds, "an offset beyond a day");
        fuzz::Check(engine::TimeZoneDb::OffsetSeconds(kZoneId, utc) == offset,
                    "the database folder's file reads otherwise than its bytes");
    }
    if (engine::TimeZoneDb::IsValidId(bytes)) {
        fuzz::Check(PartsChecked(bytes), "an id with an empty, '.' or '..' part is taken", std::string(bytes));
        engine::TimeZoneDb::OffsetSeconds(bytes, 0);
    }
    engine::TimeZoneDb::SetRoot({});
    return 0;
}
