// The lucky draw's rules without a page: the weighted pick, the activity and day resets and the
// configuration reply.
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"
#include "reward/extensions/luckydraw/LuckyDrawTaskItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

namespace {

using Model = ZyLuckyDrawPhoneModel;
using Day = Model::Day;

LotteryProbability Entry(int type, int chance) {
    LotteryProbability entry;
    entry.RewardType = type;
    entry.RewardCount = 1;
    entry.Chance = chance;
    return entry;
}

class ZyLuckyDrawPhoneModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Prefs::UseInMemory();
    }
    void TearDown() override {
        engine::Random::ClearScript();
        engine::Engine::Reset();
    }
    static Model& M() { return Model::Instance(); }
};

TEST(ZyLuckyDrawPick, TheFirstEntryWhoseRunningTotalPassesTheNumberIsDrawnAndWeightZeroNever) {
    const std::vector<LotteryProbability> chances = {Entry(0, 0), Entry(0, 5), Entry(3, 5)};
    // Phone pieces are out at 9 held, affiliate pieces at 19; an unknown type and a weight
    // below 0 are never drawn.
    const std::vector<LotteryProbability> mixed = {Entry(1, 10), Entry(2, 10), Entry(7, 50), Entry(0, -4), Entry(3, 5)};
    struct Case {
        const std::vector<LotteryProbability>* table;
        int phonekey, bazarikey, r, drawn;
    };
    for (const Case& c : std::vector<Case>{{&chances, 0, 0, 0, 1},
                                           {&chances, 0, 0, 4, 1},
                                           {&chances, 0, 0, 5, 2},
                                           {&chances, 0, 0, 6, 2},
                                           {&chances, 0, 0, 9, 2},
                                           {&mixed, 0, 0, 0, 0},
                                           {&mixed, 0, 0, 10, 1},
                                           {&mixed, 0, 0, 20, 4},
                                           {&mixed, 8, 18, 19, 1},
                                           {&mixed, 9, 18, 0, 1},
                                           {&mixed, 9, 19, 0, 4},
                                           {&mixed, 9, 19, 4, 4}}) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " pieces " << c.phonekey << "/" << c.bazarikey);
        EXPECT_EQ(Model::Pick(*c.table, c.phonekey, c.bazarikey, c.r), c.drawn);
    }
    EXPECT_EQ(Model::PoolSum(chances, 0, 0), 10);
    EXPECT_EQ(Model::PoolSum(mixed, 0, 0), 25);
    EXPECT_EQ(Model::PoolSum(mixed, 9, 19), 5);
    // Over many numbers the weight-0 entry is never hit.
    for (int r = 0; r < 10; ++r) EXPECT_NE(Model::Pick(chances, 0, 0, r), 0) << r;
}

TEST_F(ZyLuckyDrawPhoneModelTest, ADrawTakesItsNumberFromTheRandomSourceAndAnEmptyPoolDrawsNothing) {
    const std::vector<LotteryProbability> table = {Entry(0, 0), Entry(0, 5), Entry(3, 5)};
    engine::Random::Script({0.0, 0.55});
    EXPECT_EQ(M().DrawEntry(table), 1);
    EXPECT_EQ(M().DrawEntry(table), 2);
    EXPECT_EQ(M().DrawEntry({Entry(0, 0), Entry(3, 0)}), -1);
    EXPECT_EQ(M().DrawEntry({}), -1);
}

TEST_F(ZyLuckyDrawPhoneModelTest, AnActivityStartsOnANewTitleOrOnItsOverDayOnly) {
    const Day start{2021, 3, 6};
    EXPECT_TRUE(M().CheckActivity("Week", start));  // first opening: no title stored
    EXPECT_EQ(M().ActivityStart(), start);
    EXPECT_EQ(M().ActivityOver(), (Day{2021, 3, 13}));
    EXPECT_EQ(M().keyCount(), 1);

    auto progress = [] {
        M().SetPhonekey(4);
        M().SetBazarikey(7);
        M().SetKeyCount(3);
        M().SetSignCount(1);
        M().SetBazariCount(1);
        M().SetLastDay({2021, 3, 8});
        M().SetEveryDayDrawCount(2);
    };
    struct Case {
        const char* title;
        Day today;
        bool restarts;
    };
    for (const Case& c : std::vector<Case>{{"Week", {2021, 3, 12}, false},
                                           {"Week", {2021, 3, 14}, false},  // after the over day: no restart
                                           {"Week", {2021, 3, 13}, true},
                                           {"Other", {2021, 3, 9}, true}}) {
        SCOPED_TRACE(c.title);
        M().SetActivityTitle("Week");
        M().SetActivityStart(start);
        M().SetActivityOver({2021, 3, 13});
        progress();
        EXPECT_EQ(M().CheckActivity(c.title, c.today), c.restarts);
        EXPECT_EQ(M().phonekey(), c.restarts ? 0 : 4);
        EXPECT_EQ(M().bazarikey(), c.restarts ? 0 : 7);
        EXPECT_EQ(M().keyCount(), c.restarts ? 1 : 3);
        EXPECT_EQ(M().signCount(), c.restarts ? 0 : 1);
        EXPECT_EQ(M().LastDay().year, c.restarts ? 0 : 2021);
        EXPECT_EQ(M().ActivityTitle(), c.title);
        EXPECT_EQ(M().EveryDayDrawCount(), 2);  // the spins left are never touched
        if (c.restarts) {
            EXPECT_EQ(M().ActivityOver(), Day::Of(c.today.ToDate().AddDays(7)));
        }
    }
}

