/*
 * Covers three small helpers of the extensions: event reporting, the lookup of a scene's view row,
 * and the mapping of a clock-in reply. They share no state with one another; the fixture supplies
 * the report log and a temporary asset folder.
 */
#include "reward/extensions/core/SDKExtendsReport.h"

#include <gtest/gtest.h>

#include "engine/JsonUtility.h"
#include "reward/core/RewardTest.h"
#include "reward/extensions/core/RebateSign.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/SDKExtendsResConfig.h"

namespace {

class SDKExtendsReportTest : public rewardtest::RewardTest {
protected:
    foundationtest::TempAssets assets;
};

TEST_F(SDKExtendsReportTest, NoValuesSendAnEmptyMapAndTheInviteHelpersSendTheirNames) {
    // Missing values still produce a report, with an empty JSON object as its map.
    SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_claim_click, std::nullopt);
    SDKExtendsReport::TrackInviteEntranceShow();
    SDKExtendsReport::TrackInviteEntranceClick();
    SDKExtendsReport::TrackInvitePageShow();
    SDKExtendsReport::TrackInviteClick();
    EXPECT_EQ(Reports("Points_Mall_claim_click"), (std::vector<nlohmann::json>{nlohmann::json::object()}));
    for (const char* name : {"invite_entrance_show", "invite_entrance_click", "invite_page_show", "invite_click"})
        EXPECT_EQ(Reports(name).size(), 1u) << name;
}

TEST_F(SDKExtendsReportTest, TheFirstRowOfASceneServesIt) {
    // Both rows have the same type and view and differ just in the sorting layer, so the layer
    // shows which of them was returned.
    assets.Write("reward/registry/SDKExtendsResConfig.json",
                 R"({"uiConfig": [{"type": 14, "view": "views/A", "sortingLayer": "First"},
                                  {"type": 14, "view": "views/A", "sortingLayer": "Second"}]})");
    assets.Write("views/A.json", R"({"name": "A"})");
    const SDKExtendsUIConfig* row = SDKExtendsResConfig::GetConfig(ExtendsSceneType::PointsMall);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->sortingLayer, "First");
    // A scene without a row gives null, so callers have to check the result.
    EXPECT_EQ(SDKExtendsResConfig::GetConfig(ExtendsSceneType::CurrencyMall), nullptr);
}

TEST_F(SDKExtendsReportTest, TheClockInReplyMapsItsDayAndResult) {
    RebateSign sign;
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(R"({"day": 3, "signResult": true})", sign));
    EXPECT_EQ(sign.day, 3);
    EXPECT_TRUE(sign.signResult);
    // Text in a numeric field makes the whole mapping report failure.
    EXPECT_FALSE(engine::JsonUtility::FromJsonOverwrite(R"({"day": "three"})", sign));
}

}  // namespace
