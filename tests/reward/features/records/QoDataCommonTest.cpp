#include "reward/features/records/QoDataCommon.h"

#include <gtest/gtest.h>

#include "engine/JsonUtility.h"
#include "reward/features/records/ZyAccountInfo.h"

using engine::JsonUtility;

TEST(QoDataCommonTest, AGrantReadsEveryMemberByNameAndAMissingAdsStaysAbsent) {
    QoDataCommon data;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"award":{"id":"3","sysCode":"cash","sysName":"Cash","sysIcon":"https://i/c.png","coinCode":"c1",
            "coinRuleName":"rule","amount":2.5,"doubles":1},
            "userCoin":{"sysCode":"cash","prdId":"p","deviceId":"d","coin":12.25,"totalAdd":40},"extra":7})",
        data));
    ASSERT_TRUE(data.award && data.userCoin);
    EXPECT_EQ(data.award->id, "3");
    EXPECT_EQ(data.award->sysIcon, "https://i/c.png");
    EXPECT_EQ(data.award->coinRuleName, "rule");
    EXPECT_DOUBLE_EQ(data.award->amount, 2.5);
    EXPECT_EQ(data.award->doubles, 1);
    EXPECT_DOUBLE_EQ(data.userCoin->coin, 12.25);
    EXPECT_DOUBLE_EQ(data.userCoin->totalAdd, 40);
    EXPECT_FALSE(data.ads.has_value());

    QoDataCommon empty;
    EXPECT_FALSE(empty.award || empty.userCoin || empty.ads);
}

TEST(QoDataCommonTest, DerivedRecordsCarryTheGrantAndTheirConfig) {
    QoData_Achievement achievement;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"award":{"amount":1},"ads":{"interstitial":1,"video":2,"lockInterval":30},"config":{"scores":[5,10,20]}})",
        achievement));
    ASSERT_TRUE(achievement.award && achievement.ads && achievement.config);
    EXPECT_EQ(achievement.ads->interstitial, 1);
    EXPECT_EQ(achievement.ads->lockInterval, 30);
    EXPECT_EQ(achievement.config->scores, (std::vector<int>{5, 10, 20}));

    QoData_Sign sign;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"config":{"currentDay":3,"checkedToday":1,"awards":[{"id":"1","amount":100},{"id":"2"}]}})", sign));
    ASSERT_TRUE(sign.config);
    EXPECT_FALSE(sign.award.has_value());
    EXPECT_EQ(sign.config->currentDay, 3);
    ASSERT_EQ(sign.config->awards.size(), 2u);
    EXPECT_DOUBLE_EQ(sign.config->awards[1].amount, 0);

    QoData_Box box;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"config":{"firstTimes":2,"ads":{"countdown":5}}})", box));
    ASSERT_TRUE(box.config && box.config->ads);
    EXPECT_EQ(box.config->firstTimes, 2);
    EXPECT_EQ(box.config->ads->countdown, 5);
}

TEST(QoDataCommonTest, AMemberOfTheWrongTypeIsReportedAndKeepsItsDefault) {
    QoDataDouble twice;
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"award":{"amount":"lots"},"userCoin":{"coin":3}})", twice));
    ASSERT_TRUE(twice.award && twice.userCoin);
    EXPECT_DOUBLE_EQ(twice.award->amount, 0);
    EXPECT_DOUBLE_EQ(twice.userCoin->coin, 3);

    QoData_ScratchCard card;
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite("[1,2]", card));
    EXPECT_FALSE(card.config.has_value());
}

TEST(QoDataCommonTest, AnAccountReadsItsChannelAndPayee) {
    ZyAccountInfo account;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"withdrawType":"thb_bank","exts":{"payeeName":"Ann Lee","payeeAccount":"0812345678"}})", account));
    EXPECT_EQ(account.withdrawType, "thb_bank");
    EXPECT_EQ(account.exts.payeeName, "Ann Lee");
    EXPECT_EQ(account.exts.payeeAccount, "0812345678");
    ZyAccountInfo bare;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"withdrawType":"vcc"})", bare));
    EXPECT_TRUE(bare.exts.payeeAccount.empty());
}
