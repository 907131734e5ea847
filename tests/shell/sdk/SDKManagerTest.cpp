#include "shell/sdk/SDKManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/JsonUtility.h"
#include "engine/Resources.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/extensions/bonuspool/ZyBonusPoolEntrance.h"
#include "reward/extensions/invite/ZyOldInvitedView.h"
#include "reward/extensions/mall/ZyCreditCardEntrance.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"
#include "shell/sdk/ExtendsViewListener.h"
#include "engine/Log.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "shell/GameUtil.h"
#include "shell/ShellTestUtil.h"
#include "shell/blocks/BlockSlot.h"
#include "shell/sdk/SDKAdapter.h"

namespace {

class SDKManagerTest : public foundationtest::FoundationTest {};

TEST_F(SDKManagerTest, AHeldBackBonusGuideGoesOnTheBonusEntranceWhenAWinPanelCloses) {
    auto* util = engine::GameObject::Create("GameUtil")->AddComponent<GameUtil>();
    auto* sdk = engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
    sdk->mBonus = engine::GameObject::CreateWith<engine::RectTransform>("Bonus");
    sdk->ReGuideBonus();
    EXPECT_FALSE(util->GetCurGuide().has_value()) << "nothing held back";
    sdk->bonusGuidePending = true;
    sdk->ReGuideBonus();
    EXPECT_EQ(util->GetCurGuide(), SDKManager::kBonusGuide);
    EXPECT_FALSE(sdk->bonusGuidePending);
}

TEST_F(SDKManagerTest, CoinsToCashInSinglePrecisionRoundedToEvenThousandths) {
    struct Case {
        std::int64_t gold;
        std::int32_t rate;
        float cash;
    } cases[] = {
        {12345, 1, 1.235f},
        {12345, 2, 2.469f},
        {625, 1, 0.062f},              // 0.0625 is a tie: to even
        {1875, 1, 0.188f},             // 0.1875 is a tie: to even
        {1234567897, 1, 123456.797f},  // the coins become the float 1234567936 first
        {0, 5, 0.f},
    };
    for (const Case& c : cases) EXPECT_EQ(SDKManager::CoinsToCash(c.gold, c.rate), c.cash) << c.gold;
}

TEST_F(SDKManagerTest, WithoutALoginTheAnswersAreTheDefaults) {
    auto* sdk = engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
    EXPECT_EQ(SDKManager::Instance(), sdk);
    EXPECT_EQ(sdk->GetCountryCode(), SDKManager::kDefaultCountryCode);
    EXPECT_EQ(sdk->GetCurrency(12345), 1.235f);
    EXPECT_EQ(sdk->GetCurrencySymbol(), SDKManager::kAuditCurrencySymbol);  // no login: review mode
    EXPECT_EQ(sdk->GetCurrencyFmt(), SDKManager::kDefaultCurrencyFmt);
    engine::Destroy(sdk->gameObject());
    EXPECT_EQ(SDKManager::Instance(), nullptr);
}

TEST_F(SDKManagerTest, ShippedCurrencyTableLoads) {
    auto table = engine::Resources::Load<t_country_currency>(t_country_currency::kResourcePath);
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->Rows.empty());
    EXPECT_EQ(table->Rows[0].country, "US");
    EXPECT_GT(table->Rows[0].exchange_rate, 0);
}

// The manager with a scripted host, a quiet transport and the guide mask's host.
class SDKManagerSpinTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::HttpClient::SetTransport(std::make_shared<engine::FakeHttpTransport>());
        util = host->gameObject()->AddComponent<GameUtil>();
        auto table = engine::Resources::Load<t_country_currency>(t_country_currency::kResourcePath);
        engine::GameObject* go = engine::GameObject::Create("SDK");
        go->SetActive(false);
        sdk = go->AddComponent<SDKManager>();
        sdk->country_Currency = table;
        go->SetActive(true);
        sdk->mGold = engine::GameObject::CreateWith<engine::RectTransform>("Gold");
        javaHost->calls.clear();
    }
    void TearDown() override {
        engine::HttpClient::SetTransport(nullptr);
        ShellTest::TearDown();
    }
    // Logs in through the adapter with the given switches and account.
    void LogIn(const LoginInfo& info) {
        SDKAdapter::InitSDK({}, {});
        const auto calls = javaHost->CallsTo(PlatformUtilAndroid::kSDKInitMethod);
        ASSERT_FALSE(calls.empty());
        gaming->SDKCallBack(engine::ScriptedHost::LastText(calls.back()) + "|" +
                            std::string(PlatformUtil::kSuccessStatus) + "|" + engine::JsonUtility::ToJson(info) +
                            R"(|{"prdid":"10001","signature":"s"})");
        javaHost->calls.clear();
    }
    std::vector<std::string> KeyEvents() const {
        std::vector<std::string> out;
        for (const auto& call : javaHost->CallsTo(PlatformUtilAndroid::kReportEventMethod)) {
            const std::string name = std::get<std::string>(call.args[0]);
            if (name.rfind("key_event", 0) == 0) out.push_back(name + "=" + std::get<std::string>(call.args[1]));
        }
        return out;
    }

    GameUtil* util = nullptr;
    SDKManager* sdk = nullptr;
};

