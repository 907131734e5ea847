#include "reward/extensions/mall/ZyCurrencyMallModel.h"

#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/text/NumberFormatter.h"
#include "reward/extensions/core/UserScoreStore.h"

namespace {

// A stored double; a text that does not read gives the key's default, with a log line.
double Read(std::string_view key, std::string_view defaultText) {
    const std::string text = engine::Prefs::GetString(key, defaultText);
    double value = 0;
    if (ZyCurrencyMallModel::ParseNumber(text, value)) return value;
    engine::Log::Warning(std::string(ZyCurrencyMallModel::kBadStoredLog) + std::string(key));
    ZyCurrencyMallModel::ParseNumber(defaultText, value);
    return value;
}

void Write(std::string_view key, double value) {
    engine::Prefs::SetString(key, ZyCurrencyMallModel::NumberText(value));
}

}  // namespace

engine::Event<double>& ZyCurrencyMallModel::scoreSyncListener() {
    static engine::Event<double> listener;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { listener.Clear(); });
        return true;
    }();
    (void)resetHook;
    return listener;
}

std::string ZyCurrencyMallModel::NumberText(double value) { return NumberFormatter::Format(value); }

bool ZyCurrencyMallModel::ParseNumber(std::string_view text, double& value) {
    if (text.empty()) return false;
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

double ZyCurrencyMallModel::GameCoin() { return Read(kGameCoinKey, kDefaultGameCoin); }

void ZyCurrencyMallModel::SetGameCoin(double value) {
    scoreSyncListener().Invoke(value);
    Write(kGameCoinKey, value);
}

double ZyCurrencyMallModel::GameCoinRate() { return Read(kGameCoinRateKey, kDefaultGameCoinRate); }
void ZyCurrencyMallModel::SetGameCoinRate(double value) { Write(kGameCoinRateKey, value); }
double ZyCurrencyMallModel::GameCoinShowRate() { return Read(kGameCoinShowRateKey, kDefaultGameCoinShowRate); }
void ZyCurrencyMallModel::SetGameCoinShowRate(double value) { Write(kGameCoinShowRateKey, value); }

std::int32_t ZyCurrencyMallModel::GameLevel() { return UserScoreStore::GameLevel(); }

void ZyCurrencyMallModel::SetGameLevel(std::int32_t level) { UserScoreStore::SetGameLevel(level); }
