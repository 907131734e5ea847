// The platform's own withdrawal page: when it answers, every coin balance is asked again first.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reward/core/PlatformUtil.h"
#include "reward/core/RewardTest.h"
#include "reward/core/SDKConfig.h"
#include "reward/features/withdraw/WithdrawModel.h"

namespace {

class WithdrawModelTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        saved = SDKConfig::Instance().currencyConfig;
        SDKConfig::Instance().currencyConfig = {CoinCodes{"cash", "Cash", nullptr}, CoinCodes{"gold", "Gold", nullptr}};
    }
    void TearDown() override {
        SDKConfig::Instance().currencyConfig = saved;
        RewardTest::TearDown();
    }
    std::vector<CoinCodes> saved;
};

TEST_F(WithdrawModelTest, TheAnswerRefreshesEveryBalanceBeforeTheCallerHearsIt) {
    const auto& currencies = SDKConfig::Instance().currencyConfig;
    std::optional<std::string> heard;
    std::size_t asked = 0;
    WithdrawModel::OpenWithdraw(currencies.front().sysCode, [&](const std::string& status) {
        heard = status;
        asked = CallsOf(PlatformUtilAndroid::kGetUserCoinInfoMethod).size();
    });
    ASSERT_EQ(CallsOf(PlatformUtilAndroid::kOpenWithdrawMethod).size(), 1u);
    EXPECT_TRUE(CallsOf(PlatformUtilAndroid::kGetUserCoinInfoMethod).empty());
    Answer("1");
    EXPECT_EQ(heard, "1");
    EXPECT_EQ(asked, currencies.size());
}

}  // namespace