TEST_F(SDKManagerSpinTest, StartedSpinsCountReportKeyEventsAndOpenTheBoxesFromTheNinth) {
    LoginInfo info;
    info.configDto.gameScenesMap.Openbox__bubble = 1;
    info.configDto.gameScenesMap.Openbox__float = 1;
    LogIn(info);
    sdk->OnSpinClick(true);
    EXPECT_EQ(PlayerData::I().EliCount(), 0) << "a tutorial spin counts nothing";
    EXPECT_TRUE(KeyEvents().empty());
    for (int i = 1; i <= 4; ++i) sdk->OnSpinClick(false);
    javaHost->calls.clear();
    sdk->OnSpinClick(false);
    EXPECT_EQ(KeyEvents(), (std::vector<std::string>{R"(key_event_1={"value":"5"})", R"(key_event_2={"value":"5"})"}));
    for (int i = 6; i <= 8; ++i) sdk->OnSpinClick(false);
    EXPECT_FALSE(BubbleModel::Instance().listener) << "eight spins open no box";
    EXPECT_FALSE(FloatModel::Instance().listener);
    sdk->OnSpinClick(false);
    EXPECT_TRUE(BubbleModel::Instance().listener);
    EXPECT_TRUE(FloatModel::Instance().listener);
    EXPECT_EQ(PlayerData::I().EliCount(), 9);
}

TEST_F(SDKManagerSpinTest, FinishedSpinsOpenTheNumberedGuidesOnlyAfterTheGoldGuideAndCountLevels) {
    struct Case {
        const char* name;
        int balance;
        std::vector<std::pair<int, int>> guideAfterSpin;  // finished spin -> Guide
    } cases[] = {
        {"cash on", 1, {{1, 1}, {2, 1}, {3, 2}, {5, 3}, {10, 4}, {15, 5}, {35, 6}}},
        {"no cash: the gold guide is skipped and so are the rest", 2, {{1, 0}, {3, 0}, {10, 0}, {35, 0}}},
    };
    for (const Case& c : cases) {
        PlayerData::I().SetMergeCount(0);
        PlayerData::I().SetGuide(0);
        util->HideGuideMask();
        LoginInfo info;
        info.configDto.gameScenesMap.Balance = c.balance;
        FrameConst::loginInfo() = info;
        int spin = 0;
        for (const auto& [at, guide] : c.guideAfterSpin) {
            while (spin < at) {
                sdk->OnSpinFinish(true);
                ++spin;
            }
            EXPECT_EQ(PlayerData::I().Guide(), guide) << c.name << " spin " << at;
            if (at == 1) {
                EXPECT_EQ(util->GetCurGuide().has_value(), c.balance == 1) << c.name;
            }
        }
        EXPECT_EQ(PlayerData::I().MergeCount(), spin) << c.name;
    }
    EXPECT_EQ(SDKAdapter::DayLevelCount(), 35 + 35) << "every finished spin is a level of the day";
    EXPECT_EQ(UserScoreStore::GameLevel(), 70);
}

TEST_F(SDKManagerSpinTest, CashChangesTweenOnTheCashDisplayOverOneAndAHalfSeconds) {
    engine::GameObject* cash = engine::GameObject::CreateWith<engine::RectTransform>("Cash");
    auto* text = cash->AddComponent<engine::Text>();
    sdk->mDiamond = cash;
    PlayerData::I().SetDiamond(10.f);
    Seconds(0.75f);
    EXPECT_EQ(sdk->shownCash, 10.f);
    const std::string halfway = text->text();
    EXPECT_NE(halfway, "10.00");
    EXPECT_NE(halfway, "0.00");
    Seconds(1.f);
    EXPECT_EQ(text->text(), "10.00");
}

