/*
 * Checks how withdrawal records are fetched, gated, shown and listed. The model's Show overloads
 * take record types, a listener or a finished record; a fetch posts the types, keeps the record
 * and opens one of two scenes, while a failed one is told to a listener. The view turns a record
 * into rows, and its static helpers for status, colour and amount are tested alone. The model and
 * the UI manager are shared instances, so an open scene, a stored listener or a switch set in the
 * login data carries over to the next call, and the order of calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HtmlColor.h"
#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordView.h"
#include "reward/extensions/bonuspool/ZyBonusPoolView.h"
#include "reward/extensions/dailybonus/ZyDailyBonusView.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {

using engine::HttpTexts;
using V = ZyBonusPoolRecordView;

constexpr const char* kRegistry =
    R"({"uiConfig": [{"type": 21, "view": "views/Page"}, {"type": 29, "view": "views/Page"}]})";
constexpr const char* kView = R"({"name": "Page", "components": [{"type": "Canvas"}, {"type": "ExtendsView"}]})";
// The loading scene has to be gone after a failed fetch, so it gets a registry entry and a view of
// its own here.
constexpr const char* kLoadingRegistry = R"({"uiConfig": [{"type": 9, "view": "views/Loading"}]})";
constexpr const char* kLoadingView = R"({"name": "Loading", "components": [{"type": "Canvas"}, {"type": "ZyView"}]})";
constexpr const char* kRecords = R"({"status":0,"data":{"symbol":"R$","beanList":[{"amount":"2.5"}]}})";

class ZyBonusPoolRecordTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("reward/registry/SDKResConfig.json", kLoadingRegistry);
        assets.Write("views/Page.json", kView);
        assets.Write("views/Loading.json", kLoadingView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        SignIn();
    }
    static std::string RecordUrl() { return FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kRecordPath); }
    static std::string CardUrl() { return FrameConst::PayServerHost() + std::string(ZyCreditCardView::kCardPath); }
    static bool Shown(ExtendsSceneType type) { return SDKUIManager::Instance().IsShow(type); }
    // The record types of the last request.
    std::string LastTypes() const {
        // The types travel as one comma-joined string, such as new_user_envelope,daily_bonus, so
        // their order counts in a comparison. Needs a request to have been sent.
        return nlohmann::json::parse(fake->Sent().back().body)["data"]["recordType"].get<std::string>();
    }
    static void Close(ExtendsSceneType type) { SDKUIManager::Instance().DestroyView(type); }
    static ZyBonusPoolRecordModel& Model() { return ZyBonusPoolRecordModel::Instance(); }
    foundationtest::TempAssets assets;
};

TEST_F(ZyBonusPoolRecordTest, RowsShowTheStatusByTransferStatusAndTheAmountWithPrefixAndSymbol) {
    const engine::Color review = engine::ParseHtmlColor(V::kReviewColor);
    const engine::Color failed = engine::ParseHtmlColor(V::kFailedColor);
    const engine::Color paid = engine::ParseHtmlColor(V::kPaidColor);
    // Several codes share a status: 0, 1 and 5 are under review, 3 and 4 have failed, 2 is paid. A
    // code outside these, such as 6 or -1, gives an empty key and white instead of an error.
    struct Case {
        int status;
        std::string_view key;
        engine::Color color;
    } cases[] = {
        {0, V::kReviewKey, review}, {1, V::kReviewKey, review}, {5, V::kReviewKey, review},
        {3, V::kFailedKey, failed}, {4, V::kFailedKey, failed}, {2, V::kPaidKey, paid},
        {6, "", engine::Color::white()}, {-1, "", engine::Color::white()},
    };
    for (const Case& c : cases) {
        const V::Status s = V::StatusOf(c.status);
        EXPECT_EQ(s.key, c.key) << c.status;
        EXPECT_EQ(s.color, c.color) << c.status;
    }
    // Were these colours equal, the checks above could not tell one status from another.
    EXPECT_NE(review, failed);
    EXPECT_NE(failed, paid);

    ZyInvitationAdWithdrawRecord record;
    record.symbol = "R$";
    ZyInvitationAdWithdrawRecord_beanList entry;
    entry.amount = "12.5";
    EXPECT_EQ(V::AmountText(record, entry), "+R$12.50");
    // An amount the server sent as no number keeps its row, shown as it came.
    engine::LogCapture log;
    // The text starts with a digit, so reading just its front would show 1.00; the whole text has
    // to be a number, or it is shown unchanged with a warning.
    entry.amount = "1,2x";
    EXPECT_EQ(V::AmountText(record, entry), "+R$1,2x");
    EXPECT_TRUE(log.Contains(V::kBadAmountLog, engine::LogLevel::Warning));
}

TEST_F(ZyBonusPoolRecordTest, HtmlColoursParseAndAnUnreadableOneIsLoggedAndLeftAtZeros) {
    EXPECT_EQ(engine::ParseHtmlColor("#FF0000"), (engine::Color{1, 0, 0, 1}));
    // Two extra digits are the alpha, 0x80 being 128 of 255; without them alpha is 1. In the short
    // form each digit is doubled, so F00 reads as FF0000.
    EXPECT_EQ(engine::ParseHtmlColor("#00ff0080"), (engine::Color{0, 1, 0, 128 / 255.f}));
    EXPECT_EQ(engine::ParseHtmlColor("#F00"), (engine::Color{1, 0, 0, 1}));
    // Among the rejected are a missing hash, five or seven digits and a letter beyond F.
    for (const char* bad : {"", "FF0000", "#FF000", "#GG0000", "#FF00000"})
        EXPECT_THROW(engine::ParseHtmlColor(bad), std::invalid_argument) << bad;
    engine::LogCapture log;
    // ColorOf does not let the parse error out, so a bad constant costs the colour but not the
    // page. Alpha is 0 too, which makes anything drawn in it invisible.
    EXPECT_EQ(V::ColorOf("#12345Z"), (engine::Color{0, 0, 0, 0}));
    EXPECT_TRUE(log.Contains(V::kBadColorLog, engine::LogLevel::Error));
}

TEST_F(ZyBonusPoolRecordTest, ThePageKeepsTheFirstChildAndBuildsOneRowPerRecord) {
    auto* page = engine::GameObject::Create("Records");
    auto* content = engine::GameObject::Create("Content", page->transform());
    auto* header = engine::GameObject::Create("Header", content->transform());
    // Stands for a row left by an earlier build: BuildList removes it but keeps the first child as
    // the header.
    auto* stale = engine::GameObject::Create("Stale", content->transform());
    auto* item = engine::GameObject::Create("Item", page->transform());
    for (std::string_view name : {V::kTimeName, V::kAmountName, V::kStatusName})
        engine::GameObject::Create(std::string(name), item->transform())->AddComponent<engine::Text>();
    // The template is inactive, so a copy of it starts inactive too and BuildList has to switch
    // each row on.
    item->SetActive(false);
    auto* view = page->AddComponent<V>();
    view->RecordItem = item;
    view->RecordItemContent = content->transform();
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(R"({"symbol":"$","beanList":[
        {"ctime":"2026-12-01 10:00","amount":"3","transferStatus":2},
        {"ctime":"2026-12-02 11:00","amount":"0.5","transferStatus":9}]})", view->withdrawRecord));
    // A Ref reads as null once its object is destroyed; the raw pointer to the stale row would
    // dangle after the next frame.
    const engine::Ref<engine::GameObject> headerRef(header), staleRef(stale);
    view->BuildList();
    // The removal of the stale row is complete once a frame has run, so the count below is the
    // header and two rows.
    Frames(1);
    EXPECT_NE(headerRef.Get(), nullptr);
    EXPECT_EQ(staleRef.Get(), nullptr);
    ASSERT_EQ(content->transform()->childCount(), 3);
    // Child 0 is the header, so the records start at row 1.
    auto textOf = [content](int row, std::string_view name) {
        return content->transform()->GetChild(row)->Find(name)->gameObject()->GetComponent<engine::Text>();
    };
    EXPECT_TRUE(content->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(textOf(1, V::kTimeName)->text(), "2026-12-01 10:00");
    EXPECT_EQ(textOf(1, V::kAmountName)->text(), "+$3.00");
    EXPECT_EQ(textOf(1, V::kStatusName)->color, V::StatusOf(2).color);
    EXPECT_EQ(textOf(2, V::kAmountName)->text(), "+$0.50");
    EXPECT_EQ(textOf(2, V::kStatusName)->text(), "");
    EXPECT_EQ(textOf(2, V::kStatusName)->color, engine::Color::white());
}

TEST_F(ZyBonusPoolRecordTest, EachOverloadFetchesItsTypesAndOnlyTheSwitchedOnesAskTheirSwitch) {
    Script(HttpTexts::kPost, RecordUrl(), Reply::Ok(kRecords));
    // Both switches off: the gated overloads refuse; the pool's own listener hears it.
    Model().Show(Listener("pool"));
    // Two refusals but one entry in heard: with its switch off, ShowDailyBonus returns without
    // telling anyone.
    Model().ShowDailyBonus();
    EXPECT_EQ(heard, (std::vector<std::string>{"pool:fail:"}));
    EXPECT_TRUE(fake->Sent().empty());

    // The order matters: the first two rows run with both switches off, which shows that these
    // overloads do not ask them; the later rows each turn on a switch that then stays on.
    struct Case {
        std::function<void()> show;
        ExtendsSceneType scene;
        std::string types;
    } cases[] = {
        {[] { Model().Show(std::vector<ZyWithdrawType>{ZyWithdrawType::old_invited, ZyWithdrawType::invitation}); },
         ExtendsSceneType::DailyBonusRecord, "old_invited,invitation"},
        {[] { Model().Show(8); }, ExtendsSceneType::DailyBonusRecord, "new_lucky_wheel"},
        {[] {
             FrameConst::loginInfo()->configDto.gameScenesMap.daily_bonus = 1;
             Model().ShowDailyBonus();
         },
         ExtendsSceneType::DailyBonusRecord, "new_user_envelope,daily_bonus"},
        {[] {
             FrameConst::loginInfo()->configDto.gameScenesMap.bonus_pool = 1;
             // A null pointer picks the listener overload, which fetches the pool's own type even
             // when nobody listens.
             Model().Show(nullptr);
         },
         ExtendsSceneType::BonusPoolRecord, "bonus_pool"},
    };
    for (const Case& c : cases) {
        c.show();
        Frames(3);
        EXPECT_TRUE(Shown(c.scene)) << c.types;
        EXPECT_EQ(LastTypes(), c.types);
        ASSERT_NE(Model().Record(), nullptr);
        EXPECT_EQ(Model().Record()->beanList.at(0).amount, "2.5");
        // A scene that still shows makes the next Show refuse, and three of the four rows use the
        // same one.
        Close(c.scene);
        Frames(1);
    }

    // A record at hand opens without a request.
    const std::size_t sent = fake->Sent().size();
    ZyInvitationAdWithdrawRecord record;
    record.symbol = "Rp";
    Model().Show(record, Listener("at hand"));
    // No frame has run since Show, so with a record given the page opens within the call.
    EXPECT_TRUE(Shown(ExtendsSceneType::DailyBonusRecord));
    EXPECT_EQ(Model().Record()->symbol, "Rp");
    EXPECT_EQ(fake->Sent().size(), sent);
}

TEST_F(ZyBonusPoolRecordTest, AShowingSceneOrAFailedFetchTellsTheStoredListenerAndOpensNothing) {
    ZyInvitationAdWithdrawRecord record;
    Model().Show(record, Listener("first"));
    ASSERT_TRUE(Shown(ExtendsSceneType::DailyBonusRecord));
    heard.clear();
    // Already showing: the overloads without a listener tell the one stored before.
    Model().Show(ZyWithdrawType::new_lucky_wheel);
    // Refused as well, but it tells the listener it was given. That one does not replace the
    // stored one: the failed fetch below still reports to first.
    Model().Show(record, Listener("second"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first:fail:", "second:fail:"}));
    EXPECT_TRUE(fake->Sent().empty());
    Close(ExtendsSceneType::DailyBonusRecord);
    Frames(1);

    heard.clear();
    // The request itself succeeds, but status 4 instead of 0 in the body makes it a failed fetch.
    Script(HttpTexts::kPost, RecordUrl(), Reply::Ok(R"({"status":4,"message":"later"})"));
    Model().Show(ZyWithdrawType::old_invited);
    Frames(3);
    EXPECT_FALSE(Shown(ExtendsSceneType::DailyBonusRecord));
    FrameConst::loginInfo()->configDto.gameScenesMap.bonus_pool = 1;
    Model().Show(Listener("pool"));
    Frames(3);
    EXPECT_FALSE(Shown(ExtendsSceneType::BonusPoolRecord));
    // A failed fetch has to take the loading scene down too, or it would stay up with no page to
    // follow.
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    EXPECT_EQ(heard, (std::vector<std::string>{"first:fail:", "pool:fail:"}));
}

TEST_F(ZyBonusPoolRecordTest, TheRecordButtonsOpenTheRecordsOrTheVirtualCardForTheCreditCardCurrency) {
    // Both switches have to be on, or the record clicks would be refused before sending anything.
    FrameConst::loginInfo()->configDto.gameScenesMap.bonus_pool = 1;
    FrameConst::loginInfo()->configDto.gameScenesMap.daily_bonus = 1;
    Script(HttpTexts::kPost, RecordUrl(), Reply::Ok(kRecords));
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<ZyBonusPoolView>();
    auto* daily = engine::GameObject::Create("Daily")->AddComponent<ZyDailyBonusView>();
    pool->OnRecordClick();
    Frames(3);
    EXPECT_TRUE(Shown(ExtendsSceneType::BonusPoolRecord));
    EXPECT_EQ(LastTypes(), "bonus_pool");
    daily->OnRecordClick();
    Frames(3);
    EXPECT_TRUE(Shown(ExtendsSceneType::DailyBonusRecord));
    EXPECT_EQ(LastTypes(), "new_user_envelope,daily_bonus");

    // Lower case as the account may send it: the currency compares upper-cased.
    FrameConst::loginInfo()->accountDto.currency = "usd";
    // Two lambdas have different types, so both are wrapped in std::function to share one list.
    for (auto click : {std::function<void()>([pool] { pool->OnRecordClick(); }),
                       std::function<void()>([daily] { daily->OnRecordClick(); })}) {
        // Leaves no earlier record request behind, so the last request is the one made by this
        // click.
        fake->ClearSent();
        click();
        Frames(1);
        ASSERT_FALSE(fake->Sent().empty());
        EXPECT_EQ(fake->Sent().back().url, CardUrl());
    }
}

}  // namespace
