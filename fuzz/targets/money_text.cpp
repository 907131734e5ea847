// Money texts of the currency mall: a number text read, and the mall's three stored numbers read
// back from a damaged store. A text that reads is written back and reads the same number; a stored
// number always reads as a finite one (the stored text's, or the key's default), and a number
// written after reads back.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"

namespace {

using Mall = ZyCurrencyMallModel;

bool Same(double a, double b) { return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0; }

struct Stored {
    std::string_view key;
    std::string_view defaultText;
    double (*read)();
    void (*write)(double);
};
constexpr Stored kStored[] = {
    {Mall::kGameCoinKey, Mall::kDefaultGameCoin, &Mall::GameCoin, &Mall::SetGameCoin},
    {Mall::kGameCoinRateKey, Mall::kDefaultGameCoinRate, &Mall::GameCoinRate, &Mall::SetGameCoinRate},
    {Mall::kGameCoinShowRateKey, Mall::kDefaultGameCoinShowRate, &Mall::GameCoinShowRate, &Mall::SetGameCoinShowRate},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string text(fuzz::Text(data, size));
    double value = 0;
    const bool reads = Mall::ParseNumber(text, value);
    if (reads) {
        const std::string written = Mall::NumberText(value);
        double again = 0;
        fuzz::Check(Mall::ParseNumber(written, again) && Same(again, value), "a number does not read back the same",
                    text + " -> " + written);
    }

    engine::Prefs::UseInMemory();
    for (const Stored& stored : kStored) {
        engine::Prefs::SetString(stored.key, text);
        const double read = stored.read();
        double fallback = 0;
        Mall::ParseNumber(stored.defaultText, fallback);
        fuzz::Check(std::isfinite(read), "a stored number reads as no finite number", text);
        fuzz::Check(Same(read, reads && std::isfinite(value) ? value : fallback),
                    "a stored number reads neither as its text nor as the default", text);
        stored.write(read + 1);
        fuzz::Check(Same(stored.read(), read + 1), "a written number does not read back", text);
    }
    engine::Engine::Reset();
    return 0;
}