TEST_F(SDKManagerSpinTest, CurrencyAnswersUseTheAccountOnceLoggedIn) {
    LoginInfo info;
    info.accountDto.countryCode = "br";
    info.configDto.gameScenesMap.Balance = 1;
    LogIn(info);
    const auto* row = [&]() -> const t_country_currencyData* {
        for (const auto& r : sdk->country_Currency->Rows)
            if (r.country == "BR") return &r;
        return nullptr;
    }();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(sdk->GetCountryCode(), "BR");
    EXPECT_EQ(sdk->GetCurrency(12345), SDKManager::CoinsToCash(12345, row->exchange_rate));
    EXPECT_EQ(sdk->GetCurrencySymbol(), row->symbol);
}

}  // namespace

namespace {

class SDKManagerGamePanelTest : public SDKManagerSpinTest {
protected:
    // A game panel with the cash button and the bonus icon, initialised by the manager.
    engine::GameObject* InitGame(const std::string& name) {
        engine::GameObject* root = UiChild(host->gameObject(), name);
        engine::GameObject* button = UiChild(root, SDKManager::kCashButtonNode);
        button->AddComponent<engine::Button>();
        UiChild(button, "Cash")->AddComponent<engine::Text>();
        UiChild(root, SDKManager::kBonusIconNode)->AddComponent<engine::Button>();
        PanelModule::Ptr module = PanelManager::GetPanel(name, root);
        sdk->OnInitGame(*module, PanelValue());
        return root;
    }
    static engine::Text* CashText(engine::GameObject* root) {
        return root->transform()->Find(SDKManager::kCashNode)->gameObject()->GetComponent<engine::Text>();
    }
};

TEST_F(SDKManagerGamePanelTest, TheGamePanelShowsTheCashAndItsGuideAndHidesTheCashWithoutTheBalanceSwitch) {
    engine::LogCapture log;
    LoginInfo info;
    info.configDto.gameScenesMap.Balance = 1;
    FrameConst::loginInfo() = info;
    SDKAdapter::DiamondUpdate(1.5, 0);
    engine::GameObject* game = InitGame("GameA");
    EXPECT_EQ(sdk->shownCash, 1.5f);
    EXPECT_EQ(CashText(game)->text(), "1.50");
    EXPECT_EQ(util->GetCurGuide(), SDKManager::kCashGuide);
    EXPECT_EQ(PlayerData::I().DiamondGuide(), 1);
    EXPECT_TRUE(game->transform()->Find(SDKManager::kCashButtonNode)->gameObject()->activeSelf());
    EXPECT_TRUE(game->transform()->Find(SDKManager::kBonusIconNode)->gameObject()->activeSelf());
    Seconds(3.1f);
    EXPECT_TRUE(log.Contains(SDKAdapter::kOfflineBoxLog)) << "sign-in and the offline box after three seconds";

    util->HideGuideMask();
    FrameConst::loginInfo()->configDto.gameScenesMap.Balance = 0;
    engine::GameObject* hidden = InitGame("GameB");
    EXPECT_FALSE(hidden->transform()->Find(SDKManager::kCashButtonNode)->gameObject()->activeSelf());
    EXPECT_FALSE(hidden->transform()->Find(SDKManager::kBonusIconNode)->gameObject()->activeSelf());
    EXPECT_FALSE(util->GetCurGuide().has_value()) << "the cash guide shows once";
}

}  // namespace

namespace {

TEST_F(SDKManagerSpinTest, TheBonusGuideWaitsWhileABigWinPanelIsUp) {
    sdk->mBonus = engine::GameObject::CreateWith<engine::RectTransform>("Bonus");
    // The slot block's big-win row in the panel table, its panel up.
    PanelManager::Bind(host, PanelTable{{std::string(BlockSlot::kWinHuge), {std::string(BlockSlot::kWinHugePath)}}});
    engine::GameObject* win = UiChild(host->gameObject(), BlockSlot::kWinHuge);
    PanelManager::GetPanel(BlockSlot::kWinHuge, win);
    sdk->GuideBonus();
    EXPECT_TRUE(sdk->bonusGuidePending);
    EXPECT_FALSE(util->GetCurGuide().has_value());
    win->SetActive(false);
    sdk->ReGuideBonus();
    EXPECT_EQ(util->GetCurGuide(), SDKManager::kBonusGuide);
    util->HideGuideMask();
    sdk->GuideBonus();  // no win panel up: at once
    EXPECT_EQ(util->GetCurGuide(), SDKManager::kBonusGuide);
}

}  // namespace

