#include "reward/extensions/offerwall/ZyIntegralWallModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "reward/core/ConfigModel.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"

namespace {

using engine::HttpTexts;

class ZyIntegralWallModelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
    }
    static ZyIntegralWallConfig Games(std::vector<int> indexes) {
        ZyIntegralWallConfig config;
        for (int index : indexes) {
            ZyIntegralItem game;
            game.index = index;
            game.prdId = "g" + std::to_string(index);
            config.withdrawItems.push_back(game);
        }
        return config;
    }
    static ZyOtherItem Tile(const std::string& type, int index) {
        ZyOtherItem tile;
        tile.type = type;
        tile.index = index;
        tile.url = type + std::to_string(index);
        return tile;
    }
    static OrviaPlacement Placement(const std::string& image, int index) {
        OrviaPlacement placement;
        placement.Placement = "wall";
        placement.isShow = 1;
        placement.image = image;
        placement.index = index;
        return placement;
    }
    // The list as names: games by product id, tiles by their link (the placement's tile: "orvia").
    static std::vector<std::string> Names(const ZyIntegralWallModel::Entries& list) {
        std::vector<std::string> out;
        for (const auto& entry : list) {
            if (const auto* game = dynamic_cast<const ZyIntegralItem*>(entry.get())) {
                out.push_back(game->prdId);
            } else {
                const auto* tile = dynamic_cast<const ZyOtherItem*>(entry.get());
                out.push_back(tile->url.empty() ? "orvia" : tile->url);
            }
        }
        return out;
    }
    void OrviaReady(bool ready) { host->Returns(PlatformUtilAndroid::kIsOrviaReadyMethod, ready); }
};

TEST_F(ZyIntegralWallModelTest, TilesAreMergedIntoTheGamesAtTheirPositions) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<ZyOtherItem> tiles;
        std::optional<OrviaPlacement> placement;
        bool ready;
        V order;
    };
    const Case cases[] = {
        {"placement tile at 1", {}, Placement("o.png", 1), true, V{"g1", "orvia", "g2", "g3"}},
        {"tiles at 0 and past the end",
         {Tile("Quelmor", 5), Tile("Quelmor", 0)},
         std::nullopt,
         true,
         V{"Quelmor0", "g1", "g2", "g3", "Quelmor5"}},
        {"a tile after the placement's", {Tile("Quelmor", 1)}, Placement("o.png", 1), true,
         V{"g1", "orvia", "Quelmor1", "g2", "g3"}},
        {"placement past the end", {}, Placement("o.png", 7), true, V{"g1", "g2", "g3", "orvia"}},
        {"server Orvia tiles stand in for a placement without image",
         {Tile("Orvia", 1)},
         Placement("", 0),
         true,
         V{"g1", "Orvia1", "g2", "g3"}},
        {"no ready placement drops server Orvia tiles", {Tile("Orvia", 1), Tile("Quelmor", 2)}, Placement("o.png", 1),
         false, V{"g1", "g2", "Quelmor2", "g3"}},
        {"negative positions go first", {Tile("Quelmor", -4)}, Placement("o.png", -2), true,
         V{"Quelmor-4", "orvia", "g1", "g2", "g3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrviaReady(c.ready);
        ZyIntegralWallConfig config = Games({3, 1, 2});
        config.otherCoinWallItems = c.tiles;
        EXPECT_EQ(Names(ZyIntegralWallModel::BuildList(config, c.placement)), c.order);
    }
}

TEST_F(ZyIntegralWallModelTest, TheWeightPushesGamesDownByTheirCount) {
    ZyIntegralWallConfig config = Games({1, 2, 3});
    config.prdIdAdNumMap = {{"g1", 2}};
    EXPECT_EQ(Names(ZyIntegralWallModel::BuildList(config, std::nullopt)), (std::vector<std::string>{"g1", "g2", "g3"}));
    config.weight = 3;
    EXPECT_EQ(Names(ZyIntegralWallModel::BuildList(config, std::nullopt)), (std::vector<std::string>{"g2", "g3", "g1"}));
    EXPECT_EQ(config.withdrawItems[0].index, 7);  // changed in place
}

TEST_F(ZyIntegralWallModelTest, TheConfigurationIsAskedWithTheAdvertisingIdAndKept) {
    host->Returns(PlatformUtilAndroid::kGetAdIdMethod, std::string("ad-1"));
    Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(ZyIntegralWallModel::kConfigPath),
           Reply::Ok(R"({"status":0,"data":{"rewardType":1,"amount":2.5,"weight":2,"prdIdAdNumMap":{"p":3},)"
                     R"("withdrawItems":[{"index":4,"prdId":"p"}]}})"));
    std::vector<std::string> got;
    std::string error;
    ZyIntegralWallModel::Instance().ReqConfig([&got](const auto& list) { got = Names(list); },
                                              [&error](const std::string& e) { error = e; });
    Frames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"p"}));
    EXPECT_EQ(nlohmann::json::parse(fake->Sent().back().body),
              (nlohmann::json{{"data", {{std::string(ZyIntegralWallModel::kAdIdKey), "ad-1"}}}}));
    ASSERT_TRUE(ZyIntegralWallModel::Instance().integralWallConfig);
    EXPECT_EQ(ZyIntegralWallModel::Instance().integralWallConfig->amount, 2.5);
    EXPECT_EQ(ZyIntegralWallModel::Instance().integralWallConfig->withdrawItems[0].index, 10);

    for (const char* bad : {R"({"prdIdAdNumMap":{"p":"3"}})", R"({"prdIdAdNumMap":[1]})"}) {
        SCOPED_TRACE(bad);
        Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(ZyIntegralWallModel::kConfigPath),
               Reply::Ok(std::string(R"({"status":0,"data":)") + bad + "}"));
        ZyIntegralWallModel::Instance().ReqConfig(nullptr, [&error](const std::string& e) { error = e; });
        Frames(2);
        EXPECT_EQ(error, ReplyEnvelope::kMalformedMessage);
    }

    Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(ZyIntegralWallModel::kConfigPath),
           Reply::Ok(R"({"status":3,"message":"closed"})"));
    ZyIntegralWallModel::Instance().ReqConfig(nullptr, [&error](const std::string& e) { error = e; });
    Frames(2);
    EXPECT_EQ(error, "closed");
}

