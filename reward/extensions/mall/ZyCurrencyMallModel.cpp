/*
 * Keeps the game-coin balance and its rates as text in Prefs and turns them into the money the
 * currency mall shows. Coins divided by the coin rate give the coin value, and that times the
 * page's exchange gives money. ReqStar sends the coin value and level to the server and puts the
 * locally computed money on the page that comes back. TakeWithdrawal goes the other way, taking an
 * amount's coins off the balance and refreshing the page.
 */
#include "reward/extensions/mall/ZyCurrencyMallModel.h"

#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/core/RebateSign.h"
#include "reward/extensions/core/UserScoreStore.h"

namespace {

void Write(std::string_view key, double value) {
    engine::Prefs::SetString(key, ZyCurrencyMallModel::NumberText(value));
}

// A stored double; a text that does not read gives the key's default, with a log line, and the
// default is stored again so the damage does not stay. So does "nan" or "inf": a balance or rate
// that is no finite number would spoil every sum it enters.
double Read(std::string_view key, std::string_view defaultText) {
    const std::string text = engine::Prefs::GetString(key, defaultText);
    double value = 0;
    if (ZyCurrencyMallModel::ParseNumber(text, value) && std::isfinite(value)) return value;
    engine::Log::Warning(std::string(ZyCurrencyMallModel::kBadStoredLog) + std::string(key));
    // The text may have parsed as "nan" or "inf", so value can already hold a bad number; parsing
    // the default replaces it.
    ZyCurrencyMallModel::ParseNumber(defaultText, value);
    engine::Prefs::SetString(key, defaultText);
    return value;
}

}  // namespace

engine::Event<double>& ZyCurrencyMallModel::scoreSyncListener() {
    static engine::Event<double> listener;
    // Initialised once, so repeated calls do not add more hooks. The event itself lives on, and a
    // reset just removes its listeners.
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { listener.Clear(); });
        return true;
    }();
    (void)resetHook;
    return listener;
}

// Read passes this text back through ParseNumber, so the format must be one that parses whole. A
// grouped "1,000" would stop at the comma and reset the stored value to its default.
std::string ZyCurrencyMallModel::NumberText(double value) { return NumberFormatter::Format(value); }

