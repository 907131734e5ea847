/*
 * Checks how one promotion a day is picked from the configured list, using sort order, installed
 * packages, cached pictures and the choices stored in Prefs. Each request goes through Ask(),
 * which turns the model's callback into a product name, or "-" when none came. The fixture puts
 * three adverts in the enter configuration, points the data folder at a temporary directory and
 * answers the installed query from a set that tests change as they go. A picture has to be in the
 * cache before its promotion can be returned, so most tests call Cache first. The last test checks
 * only how the install link is built.
 */
#include "reward/extensions/promo/ZyPopUpAdModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/media/MediaTestUtil.h"
#include "reward/core/AssetCachePaths.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/RewardNetTest.h"

namespace {

class ZyPopUpAdModelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        // The folder carries the test's name, so tests do not see each other's cached pictures. It
        // is removed before use in case an earlier run ended without TearDown.
        dataDir = std::filesystem::temp_directory_path() /
                  ("popup-ad-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
        engine::Files::SetDataFolderOverride(dataDir.string());
        ZyEnterSdkConfig config;
        // The list is deliberately out of order. The sort value is the letter's character code (A
        // 65, B 66, C 67), so getting A first proves that the model sorts and does not take the
        // list as it comes.
        for (const char* name : {"C", "A", "B"}) {
            ZyPopUpAdConfig ad;
            ad.prdId = name;
            ad.pkgName = std::string("com.example.") + name;
            ad.image = std::string("https://media.example.com/") + name + ".png";
            ad.sort = name[0];
            config.popUpAdVOList.push_back(ad);
        }
        EnterSDKConfigManager::Instance()._zyEnterSdkConfig = config;
        // The set is read at the time of each call, so a test can install a package between two
        // requests. The package name is the second argument.
        host->OnCall(PlatformUtilAndroid::kIsInstalledMethod, [this](const engine::ScriptedHost::Call& call) -> JavaValue {
            return installed.count(std::get<std::string>(call.args.at(1))) > 0;
        });
    }
    void TearDown() override {
        RewardNetTest::TearDown();
        // The override is lifted before the folder is deleted, so later file access no longer
        // points into it.
        engine::Files::SetDataFolderOverride("");
        std::error_code ignored;
        // The overload with an error code keeps a failed deletion from throwing out of TearDown.
        std::filesystem::remove_all(dataDir, ignored);
    }
    // Stores a real PNG where the model looks for the advert's picture, without any request. The
    // URL must be built exactly as in SetUp, since the save path is derived from it.
    static void Cache(const char* name) {
        const std::vector<std::uint8_t> png = mediatest::Fixture("rgba-3x2.png");
        const std::string url = std::string("https://media.example.com/") + name + ".png";
        ASSERT_FALSE(AssetCachePaths::GetSavePath(url).empty());  // makes the cache folder
        ASSERT_TRUE(engine::Files::WriteText(AssetCachePaths::RelativeSavePath(url), std::string(png.begin(), png.end())));
    }
    // The promotion of a request, or "-" when none.
    std::string Ask() {
        std::string got = "-";
        ZyPopUpAdModel& model = ZyPopUpAdModel::Instance();
        // The callback writes to a local by reference, so it has to run before Ask returns; the
        // frame run below gives it that chance.
        model.ReqStar([&got, &model] { got = model.popUpAdConfig->prdId; }, nullptr);
        Frames(1);
        return got;
    }
    void NextDay() { clock->AdvanceSeconds(86400); }

    std::filesystem::path dataDir;
    std::set<std::string> installed;
};

TEST_F(ZyPopUpAdModelTest, EachPromotionShowsOnceInSortOrderBeforeAnyRepeatsAndADayKeepsItsChoice) {
    for (const char* name : {"A", "B", "C"}) Cache(name);
    std::vector<std::string> days;
    for (int day = 0; day < 4; ++day) {
        days.push_back(Ask());
        // Asking again on the same day must return the stored choice and not move on to the next
        // promotion.
        EXPECT_EQ(Ask(), days.back());  // the same all day
        NextDay();
    }
    EXPECT_EQ(days, (std::vector<std::string>{"A", "B", "C", "A"}));
    // After A, B and C every promotion has been shown, so the fourth day starts a new round and
    // the list holds only that day's A.
    EXPECT_EQ(ZyPopUpAdModel::StoredShownList(), (std::vector<std::string>{"A"}));
}

