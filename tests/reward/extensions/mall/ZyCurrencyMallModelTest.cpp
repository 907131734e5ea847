#include "reward/extensions/mall/ZyCurrencyMallModel.h"

#include <gtest/gtest.h>

#include <clocale>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/FoundationTestUtil.h"

namespace {

using ZyCurrencyMallModelTest = foundationtest::FoundationTest;

TEST_F(ZyCurrencyMallModelTest, GameCoinsAreStoredAsInvariantTextsAndEveryWriteIsToldFirst) {
    std::vector<double> told;
    ZyCurrencyMallModel::scoreSyncListener().Subscribe([&told](double value) {
        // The listener hears the value before it is stored.
        told.push_back(value);
        told.push_back(ZyCurrencyMallModel::GameCoin());
    });
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a decimal comma, where the machine has it
    ZyCurrencyMallModel::SetGameCoin(1234.5);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(engine::Prefs::GetString(ZyCurrencyMallModel::kGameCoinKey), "1234.5");
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 1234.5);
    ZyCurrencyMallModel::SetGameCoin(ZyCurrencyMallModel::GameCoin());  // the same value is told again
    EXPECT_EQ(told, (std::vector<double>{1234.5, 0, 1234.5, 1234.5}));
    ZyCurrencyMallModel::SetGameCoin(0.1 + 0.2);
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 0.1 + 0.2);  // read back exactly
}

TEST_F(ZyCurrencyMallModelTest, UnwrittenKeysReadTheirDefaultsAndUnreadableTextsToo) {
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 0);
    EXPECT_EQ(ZyCurrencyMallModel::GameCoinRate(), 10000);
    EXPECT_EQ(ZyCurrencyMallModel::GameCoinShowRate(), 1);
    // A damaged store's "nan" or "inf" would poison every sum: they read as the default too.
    for (const char* bad : {"", "1,5", "12abc", "abc", "nan", "-nan", "inf", "Infinity", "-Infinity"}) {
        SCOPED_TRACE(bad);
        engine::Prefs::SetString(ZyCurrencyMallModel::kGameCoinShowRateKey, bad);
        engine::LogCapture log;
        EXPECT_EQ(ZyCurrencyMallModel::GameCoinShowRate(), 1);
        EXPECT_TRUE(log.Contains(ZyCurrencyMallModel::kBadStoredLog, engine::LogLevel::Warning));
    }
    ZyCurrencyMallModel::SetGameCoinRate(2500);
    EXPECT_EQ(ZyCurrencyMallModel::GameCoinRate(), 2500);
}

}  // namespace