bool ZyCurrencyMallModel::ParseNumber(std::string_view text, double& value) {
    if (text.empty()) return false;
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be a number: "12.5x" stops at the x and is refused. On failure the
    // caller's value is untouched.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

double ZyCurrencyMallModel::GameCoin() { return Read(kGameCoinKey, kDefaultGameCoin); }

void ZyCurrencyMallModel::SetGameCoin(double value) {
    // The event goes out before the write, so a listener that calls GameCoin() still reads the
    // previous balance; the new one is the argument.
    scoreSyncListener().Invoke(value);
    Write(kGameCoinKey, value);
}

double ZyCurrencyMallModel::GameCoinRate() { return Read(kGameCoinRateKey, kDefaultGameCoinRate); }
void ZyCurrencyMallModel::SetGameCoinRate(double value) { Write(kGameCoinRateKey, value); }
double ZyCurrencyMallModel::GameCoinShowRate() { return Read(kGameCoinShowRateKey, kDefaultGameCoinShowRate); }
void ZyCurrencyMallModel::SetGameCoinShowRate(double value) { Write(kGameCoinShowRateKey, value); }
int ZyCurrencyMallModel::GameLevel() { return UserScoreStore::GameLevel(); }
void ZyCurrencyMallModel::SetGameLevel(int level) { UserScoreStore::SetGameLevel(level); }

double ZyCurrencyMallModel::CoinValue() {
    const double rate = GameCoinRate();
    // 1600 coins at a rate of 100 give a value of 16. A rate of zero or less gives 0 instead of a
    // division by zero.
    return rate > 0 ? GameCoin() / rate : 0;
}

double ZyCurrencyMallModel::MoneyOf(double coinValue, double exchange) {
    // A coin value of 16 at an exchange of 0.5 is 8 in money; an exchange that is not positive
    // gives 0.
    return exchange > 0 ? coinValue * exchange : 0;
}

std::optional<double> ZyCurrencyMallModel::GameCoinsFor(double amount, double exchange) {
    const double rate = GameCoinRate();
    // Written as a negated comparison so that a NaN exchange is refused too; "exchange <= 0" would
    // let it through.
    if (!(exchange > 0) || !(rate > 0)) return std::nullopt;
    // The inverse of CoinValue and MoneyOf: an amount of 5 at exchange 0.5 and rate 100 costs 5 /
    // 0.5 * 100 = 1000 coins.
    return amount / exchange * rate;
}

bool ZyCurrencyMallModel::TakeWithdrawal(ZyWithdrawPage& page, double amount) {
    const auto coins = GameCoinsFor(amount, page.exchange);
    // Both refusals come before any change, so false means that balance and page are as they were.
    if (!coins || page.amount < amount) return false;
    const double left = GameCoin() - *coins;
    // The floor at 0 keeps rounding in the conversion, or a balance that fell since the page was
    // filled, from storing a negative number.
    SetGameCoin(left > 0 ? left : 0);
    // Recomputed from the stored balance so page and store agree: 1600 coins less 1000 leave 600,
    // which gives coin 6 and amount 3 at rate 100 and exchange 0.5.
    page.coin = CoinValue();
    page.amount = MoneyOf(page.coin, page.exchange);
    return true;
}

void ZyCurrencyMallModel::Show(Listener caller) {
    OpenWithRequest(std::move(caller), ExtendsSceneType::CurrencyMall);
}

void ZyCurrencyMallModel::Show(int level) {
    // The level is stored before the mall opens because ReqStar reads it from the store.
    SetGameLevel(level);
    Show(Listener());
}

void ZyCurrencyMallModel::ReqStar(Action success, Action fail) {
    ZySDKExtends::ShowLoading();
    // Read once, so the value sent and the value shown match even if the balance changes before
    // the reply.
    const double coinValue = CoinValue();
    ReqCustomWithdrawInfo(coinValue, GameLevel(),
                          [this, coinValue, success, fail](std::optional<ZyWithdrawPage> page) {
                              ZySDKExtends::HideLoading();
                              if (!page) {
                                  if (fail) fail();
                                  return;
                              }
                              // The page's money is ours, whatever the server sent.
                              page->coin = coinValue;
                              page->amount = MoneyOf(coinValue, page->exchange);
                              // Stored before success runs, so the callback can read the new page;
                              // a failed request leaves the previous one in place.
                              commonData = std::move(*page);
                              if (success) success();
                          });
}

void ZyCurrencyMallModel::ReqCustomWithdrawInfo(double gameCoin, int gameLevel,
                                                std::function<void(std::optional<ZyWithdrawPage>)> finish) {
    // A list of pairs that each begin with a string becomes a JSON object, not an array.
    const nlohmann::json body = {{std::string(kCoinMember), gameCoin}, {std::string(kLevelMember), gameLevel}};
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kPagePath), body.dump(),
        [finish](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZyWithdrawPage page;
            if (!reply.Ok() || !reply.DataAs(page)) {
                // A reply that is Ok but whose data does not fit the page is logged as malformed;
                // otherwise the reply's own problem is logged. Either way finish gets nullopt.
                GameLog::Log(std::string(kPageLog) + (reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage)
                                                                 : reply.Problem()));
                if (finish) finish(std::nullopt);
                return;
            }
            if (finish) finish(std::move(page));
        },
        [finish](const std::string& error) {
            GameLog::Log(std::string(kPageLog) + error);
            if (finish) finish(std::nullopt);
        }));
}

void ZyCurrencyMallModel::Sign(std::function<void(int, bool)> success) {
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kSignPath), std::nullopt,
        [success](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            RebateSign sign;
            // Failures here are just logged and success is not called, so a caller cannot rely on
            // it as a sign that the request has ended.
            if (!reply.Ok() || !reply.DataAs(sign)) {
                GameLog::Log(std::string(kSignLog) + (reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage)
                                                                 : reply.Problem()));
                return;
            }
            if (success) success(sign.day, sign.signResult);
        },
        [](const std::string& error) { GameLog::Log(std::string(kSignLog) + error); }));
}