TEST_F(ZyIntegralWallModelTest, AGameWithoutPromotionImageIsNotPromoted) {
    ZyIntegralItem game;
    game.prdId = "p";
    ZyIntegralWallHomeModel::Instance().Show(game, Listener("home"));
    EXPECT_EQ(heard, (std::vector<std::string>{"home:fail:"}));
    EXPECT_EQ(ZyIntegralWallHomeModel::Instance().integralItem.prdId, "p");
}

TEST_F(ZyIntegralWallModelTest, InstalledPartnerGamesCountAsNewcomerProgressOnceEach) {
    using Type = UserScoreStore::NewcomerWelfareTaskType;
    host->OnCall(PlatformUtilAndroid::kIsInstalledMethod, [](const engine::ScriptedHost::Call& call) -> JavaValue {
        const std::string package = std::get<std::string>(call.args.at(1));
        return package == "com.b" || package == "com.c";
    });
    // a came through the wall, b and c are on the device, d is not installed.
    Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(ZyIntegralWallModel::kConfigPath),
           Reply::Ok(R"({"status":0,"data":{"withdrawItems":[{"prdId":"a","invitedType":2,"pkgName":"com.a"},)"
                     R"({"prdId":"b","pkgName":"com.b"},{"prdId":"c","pkgName":"com.c"},{"prdId":"d","pkgName":"com.d"}]}})"));
    UserScoreStore::SetNewcomerWelfareData(Type::install, 1);
    ZyIntegralWallModel::Instance().ReqConfig(nullptr, nullptr);
    Frames(2);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::install), 1);  // the programme is not running
    ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kRunning);
    ZyIntegralWallModel::Instance().ReqConfig(nullptr, nullptr);
    Frames(2);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::install), 3);
    UserScoreStore::CheckInstalledCount();
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::install), 3);
}

}  // namespace
