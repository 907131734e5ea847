// The player's stored list texts read back from a damaged store: the input's lines are the box,
// prop, daily and offline lists and the collection album as the store holds them. Every entry
// reads as its number or the default; a value written afterwards reads back and leaves the
// other entries as they read; the album counts every item added to it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/data/PlayerData.h"
#include "fuzz/FuzzSupport.h"
#include "shell/blocks/BlockCollect.h"
#include "shell/blocks/DailyCounter.h"

namespace {

constexpr std::int32_t kAbsent = -977;
constexpr std::int32_t kWritten = 4242;
constexpr std::string_view kCounterName = "Fuzz";
// Keys the game uses (numbers and names), and one the fuzzer may have made.
const std::vector<std::string> kKeys = {"0", "1", "2", "7", "24", "101", "Fuzz", "DailyCounter.Day#Fuzz", "x"};

struct List {
    std::string_view storageKey;
    std::int64_t (*get)(const std::string& key);
    void (*set)(const std::string& key);
};

const std::array<List, 4> kLists = {{
    {PlayerData::kCollBoxListKey,
     [](const std::string& k) -> std::int64_t { return PlayerData::I().GetCollBoxList(k, kAbsent); },
     [](const std::string& k) { PlayerData::I().SetCollBoxList(k, kWritten); }},
    {PlayerData::kPropListKey,
     [](const std::string& k) -> std::int64_t { return PlayerData::I().GetPropList(k, kAbsent); },
     [](const std::string& k) { PlayerData::I().SetPropList(k, kWritten); }},
    {PlayerData::kDailyListKey,
     [](const std::string& k) -> std::int64_t { return PlayerData::I().GetDailyList(k, kAbsent); },
     [](const std::string& k) { PlayerData::I().SetDailyList(k, kWritten); }},
    {PlayerData::kOfflineListKey,
     [](const std::string& k) -> std::int64_t { return PlayerData::I().GetOfflineList(k, std::int64_t{kAbsent}); },
     [](const std::string& k) { PlayerData::I().SetOfflineList(k, std::int64_t{kWritten}); }},
}};

std::vector<std::string_view> Lines(std::string_view text, std::size_t count) {
    std::vector<std::string_view> lines;
    while (lines.size() + 1 < count) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) break;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.push_back(text);
    lines.resize(count);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    engine::Prefs::UseInMemory();
    const std::vector<std::string_view> lines = Lines(fuzz::Text(data, size), kLists.size() + 1);
    for (std::size_t i = 0; i < kLists.size(); ++i) engine::Prefs::SetString(kLists[i].storageKey, lines[i]);
    engine::Prefs::SetString(PlayerData::kCollectionsKey, lines.back());
    PlayerData::I().Load();

    for (const List& list : kLists) {
        for (const std::string& written : kKeys) {
            std::vector<std::int64_t> before;
            for (const std::string& key : kKeys) before.push_back(list.get(key));
            list.set(written);
            fuzz::Check(list.get(written) == kWritten, "a written list entry does not read back", written);
            for (std::size_t k = 0; k < kKeys.size(); ++k) {
                if (kKeys[k] == written) continue;
                fuzz::Check(list.get(kKeys[k]) == before[k], "writing one list entry changes another",
                            written + " -> " + kKeys[k]);
            }
        }
    }

    CollectionAlbum::Reset();
    CollectionAlbum::Init();
    const int total = CollectionAlbum::Total();
    fuzz::Check(total >= 0, "the album counts below zero");
    CollectionAlbum::Add(1);
    CollectionAlbum::Add(CollectionAlbum::kFirstPiece);
    CollectionAlbum::Reset();
    CollectionAlbum::Init();
    fuzz::Check(CollectionAlbum::Total() == total + 2, "an item added to the album is not read back");

    DailyCounter counter{std::string(kCounterName)};
    counter.Get();
    counter.Set(5);
    fuzz::Check(counter.Get() == 5, "a daily count does not read back");

    CollectionAlbum::Reset();
    engine::Engine::Reset();
    return 0;
}
