#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ReplyEnvelope.h"

namespace {

int Get(std::string_view key, int fallback) { return engine::Prefs::GetInt(key, fallback); }
void Set(std::string_view key, int value) { engine::Prefs::SetInt(key, value); }

ZyLuckyDrawPhoneModel::Day GetDay(std::string_view year, std::string_view month, std::string_view day) {
    return {Get(year, 0), Get(month, 0), Get(day, 0)};
}
void SetDay(std::string_view year, std::string_view month, std::string_view day, const ZyLuckyDrawPhoneModel::Day& d) {
    Set(year, d.year);
    Set(month, d.month);
    Set(day, d.day);
}

}  // namespace

int ZyLuckyDrawPhoneModel::phonekey() const { return Get(kPhonekeyKey, 0); }
void ZyLuckyDrawPhoneModel::SetPhonekey(int value) { Set(kPhonekeyKey, value); }
int ZyLuckyDrawPhoneModel::bazarikey() const { return Get(kBazarikeyKey, 0); }
void ZyLuckyDrawPhoneModel::SetBazarikey(int value) { Set(kBazarikeyKey, value); }
int ZyLuckyDrawPhoneModel::keyCount() const { return Get(kKeyCountKey, 1); }
void ZyLuckyDrawPhoneModel::SetKeyCount(int value) { Set(kKeyCountKey, value); }
int ZyLuckyDrawPhoneModel::signCount() const { return Get(kSignCountKey, 0); }
void ZyLuckyDrawPhoneModel::SetSignCount(int value) { Set(kSignCountKey, value); }
int ZyLuckyDrawPhoneModel::bazariCount() const { return Get(kBazariCountKey, 0); }
void ZyLuckyDrawPhoneModel::SetBazariCount(int value) { Set(kBazariCountKey, value); }
int ZyLuckyDrawPhoneModel::EveryDayDrawCount() const { return Get(kDrawCountKey, kDrawsPerDay); }
void ZyLuckyDrawPhoneModel::SetEveryDayDrawCount(int value) { Set(kDrawCountKey, value); }
ZyLuckyDrawPhoneModel::Day ZyLuckyDrawPhoneModel::LastDay() const { return GetDay(kYearKey, kMonthKey, kDayKey); }
void ZyLuckyDrawPhoneModel::SetLastDay(const Day& day) { SetDay(kYearKey, kMonthKey, kDayKey, day); }
ZyLuckyDrawPhoneModel::Day ZyLuckyDrawPhoneModel::ActivityStart() const {
    return GetDay(kStartYearKey, kStartMonthKey, kStartDayKey);
}
void ZyLuckyDrawPhoneModel::SetActivityStart(const Day& day) {
    SetDay(kStartYearKey, kStartMonthKey, kStartDayKey, day);
}
ZyLuckyDrawPhoneModel::Day ZyLuckyDrawPhoneModel::ActivityOver() const {
    return GetDay(kOverYearKey, kOverMonthKey, kOverDayKey);
}
void ZyLuckyDrawPhoneModel::SetActivityOver(const Day& day) { SetDay(kOverYearKey, kOverMonthKey, kOverDayKey, day); }
std::string ZyLuckyDrawPhoneModel::ActivityTitle() const { return engine::Prefs::GetString(kActivityTitleKey, ""); }
void ZyLuckyDrawPhoneModel::SetActivityTitle(std::string_view title) {
    engine::Prefs::SetString(kActivityTitleKey, title);
}
int ZyLuckyDrawPhoneModel::FirstVisit() const { return Get(kFirstVisitKey, 0); }
void ZyLuckyDrawPhoneModel::SetFirstVisit(int value) { Set(kFirstVisitKey, value); }

void ZyLuckyDrawPhoneModel::Show(Listener caller) {
    OpenWithRequest(std::move(caller), ExtendsSceneType::LuckyDrawPhone);
}

void ZyLuckyDrawPhoneRuleModel::Show(Listener caller) {
    OpenWithRequest(std::move(caller), ExtendsSceneType::LuckyDrawPhoneRule);
}

bool ZyLuckyDrawPhoneModel::ReadConfig(const nlohmann::json& data, LuckyDrawData& out, bool& wantBazari) {
    wantBazari = false;
    if (!data.is_object() || !ReplyEnvelope::Read(data, out)) return false;
    const nlohmann::json config = nlohmann::json::parse(out.config, nullptr, false);
    if (!config.is_object() || !ReplyEnvelope::Read(config, out.luckyDrawPhone)) return false;
    const auto flag = config.find(std::string(kAffiliateSwitchMember));
    wantBazari = flag != config.end() && flag->is_number_integer() && flag->get<long long>() == kAffiliateOn;
    return true;
}

void ZyLuckyDrawPhoneModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    nlohmann::json data = nlohmann::json::object();
    data[std::string(kKindMember)] = std::string(kKindValue);
    auto failed = [this](const std::string& problem) {
        GameLog::Log(kFailedLog, problem);
        HideLoading();
        ReqFailCallback();
    };
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), NetUtils::DataBody(data),
        [this, failed](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            if (!reply.Ok()) return failed(reply.Problem());
            LuckyDrawData config;
            bool wantBazari = false;
            if (!ReadConfig(reply.data, config, wantBazari))
                return failed(std::string(ReplyEnvelope::kMalformedMessage));
            Bazari(wantBazari, [this, config](const BazariBean& bean) mutable {
                config.bazariBean = bean;
                commonData = config;
                ReqSuccessCallback();
                HideLoading();
            });
        },
        failed));
}

void ZyLuckyDrawPhoneModel::Bazari(bool isShowBazari, std::function<void(const BazariBean&)> finish) {
    PlatformUtil* platform = PlatformUtil::GetInstance();
    const std::string gaid = platform ? platform->GetAdId().value_or(std::string()) : std::string();
    if (!isShowBazari || gaid.empty() || bazariCount() > 0) {
        if (finish) finish(BazariBean{});
        return;
    }
    const auto& login = FrameConst::loginInfo();
    const std::string country = login ? login->accountDto.countryCode : std::string();
    AffiliateCampaignClient::RatRequest(gaid, country, [finish = std::move(finish)](const BazariBean& answer) {
        BazariBean result = answer;
        if (result.show) {
            PlatformUtil* bridge = PlatformUtil::GetInstance();
            const std::string macro =
                bridge ? bridge->GetBazariMacro(result.token, result.eventId).value_or(std::string()) : std::string();
            result.impressionTrackingUrl += macro;
            result.deeplink += macro;
            result.clickUrl += macro;
            result.clickTrackingUrl += macro;
            NetUtils::PingUrl(result.impressionTrackingUrl);
        }
        if (finish) finish(result);
    });
}

void ZyLuckyDrawPhoneModel::ConfirmAffiliate(std::function<void(int)> confirmed, std::function<void()> failed) {
    ShowLoading();
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kConfirmPath), std::nullopt,
        [this, confirmed, failed](const std::string& text) {
            HideLoading();
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            if (!reply.Ok()) {
                GameLog::Log(kConfirmFailedLog, reply.Problem());
                if (failed) failed();
                return;
            }
            // The data, written as JSON text, is read as a whole number.
            const nlohmann::json count = nlohmann::json::parse(reply.data.dump(), nullptr, false);
            const int value = count.is_number_integer() ? static_cast<int>(count.get<long long>()) : 0;
            if (confirmed) confirmed(value);
        },
        [this, failed](const std::string& error) {
            GameLog::Log(kConfirmFailedLog, error);
            HideLoading();
            if (failed) failed();
        }));
}

bool ZyLuckyDrawPhoneModel::CheckActivity(std::string_view title, const Day& today) {
    if (ActivityTitle() == title && !(today == ActivityOver())) return false;
    SetActivityTitle(title);
    SetPhonekey(0);
    SetBazarikey(0);
    SetKeyCount(1);
    SetSignCount(0);
    SetBazariCount(0);
    SetLastDay(Day{});
    SetActivityOver(Day::Of(today.ToDate().AddDays(kActivityDays)));
    SetActivityStart(today);
    return true;
}

bool ZyLuckyDrawPhoneModel::CheckDay(const Day& today) {
    const Day last = LastDay();
    if (last.year == 0) {
        SetLastDay(today);
        return false;
    }
    if (!(last < today)) return false;
    SetLastDay(today);
    SetSignCount(0);
    SetBazariCount(0);
    SetEveryDayDrawCount(kDrawsPerDay);
    return true;
}

bool ZyLuckyDrawPhoneModel::InPool(const LotteryProbability& entry, int phonekey, int bazarikey) {
    switch (entry.RewardType) {
        case LotteryProbability::kKeys:
        case LotteryProbability::kNothing:
            return true;
        case LotteryProbability::kPhonePieces:
            return phonekey < kPhonePieces - 1;
        case LotteryProbability::kBazariPieces:
            return bazarikey <= kBazariPieces - 2;
        default:
            return false;
    }
}

int ZyLuckyDrawPhoneModel::PoolSum(const std::vector<LotteryProbability>& table, int phonekey, int bazarikey) {
    long long sum = 0;
    for (const LotteryProbability& entry : table)
        if (InPool(entry, phonekey, bazarikey)) sum += std::max(0, entry.Chance);
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

int ZyLuckyDrawPhoneModel::Pick(const std::vector<LotteryProbability>& table, int phonekey, int bazarikey, int r) {
    long long total = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!InPool(table[i], phonekey, bazarikey)) continue;
        total += std::max(0, table[i].Chance);
        if (total > r) return static_cast<int>(i);
    }
    return -1;
}

int ZyLuckyDrawPhoneModel::DrawEntry(const std::vector<LotteryProbability>& table) const {
    const int keysPhone = phonekey();
    const int keysBazari = bazarikey();
    const int sum = PoolSum(table, keysPhone, keysBazari);
    if (sum <= 0) return -1;
    return Pick(table, keysPhone, keysBazari, engine::Random::Range(0, sum));
}