namespace {

TEST_F(SDKManagerSpinTest, TheLaterNumberedGuidesGoOnTheirEntrancesOnlyWhenShown) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "entrances shown" : "entrances hidden");
        PlayerData::I().SetMergeCount(0);
        PlayerData::I().SetGuide(0);
        LoginInfo info;
        info.configDto.gameScenesMap.Balance = 1;
        FrameConst::loginInfo() = info;
        auto entrance = [shown](const char* name) {
            engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
            go->SetActive(shown);
            return go;
        };
        sdk->invitationAdEntrance = entrance("OldInvited");
        sdk->christmasEntrance = entrance("Christmas");
        sdk->integralWallEntrance = entrance("OfferWall");
        engine::LogCapture log;
        const std::pair<int, std::string_view> steps[] = {{5, SDKManager::kOldInvitedGuide},
                                                          {10, SDKManager::kChristmasGuide},
                                                          {15, SDKManager::kOfferWallGuide}};
        int spin = 0;
        for (const auto& [at, guide] : steps) {
            while (spin < at) {
                sdk->OnSpinFinish(true);
                ++spin;
                if (spin == 3) {
                    // The third spin opens the newcomer welfare (switched off here: refused and logged).
                    EXPECT_TRUE(log.Contains(std::string(ExtendsViewListener::kNewcomerView) +
                                             std::string(ExtendsViewListener::kFailSeparator)));
                }
                if (spin < at) util->HideGuideMask();
            }
            if (shown)
                EXPECT_EQ(util->GetCurGuide(), guide) << at;
            else
                EXPECT_FALSE(util->GetCurGuide().has_value()) << at;
            util->HideGuideMask();
        }
        EXPECT_EQ(PlayerData::I().Guide(), 5);
    }
}

TEST_F(SDKManagerSpinTest, EveryFinishedSpinCountsTowardsTheNewcomerTaskAndTheTreeEvent) {
    LoginInfo info;
    info.configDto.gameScenesMap.christmas = 1;
    LogIn(info);
    ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kRunning);
    ZyChristmasTaskModel::Instance().SetLevel(2);
    sdk->OnSpinFinish(false);
    sdk->OnSpinFinish(true);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(UserScoreStore::NewcomerWelfareTaskType::game_level), 2);
    EXPECT_EQ(ZyChristmasTaskModel::Instance().CanShakeTimes(), 1);
}

}  // namespace

namespace {

TEST_F(SDKManagerGamePanelTest, TheGamePanelsEntrancesAreBoundHiddenWhereAskedAndTakeTheGuideMaskAwayWhenPressed) {
    engine::GameObject* root = UiChild(host->gameObject(), "GameC");
    for (std::string_view name : {SDKManager::kChristmasNode, SDKManager::kDailyBonusNode, SDKManager::kNewcomerNode,
                                  SDKManager::kOldInvitedNode, SDKManager::kLuckyDrawNode, SDKManager::kOfferWallNode,
                                  SDKManager::kCreditCardNode, SDKManager::kHiddenNode})
        UiChild(root, name)->AddComponent<engine::Button>();
    PanelModule::Ptr module = PanelManager::GetPanel("GameC", root);
    sdk->OnInitGame(*module, PanelValue());
    EXPECT_EQ(sdk->christmasEntrance.Get(), Find(root, SDKManager::kChristmasNode));
    EXPECT_EQ(sdk->creditCardEntrance.Get(), Find(root, SDKManager::kCreditCardNode));
    // The lucky draw waits hidden for its own refresh; the friends' prize stays hidden.
    EXPECT_FALSE(Find(root, SDKManager::kLuckyDrawNode)->activeSelf());
    EXPECT_FALSE(Find(root, SDKManager::kHiddenNode)->activeSelf());
    for (std::string_view name : {SDKManager::kChristmasNode, SDKManager::kDailyBonusNode, SDKManager::kNewcomerNode,
                                  SDKManager::kOldInvitedNode, SDKManager::kOfferWallNode, SDKManager::kCreditCardNode}) {
        util->ShowGuideMask(Find(root, name), SDKManager::kGoldGuide, 0.f);
        Press(root, name);
        EXPECT_FALSE(util->GetCurGuide().has_value()) << name;
    }
}

TEST_F(SDKManagerSpinTest, TheCreditCardGuideFollowsItsGiftOnce) {
    engine::GameObject* card = engine::GameObject::CreateWith<engine::RectTransform>("Card");
    sdk->creditCardEntrance = card;
    card->SetActive(false);
    sdk->ShowCreditStart();
    EXPECT_EQ(PlayerData::I().CreditGuide(), 0) << "a hidden card starts nothing";
    card->SetActive(true);
    sdk->ShowCreditStart();
    EXPECT_EQ(PlayerData::I().CreditGuide(), 1);
    ASSERT_TRUE(ZyCreaditCardEntranceModle::Instance().ZyCreaditCardEntranceGuide);
    ZyCreaditCardEntranceModle::Instance().ZyCreaditCardEntranceGuide();
    EXPECT_EQ(util->GetCurGuide(), SDKManager::kCreditCardGuide);
    EXPECT_EQ(PlayerData::I().CreditGuide(), 2);
    util->HideGuideMask();
    sdk->GuideCreditCard();
    EXPECT_FALSE(util->GetCurGuide().has_value()) << "once";
}

}  // namespace