TEST_F(ZyLuckyDrawPhoneModelTest, AFirstOpeningOnALaterDayRenewsTheDay) {
    EXPECT_EQ(M().EveryDayDrawCount(), 15);
    EXPECT_FALSE(M().CheckDay({2021, 12, 31}));  // never checked: only stored
    EXPECT_EQ(M().LastDay(), (Day{2021, 12, 31}));
    struct Case {
        Day stored, today;
        bool renews;
    };
    for (const Case& c : std::vector<Case>{{{2021, 12, 31}, {2021, 12, 31}, false},
                                           {{2021, 12, 31}, {2022, 1, 1}, true},
                                           {{2021, 3, 31}, {2021, 4, 1}, true},
                                           {{2021, 3, 6}, {2021, 3, 7}, true},
                                           {{2021, 3, 8}, {2021, 3, 7}, false}}) {
        SCOPED_TRACE(testing::Message() << c.today.year << "-" << c.today.month << "-" << c.today.day);
        M().SetLastDay(c.stored);
        M().SetSignCount(1);
        M().SetBazariCount(1);
        M().SetEveryDayDrawCount(0);
        EXPECT_EQ(M().CheckDay(c.today), c.renews);
        EXPECT_EQ(M().signCount(), c.renews ? 0 : 1);
        EXPECT_EQ(M().bazariCount(), c.renews ? 0 : 1);
        EXPECT_EQ(M().EveryDayDrawCount(), c.renews ? 15 : 0);
        EXPECT_EQ(M().LastDay(), c.renews ? c.today : c.stored);
    }
}

TEST(ZyLuckyDrawConfig, TheActivityIsReadFromTheConfigTextAndTheAffiliateSwitchMustBeOne) {
    auto data = [](const std::string& config) { return nlohmann::json{{"config", config}, {"id", 3}}; };
    const std::string activity =
        R"("title":"W","phoneTitle":"P","lotteryProbabilities":[{"Id":1,"Des":"k","RewardType":0,"RewardCount":2,"Chance":7}])";
    struct Case {
        std::string config;
        bool reads, wanted;
    };
    for (const Case& c : std::vector<Case>{{"{" + activity + R"(,"affiliate":1})", true, true},
                                           {"{" + activity + "}", true, false},
                                           {"{" + activity + R"(,"affiliate":2})", true, false},
                                           {"{" + activity + R"(,"affiliate":"1"})", true, false},
                                           {"not json", false, false},
                                           {"[1]", false, false},
                                           {R"({"title":5})", false, false}}) {
        SCOPED_TRACE(c.config);
        LuckyDrawData out;
        bool wanted = true;
        EXPECT_EQ(Model::ReadConfig(data(c.config), out, wanted), c.reads);
        EXPECT_EQ(wanted, c.wanted);
        if (!c.reads) continue;
        EXPECT_EQ(out.id, 3);
        EXPECT_EQ(out.luckyDrawPhone.title, "W");
        ASSERT_EQ(out.luckyDrawPhone.lotteryProbabilities.size(), 1u);
        EXPECT_EQ(out.luckyDrawPhone.lotteryProbabilities[0].Chance, 7);
    }
    LuckyDrawData out;
    bool wanted = false;
    EXPECT_FALSE(Model::ReadConfig(nlohmann::json::array(), out, wanted));
    EXPECT_FALSE(Model::ReadConfig(nlohmann::json{{"config", 4}}, out, wanted));
}

TEST(ZyLuckyDrawTaskColors, HtmlColoursReadAndAnythingElseIsLoggedAsWhite) {
    struct Case {
        const char* html;
        engine::Color color;
        bool logged;
    };
    for (const Case& c : std::vector<Case>{{"#FF0000", {1, 0, 0, 1}, false},
                                           {"#00ff0080", {0, 1, 0, 128 / 255.f}, false},
                                           {"red", engine::Color::white(), true},
                                           {"#12345", engine::Color::white(), true},
                                           {"#GG0000", engine::Color::white(), true}}) {
        SCOPED_TRACE(c.html);
        engine::LogCapture log;
        const engine::Color color = LuckyDrawTaskItem::String2Color(c.html);
        EXPECT_FLOAT_EQ(color.r, c.color.r);
        EXPECT_FLOAT_EQ(color.g, c.color.g);
        EXPECT_FLOAT_EQ(color.a, c.color.a);
        EXPECT_EQ(log.Contains(std::string(LuckyDrawTaskItem::kBadColorLog)), c.logged);
    }
}

}  // namespace
