#include "shell/sdk/SDKManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTestUtil.h"
#include "shell/GameUtil.h"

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

}  // namespace