namespace {

TEST_F(SDKManagerGamePanelTest, AShownCreditCardEntranceStartsItsGiftInsteadOfTheCashGuide) {
    LoginInfo info;
    info.configDto.gameScenesMap.Balance = 1;
    FrameConst::loginInfo() = info;
    engine::GameObject* root = UiChild(host->gameObject(), "GameD");
    engine::GameObject* button = UiChild(root, SDKManager::kCashButtonNode);
    button->AddComponent<engine::Button>();
    UiChild(button, "Cash")->AddComponent<engine::Text>();
    UiChild(root, SDKManager::kCreditCardNode)->AddComponent<engine::Button>();
    PanelModule::Ptr module = PanelManager::GetPanel("GameD", root);
    sdk->OnInitGame(*module, PanelValue());
    EXPECT_EQ(PlayerData::I().CreditGuide(), 1);
    EXPECT_EQ(PlayerData::I().DiamondGuide(), 0);
    EXPECT_NE(util->GetCurGuide(), SDKManager::kCashGuide);
}

}  // namespace

namespace {

TEST_F(SDKManagerSpinTest, TheFifthSpinRefreshesTheOldInvitedEntranceBeforeGuidingToIt) {
    LoginInfo info;
    info.configDto.gameScenesMap.Balance = 1;  // the old-invited rebate switched off
    FrameConst::loginInfo() = info;
    PlayerData::I().SetGuide(1);
    PlayerData::I().SetMergeCount(4);
    engine::GameObject* entrance = engine::GameObject::CreateWith<engine::RectTransform>("OldInvited");
    entrance->AddComponent<ZyOldInvitedEntrance>();
    sdk->invitationAdEntrance = entrance;
    sdk->OnSpinFinish(true);
    EXPECT_FALSE(entrance->activeSelf());
    EXPECT_FALSE(util->GetCurGuide().has_value());
    EXPECT_EQ(PlayerData::I().Guide(), 3);
}

}  // namespace

namespace {

TEST_F(SDKManagerGamePanelTest, OnceLoggedInTheBonusEntranceShowsTheLastBonusWhenTheGamePageInitialises) {
    LoginInfo info;
    info.configDto.gameScenesMap.Balance = 1;
    info.configDto.gameScenesMap.bonus_pool = 1;
    LogIn(info);
    SDKAdapter::DiamondUpdate(1.5, 0.25);
    engine::GameObject* root = UiChild(host->gameObject(), "GameE");
    engine::GameObject* bonus = UiChild(root, SDKManager::kBonusNode);
    bonus->AddComponent<engine::Button>();
    auto* entrance = bonus->AddComponent<ZyBonusPoolEntrance>();
    entrance->bonusTxt = UiChild(bonus, "Amount")->AddComponent<engine::Text>();
    entrance->bonusTxt->SetText("x");
    PanelModule::Ptr module = PanelManager::GetPanel("GameE", root);
    sdk->OnInitGame(*module, PanelValue());
    EXPECT_EQ(sdk->mBonus.Get(), bonus);
    EXPECT_TRUE(bonus->activeSelf());
    EXPECT_EQ(entrance->bonusTxt->text(), DoubleExtensions::ToCurrencyString(0.25, true));
}

}  // namespace
