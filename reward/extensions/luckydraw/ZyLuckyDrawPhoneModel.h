#pragma once
// The lucky draw for a phone prize: a seven-day activity in which spins of a prize table collect
// phone pieces and marketplace pieces. A spin costs a draw key or a rewarded advert, at most a
// number a day. The table comes from the reward server; all progress is kept in the preference
// store, read and written at once.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/time/DateTime.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/luckydraw/LuckyDrawData.h"

class ZyLuckyDrawPhoneModel : public ZySDKExtends::ViewModel<ZyLuckyDrawPhoneModel> {
public:
    static constexpr std::string_view kPhonekeyKey = "sdk_lucky_draw_phonekey";
    static constexpr std::string_view kBazarikeyKey = "sdk_lucky_draw_bazarikey";
    static constexpr std::string_view kKeyCountKey = "sdk_lucky_draw_key_count";
    static constexpr std::string_view kSignCountKey = "sdk_lucky_draw_sign_count";
    static constexpr std::string_view kBazariCountKey = "sdk_lucky_draw_bazari_count";
    static constexpr std::string_view kDrawCountKey = "sdk_lucky_draw_every_day_count";
    static constexpr std::string_view kYearKey = "sdk_lucky_draw_year";
    static constexpr std::string_view kMonthKey = "sdk_lucky_draw_month";
    static constexpr std::string_view kDayKey = "sdk_lucky_draw_day";
    static constexpr std::string_view kStartYearKey = "sdk_lucky_draw_start_year";
    static constexpr std::string_view kStartMonthKey = "sdk_lucky_draw_start_month";
    static constexpr std::string_view kStartDayKey = "sdk_lucky_draw_start_day";
    static constexpr std::string_view kOverYearKey = "sdk_lucky_draw_over_year";
    static constexpr std::string_view kOverMonthKey = "sdk_lucky_draw_over_month";
    static constexpr std::string_view kOverDayKey = "sdk_lucky_draw_over_day";
    static constexpr std::string_view kActivityTitleKey = "sdk_lucky_draw_activity_title";
    static constexpr std::string_view kFirstVisitKey = "sdk_lucky_draw_first_visit";
    // The configuration request on the shared configuration path, and the affiliate switch in it.
    static constexpr std::string_view kConfigPath = "config";
    static constexpr std::string_view kKindMember = "kind";
    static constexpr std::string_view kKindValue = "lucky_draw";
    static constexpr std::string_view kAffiliateSwitchMember = "affiliate";
    static constexpr std::string_view kConfirmPath = "luckydraw/affiliate";
    static constexpr std::string_view kFailedLog = "ZyLuckyDrawPhoneModel: configuration failed: ";
    static constexpr std::string_view kConfirmFailedLog = "ZyLuckyDrawPhoneModel: affiliate confirmation failed: ";
    static constexpr int kPhonePieces = 10;
    static constexpr int kBazariPieces = 20;
    static constexpr int kDrawsPerDay = 15;
    static constexpr int kActivityDays = 7;
    static constexpr int kAffiliateOn = 1;

    // A local calendar date; year 0 is "never".
    struct Day {
        int year = 0;
        int month = 0;
        int day = 0;
        static Day Of(const DateTime& date) { return {date.Year(), date.Month(), date.Day()}; }
        DateTime ToDate() const { return DateTime::FromFields(year, month, day, 0, 0, 0, 0, DateTimeKind::Local); }
        friend bool operator==(const Day&, const Day&) = default;
        friend auto operator<=>(const Day&, const Day&) = default;
    };

    ZyLuckyDrawPhoneModel() { sceneType = ExtendsSceneType::LuckyDrawPhone; }

    // The prize titles, copied from the activity when the view starts.
    std::string title1;
    std::string title2;

    int phonekey() const;
    void SetPhonekey(int value);
    int bazarikey() const;
    void SetBazarikey(int value);
    int keyCount() const;
    void SetKeyCount(int value);
    int signCount() const;
    void SetSignCount(int value);
    int bazariCount() const;
    void SetBazariCount(int value);
    int EveryDayDrawCount() const;
    void SetEveryDayDrawCount(int value);
    Day LastDay() const;
    void SetLastDay(const Day& day);
    Day ActivityStart() const;
    void SetActivityStart(const Day& day);
    Day ActivityOver() const;
    void SetActivityOver(const Day& day);
    std::string ActivityTitle() const;
    void SetActivityTitle(std::string_view title);
    int FirstVisit() const;
    void SetFirstVisit(int value);

    void Show(Listener listener) override;
    void ReqStar(Action success, Action fail) override;
    // Fetches the affiliate campaign when wanted; finish is called exactly once.
    void Bazari(bool isShowBazari, std::function<void(const BazariBean&)> finish);
    // Asks the reward server whether the affiliate visit was made; confirmed gets its count.
    void ConfirmAffiliate(std::function<void(int confirmed)> confirmed, std::function<void()> failed);

    // A new activity starts on another title or on the stored over day: pieces and keys back to
    // their start, the day's tasks open, and seven days from today. The spins left stay.
    // True when it started one.
    bool CheckActivity(std::string_view title, const Day& today);
    // The first opening on a later day renews the day's tasks and spins. True when it did.
    bool CheckDay(const Day& today);

    // The configuration inside a reply's data; wantBazari says whether the affiliate offer is on.
    // False for anything that does not read.
    static bool ReadConfig(const nlohmann::json& data, LuckyDrawData& out, bool& wantBazari);

    // Whether an entry may be drawn with these pieces held.
    static bool InPool(const LotteryProbability& entry, int phonekey, int bazarikey);
    // The sum of the pool's weights; a weight below 0 counts as 0.
    static int PoolSum(const std::vector<LotteryProbability>& table, int phonekey, int bazarikey);
    // The table index of the first pooled entry whose running total is greater than r (r in
    // [0, sum)), so an entry of weight 0 is never drawn; -1 when none.
    static int Pick(const std::vector<LotteryProbability>& table, int phonekey, int bazarikey, int r);
    // Draws an entry with the engine's random source; -1 when the pool has no weight.
    int DrawEntry(const std::vector<LotteryProbability>& table) const;
};

// The lucky draw's rules page: needs no request.
class ZyLuckyDrawPhoneRuleModel : public ZySDKExtends::ViewModel<ZyLuckyDrawPhoneRuleModel> {
public:
    ZyLuckyDrawPhoneRuleModel() { sceneType = ExtendsSceneType::LuckyDrawPhoneRule; }

    void Show(Listener listener) override;
    void ReqStar(Action success, Action) override {
        if (success) success();
    }
};
