// Configurations, advert rebates, doubles, achievements and the mini-games.
#include <algorithm>

#include "tools/reward-server/RouteHelpers.h"

namespace rewardserver {
namespace {

// These texts are shared by the request members, claim kinds and ledger notes below. Claim kinds
// and notes are stored with the player's rows, so changing one cuts new rows off from those
// already stored.
constexpr const char* kKindMember = "kind";
constexpr const char* kKindClient = "client";
constexpr const char* kKindLuckyDraw = "lucky_draw";
constexpr const char* kKindChristmas = "christmas";
constexpr const char* kConfigMember = "config";
constexpr const char* kGameCodeMember = "gameCode";
constexpr const char* kChoiceMember = "choice";
constexpr const char* kWheelGameCode = "new_lucky_wheel";
constexpr const char* kAchievementGameCode = "Achievement";
constexpr const char* kGuessGame = "guess_color";
constexpr const char* kClaimEnvelope = "new_user_envelope";
constexpr const char* kClaimCoinEnvelope = "coin_envelope";
constexpr const char* kClaimAffiliate = "affiliate";
constexpr const char* kRebateNote = "ad_rebate";
constexpr const char* kFriendAdvertNote = "friend_advert";
constexpr const char* kDoubleNote = "double";
constexpr const char* kWheelNote = "wheel";
constexpr const char* kGuessNote = "guess_color";
constexpr const char* kEnvelopeNote = "envelope";
// The other claims here pass the day as their key. This fixed text never changes with the date, so
// the envelope's claim does not open again the next day.
constexpr const char* kEnvelopeClaimKey = "once";
constexpr const char* kAchievementNote = "achievement";
constexpr const char* kNoMoreDouble = "no more double";
constexpr int kStatusNoMoreDouble = 1201;

// Fills a copy of the fixture's award. The copy is needed because At returns a reference into the
// shared fixtures.
nlohmann::json Award(const RequestContext& c, double amount, int doubles) {
    nlohmann::json award = c.fixtures.At("rewards", "/award");
    award["amount"] = amount;
    award["doubles"] = doubles;
    return award;
}

// AchievementReach credits this account and also names it in the grant, so a later double lands
// where the first award went.
std::string AwardAccount(const RequestContext& c) {
    return CoinAccount(c.fixtures.At("rewards", "/award/sysCode").get<std::string>());
}

// Amounts are in whole units and become micros when they are stored. A member left out stays zero,
// as withdrawAmount does in Rebated.
struct Rebate {
    double addCoin = 0, addBonus = 0, withdrawAmount = 0;
};

// Books one rebate: the cash score, today's bonus, and the inviter's share of a friend's advert.
void BookRebate(RequestContext& c, const Rebate& rebate, const char* note) {
    // Each part that is zero is skipped, so a rebate made of coins alone touches neither the bonus
    // nor the withdraw account.
    if (rebate.addCoin != 0) c.Credit(kScoreAccount, rebate.addCoin, note);
    // The bonus is a counter under today's date rather than an account, so it starts from zero
    // again on the next day.
    if (rebate.addBonus != 0) c.store.AddCounter(c.Id(), c.day, kCountBonusMicros, ToMicros(rebate.addBonus));
    if (rebate.withdrawAmount != 0) c.Credit(WithdrawAccount(kTypeNewLuckyWheel), rebate.withdrawAmount, note);
    // The advert is counted for today and for the player's lifetime, even when all the amounts are
    // zero.
    c.store.AddCounter(c.Id(), c.day, kCountAdRebate, 1);
    c.store.AddCounter(c.Id(), kLifetime, kCountAdRebate, 1);
    // An inviterId of 0 means nobody invited this player. The share is a fixed sum per advert and
    // does not depend on the rebate's size.
    if (c.Me().inviterId != 0) {
        const double share = c.fixtures.At("invite", "/friendRebate/perAdvert").get<double>();
        // Two records change here: the invitation row that shows what this friend brought in, and
        // the inviter's own pending balance. Both use the same share, so they have to stay
        // together.
        c.store.AddFriendAdvert(c.Me().inviterId, c.Id(), ToMicros(share));
        c.store.AddMoney(c.Me().inviterId, kPendingAdCoin, ToMicros(share), kFriendAdvertNote, c.nowMs);
    }
}

// The balance and bonus are read back from the store, so BookRebate has to run first or the reply
// would show the totals from before the rebate.
nlohmann::json RebateReply(const RequestContext& c, const Rebate& rebate) {
    const double coins = c.Balance(kScoreAccount);
    return {{"addCoin", rebate.addCoin},
            {"coins", coins},
            {"addBonus", rebate.addBonus},
            {"bonus", FromMicros(c.store.Counter(c.Id(), c.day, kCountBonusMicros))}};
}

Reply Rebated(RequestContext& c, const std::string& gameCode) {
    const auto& table = c.fixtures.At("rewards", "/adRebate");
    // A game code with an entry of its own uses the amounts there; any other code falls back to
    // addCoin and addBonus at the top of the table.
    const auto& amounts = table.at("gameCodes").contains(gameCode) ? table.at("gameCodes").at(gameCode) : table;
    const Rebate rebate{amounts.at("addCoin").get<double>(), amounts.at("addBonus").get<double>()};
    BookRebate(c, rebate, kRebateNote);
    const auto& doubleable = table.at("doubleableGameCodes");
    if (!gameCode.empty() && std::find(doubleable.begin(), doubleable.end(), gameCode) != doubleable.end()) {
        // The new grant replaces the one stored for this game code and is marked as not doubled,
        // so each rebate opens one more double. Only the coins go into it, not the bonus.
        c.store.SetGrant(c.Id(), gameCode, {kScoreAccount, ToMicros(rebate.addCoin), false});
    }
    return Reply::Ok(RebateReply(c, rebate));
}

// Draws a sector by weight and books its prize through the same path as an advert rebate, so a
// draw also raises the advert counts and pays the inviter's share. No grant is stored, so a draw
// cannot be doubled.
Reply WheelDraw(RequestContext& c) {
    const auto& wheel = c.fixtures.At("events", "/newWheel");
    const auto& sectors = wheel.at("wheelRewards");
    std::vector<double> weights;
    // The distribution needs weights that are not negative, so those below zero count as zero; at
    // least one must be above zero. With weights 1 and 3 the first sector comes up in one draw out
    // of four.
    for (const auto& sector : sectors) weights.push_back(std::max(0.0, sector.at("weight").get<double>()));
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    const auto& sector = sectors.at(pick(c.random));
    const int64_t id = sector.at("id").get<int64_t>();
    // Prizes are keyed by the sector's id written as text, not by its position: a sector with id 7
    // takes the prize under "7". Each id in wheelRewards needs such an entry, or at throws.
    const auto& prize = wheel.at("prizes").at(std::to_string(id));
    const Rebate rebate{prize.at("addCoin").get<double>(), prize.at("addBonus").get<double>(),
                        prize.at("withdrawAmount").get<double>()};
    BookRebate(c, rebate, kWheelNote);
    nlohmann::json data = RebateReply(c, rebate);
    data["wheelId"] = id;
    // The wheel's reply carries the same balance twice, as coins and as coin.
    data["coin"] = data["coins"];
    data["withdrawAmount"] = rebate.withdrawAmount;
    return Reply::Ok(data);
}

// Builds the reply for both achievement routes. The level comes from the lifetime counter, so a
// route that raises the level must do so before calling this.
nlohmann::json AchievementRecord(RequestContext& c, double amount) {
    const auto& achievement = c.fixtures.At("rewards", "/achievement");
    nlohmann::json ads = achievement.at("ads");
    ads["currentLevel"] = c.store.Counter(c.Id(), kLifetime, kCountAchievement);
    return {{"award", Award(c, amount, 1)},
            {"userCoin", UserCoin(c, AwardAccount(c), c.fixtures.At("rewards", "/award/sysCode").get<std::string>())},
            {"ads", ads},
            {"config", {{"scores", achievement.at("scores")}}}};
}

}  // namespace

Reply SceneConfig(RequestContext& c) { return Reply::Ok(c.fixtures.At("scene-config")); }

// Each kind wraps its configuration differently, and the nesting is part of the reply's format. A
// kind not listed here ends in BadRequest.
Reply SharedConfig(RequestContext& c) {
    const std::string kind = c.Text(kKindMember);
    if (kind == kKindClient) return Reply::Ok({{kConfigMember, c.fixtures.At("client-config")}});
    if (kind == kKindLuckyDraw) {
        nlohmann::json data = c.fixtures.At("events", "/luckyDraw");
        // The inner configuration is sent as JSON text inside the JSON reply, while the other
        // members keep their types.
        data[kConfigMember] = data[kConfigMember].dump();
        return Reply::Ok(data);
    }
    if (kind == kKindChristmas) {
        // There are two layers here: the outer config is a text, and parsing that text gives an
        // object whose own config member holds the settings.
        const nlohmann::json inner = {{kConfigMember, c.fixtures.At("events", "/christmas")}};
        return Reply::Ok({{kConfigMember, inner.dump()}});
    }
    throw BadRequest(kKindMember);
}

Reply AdRebateGet(RequestContext& c) { return Rebated(c, ""); }

Reply AdRebatePost(RequestContext& c) {
    const std::string gameCode = c.Text(kGameCodeMember);
    // The wheel's code is taken out first because its amounts come from a random draw and not from
    // the adRebate table.
    if (gameCode == kWheelGameCode) return WheelDraw(c);
    return Rebated(c, gameCode);
}

Reply WheelConfig(RequestContext& c) {
    nlohmann::json data = c.fixtures.At("events", "/newWheel");
    // WheelDraw still needs the prizes, so they are removed from a copy and only the reply goes
    // without them.
    data.erase("prizes");
    return Reply::Ok(data);
}

// Pays the amount of the last grant for this game code once more, into the same account. A grant
// of 500 micros adds another 500 and is then marked, so a repeated request is refused until a new
// grant replaces it.
Reply DoubleReward(RequestContext& c) {
    const std::string gameCode = c.Text(kGameCodeMember);
    auto grant = c.store.FindGrant(c.Id(), gameCode);
    // A game code that was never granted and a grant already doubled get the same refusal, and
    // nothing is booked.
    if (!grant || grant->doubled) return Reply::Refuse(kStatusNoMoreDouble, kNoMoreDouble);
    c.store.AddMoney(c.Id(), grant->account, grant->micros, kDoubleNote, c.nowMs);
    grant->doubled = true;
    c.store.SetGrant(c.Id(), gameCode, *grant);
    // The score account's name holds no sys code, so the award's code is used for it. For other
    // accounts the code is cut out of the name, which relies on CoinAccount putting it last,
    // behind a prefix of fixed length.
    const std::string sysCode = grant->account == kScoreAccount
                                    ? c.fixtures.At("rewards", "/award/sysCode").get<std::string>()
                                    : grant->account.substr(std::string(CoinAccount("")).size());
    return Reply::Ok(
        {{"award", Award(c, FromMicros(grant->micros), 0)}, {"userCoin", UserCoin(c, grant->account, sysCode)}});
}

// Only reads: it shows the award on offer and the current level without crediting or counting
// anything.
Reply AchievementData(RequestContext& c) {
    return Reply::Ok(AchievementRecord(c, c.fixtures.At("rewards", "/achievement/amount").get<double>()));
}

Reply AchievementReach(RequestContext& c) {
    const double amount = c.fixtures.At("rewards", "/achievement/amount").get<double>();
    c.Credit(AwardAccount(c), amount, kAchievementNote);
    // Counting comes before the record is built, so a player at level 2 sees level 3 in this
    // reply.
    c.store.AddCounter(c.Id(), kLifetime, kCountAchievement, 1);
    // The grant uses the account and amount just credited and replaces the previous one, so
    // DoubleReward can repeat this award once.
    c.store.SetGrant(c.Id(), kAchievementGameCode, {AwardAccount(c), ToMicros(amount), false});
    return Reply::Ok(AchievementRecord(c, amount));
}

// playTimes counts the plays already made today, not those left. The history holds the numbers
// drawn, oldest first, rather than the amounts won.
Reply GuessColorConfig(RequestContext& c) {
    const auto plays = c.store.Plays(c.Id(), kGuessGame, c.day);
    return Reply::Ok({{"freeTimes", c.fixtures.At("events", "/guessColor/freeTimes")},
                      {"playTimes", plays.size()},
                      {"rewardHistory", plays}});
}

Reply GuessColorPlay(RequestContext& c) {
    const auto& game = c.fixtures.At("events", "/guessColor");
    const int64_t cards = game.at("cards").get<int64_t>();
    const int64_t choice = c.Integer(kChoiceMember);
    // Cards are numbered from 1 to the card count, both included. The check comes before the draw,
    // so a bad choice leaves no play behind.
    if (choice < 1 || choice > cards) throw BadRequest(kChoiceMember);
    const int64_t result = std::uniform_int_distribution<int64_t>(1, cards)(c.random);
    // The play is stored whether it wins or loses, and it is the drawn number that is kept, not
    // the player's choice.
    c.store.AddPlay(c.Id(), kGuessGame, c.day, result, c.nowMs);
    const auto& win = game.at("win");
    const bool won = choice == result;
    // A losing play keeps the zero defaults, so the reply has the same members with zero amounts.
    const Rebate rebate = won ? Rebate{win.at("addCoin").get<double>(), win.at("addBonus").get<double>()} : Rebate{};
    if (won) {
        // The win is credited directly and not through BookRebate, because a play must not count
        // as an advert or pay the inviter.
        c.Credit(kScoreAccount, rebate.addCoin, kGuessNote);
        c.store.AddCounter(c.Id(), c.day, kCountBonusMicros, ToMicros(rebate.addBonus));
    }
    return Reply::Ok({{"addBonus", rebate.addBonus},
                      {"addCoin", rebate.addCoin},
                      {"bonus", FromMicros(c.store.Counter(c.Id(), c.day, kCountBonusMicros))},
                      {"coin", c.Balance(kScoreAccount)},
                      {"rate", win.at("rate")},
                      {"result", result},
                      {"rewardType", won ? win.at("rewardType").get<int64_t>() : 0},
                      {"wheelId", 0},
                      {"withdrawAmount", won ? win.at("withdrawAmount").get<double>() : 0.0}});
}

Reply RateConfig(RequestContext& c) { return Reply::Ok(c.fixtures.At("events", "/rate")); }

Reply AffiliateConfirm(RequestContext& c) {
    // The value is wrapped in an object for the claim and unwrapped afterwards, so the client gets
    // the bare value as its data.
    Reply reply = ClaimOnce(c, kClaimAffiliate, c.day, [&] {
        return Reply::Ok({{"confirmed", c.fixtures.At("events", "/affiliate/confirmed")}});
    });
    reply.data = reply.data.at("confirmed");
    return reply;
}

Reply NewUserEnvelope(RequestContext& c) {
    nlohmann::json envelope = c.fixtures.At("rewards", "/newUserEnvelope");
    const double cash = envelope.at("cash").get<double>();
    // The credit sits inside the claim, so it must not be moved out of the lambda. The claim's own
    // reply is not used: the answer below is built from the fixture and looks the same whether or
    // not this call made the credit.
    ClaimOnce(c, kClaimEnvelope, kEnvelopeClaimKey, [&] {
        c.Credit(WithdrawAccount(kTypeNewUserEnvelope), cash, kEnvelopeNote);
        return Reply::Ok(nlohmann::json::object());
    });
    // The cash is sent as text, taken from the number read above. It was read as a double, so a
    // fixture value of 10 becomes "10.0".
    envelope["cash"] = nlohmann::json(cash).dump();
    envelope["currency"] = CurrencyOf(c).first;
    return Reply::Ok(envelope);
}

Reply CoinEnvelope(RequestContext& c) {
    // The day is the claim key, so a new date opens a new claim. The balance is read after the
    // credit and includes it.
    return ClaimOnce(c, kClaimCoinEnvelope, c.day, [&] {
        const double added = c.fixtures.At("rewards", "/coinEnvelope/addCoin").get<double>();
        c.Credit(kScoreAccount, added, kEnvelopeNote);
        return Reply::Ok({{"addCoin", added}, {"coin", c.Balance(kScoreAccount)}});
    });
}

}  // namespace rewardserver