TEST_F(ZyPopUpAdModelTest, InstalledApplicationsAreSkippedEvenAsTheDaysChoice) {
    for (const char* name : {"A", "B", "C"}) Cache(name);
    EXPECT_EQ(Ask(), "A");
    NextDay();
    EXPECT_EQ(Ask(), "B");
    installed.insert("com.example.B");
    // B was today's choice but is now installed, so the model picks again. A is not installed
    // either, but it was shown yesterday, which leaves C.
    EXPECT_EQ(Ask(), "C");  // the same day, a new choice
    installed = {"com.example.A", "com.example.B", "com.example.C"};
    NextDay();
    EXPECT_EQ(Ask(), "-");
}

TEST_F(ZyPopUpAdModelTest, APictureNotCachedYetShowsNothingAndIsLoadedForTheNextTry) {
    engine::LogCapture log;
    EXPECT_EQ(Ask(), "-");
    EXPECT_TRUE(log.Contains(ZyPopUpAdModel::kNotCachedLog));
    // The failed request still starts loading A's picture, so a later try can succeed.
    EXPECT_EQ(SentTo("https://media.example.com/A.png"), 1u);
    EXPECT_EQ(SentTo("https://media.example.com/B.png"), 1u);  // the next one too
    // A promotion that could not be shown is not recorded; otherwise A would lose its turn in this
    // round.
    EXPECT_TRUE(ZyPopUpAdModel::StoredShownList().empty());
    Cache("A");
    EXPECT_EQ(Ask(), "A");
}

TEST_F(ZyPopUpAdModelTest, StoredValuesThatDoNotReadTakeTheirDefaultsWithALogLine) {
    Cache("A");
    Cache("B");
    // The shown list is cut off in the middle of the JSON, while the choice below is valid JSON
    // with a number where text is expected. Both must fall back to defaults.
    engine::Prefs::SetString(ZyPopUpAdModel::kShownListKey, "[\"A\", 3");
    engine::Prefs::SetString(ZyPopUpAdModel::kChoiceKey, "{\"prdId\": 5}");
    // Day 65 is 6 March (31 + 28 + 6), today on the test clock. With any other day the stored
    // choice could be passed over as old without being read.
    engine::Prefs::SetInt(ZyPopUpAdModel::kChoiceDayKey, 65);
    engine::LogCapture log;
    EXPECT_EQ(Ask(), "A");
    EXPECT_TRUE(log.Contains(std::string(ZyPopUpAdModel::kBadStoredLog) + std::string(ZyPopUpAdModel::kChoiceKey)));
    EXPECT_TRUE(log.Contains(std::string(ZyPopUpAdModel::kBadStoredLog) + std::string(ZyPopUpAdModel::kShownListKey)));
}

TEST_F(ZyPopUpAdModelTest, TheInstallLinkCarriesTheEncodedSourceAndProduct) {
    ZyPopUpAdConfig ad;
    ad.mediaSource = "popup ad&x";
    ad.oneLinkUrl = "https://go.example.com/a";
    // The source is percent-encoded, a space as %20 and & as %26, so it cannot split the query.
    // The first parameter follows a question mark.
    EXPECT_EQ(ZyPopUpAdModel::InstallLink(ad, "10001"), "https://go.example.com/a?pid=popup%20ad%26x&c=10001");
    ad.oneLinkUrl = "https://go.example.com/a?af=1";
    // This link already has a query, so the parameters are joined with & and not with a second
    // question mark. The product is encoded too: "10 01" becomes 10%2001.
    EXPECT_EQ(ZyPopUpAdModel::InstallLink(ad, "10 01"), "https://go.example.com/a?af=1&pid=popup%20ad%26x&c=10%2001");
}

}  // namespace
