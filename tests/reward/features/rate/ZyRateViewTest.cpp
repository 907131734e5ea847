#include "reward/features/rate/ZyRateView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"

namespace {

using engine::HttpTexts;

class ZyRateViewTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        links = std::make_shared<engine::RecordingSystemBackend>();
        engine::Application::SetBackend(links);
        host->Returns(PlatformUtilAndroid::kGetVersionCodeMethod, std::int32_t{14});
    }
    void TearDown() override {
        engine::Application::SetBackend(nullptr);
        RewardNetTest::TearDown();
    }
    static std::string Url() { return FrameConst::CommonServerHost() + std::string(ZyRateView::kConfigPath); }
    void Configure(const std::string& data, int status = 0) {
        Script(HttpTexts::kPost, Url(),
               Reply::Ok("{\"status\":" + std::to_string(status) + ",\"message\":\"m\",\"data\":" + data + "}"));
    }
    static std::string Config(int dayLimit, int totalLimit, const std::string& versions = "",
                              const std::string& storeId = "com.example.slot") {
        return R"({"storeAppId":")" + storeId + R"(","title":"Rate us","content":"Like it?","versionLimit":")" +
               versions + R"(","dayLimit":)" + std::to_string(dayLimit) + R"(,"totalLimit":)" +
               std::to_string(totalLimit) + R"(,"status":1})";
    }
    // Asks for the prompt and answers whether it opened (then closes it without rating).
    static bool Ask() {
        ZyRateView::ShowView();
        Frames(2);
        ZyRateView* view = Prompt();
        if (!view) return false;
        view->CloseView();
        Frames(1);
        return true;
    }
    static ZyRateView* Prompt() {
        engine::GameObject* view = SDKUIManager::Instance().GetCommonView(SceneCommonType::RateView);
        return view ? view->GetComponent<ZyRateView>() : nullptr;
    }
    void NextDay() { clock->AdvanceSeconds(24 * 3600); }

    std::shared_ptr<engine::RecordingSystemBackend> links;
};

TEST_F(ZyRateViewTest, ThePromptShowsItsTextsAndCountsEachShowing) {
    Configure(Config(-1, -1));
    ZyRateView::ShowView();
    Frames(2);
    ZyRateView* view = Prompt();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleText->text(), "Rate us");
    EXPECT_EQ(view->contentText->text(), "Like it?");
    EXPECT_EQ(engine::Prefs::GetInt(ZyRateView::kDayCountKey, 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt(ZyRateView::kTotalCountKey, 0), 1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    EXPECT_TRUE(fake->Sent().back().body.empty());
    view->CloseView();
    Frames(1);
    // Without limits it comes back at every request until the player submits.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Ask());
    EXPECT_EQ(engine::Prefs::GetInt(ZyRateView::kTotalCountKey, 0), 4);
}

TEST_F(ZyRateViewTest, TheDayLimitStartsAgainOnANewDayAndTheTotalLimitHolds) {
    Configure(Config(1, 2));
    EXPECT_TRUE(Ask());
    EXPECT_FALSE(Ask());
    NextDay();
    EXPECT_TRUE(Ask());
    NextDay();
    EXPECT_FALSE(Ask());  // two in total
    EXPECT_EQ(engine::Prefs::GetInt(ZyRateView::kTotalCountKey, 0), 2);
}

TEST_F(ZyRateViewTest, NoPromptWhenRefusedOffOrForAnotherVersion) {
    struct Case {
        const char* name;
        std::string data;
        int status;
    };
    const Case cases[] = {
        {"refused", Config(-1, -1), 5},
        {"no data", "null", 0},
        {"off", R"({"status":0,"dayLimit":-1,"totalLimit":-1})", 0},
        {"wrong type", R"({"status":"1"})", 0},
        {"other versions", Config(-1, -1, "12,13"), 0},
        {"a version that only starts alike", Config(-1, -1, "140,1"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.data, c.status);
        EXPECT_FALSE(Ask());
        EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    }
    Configure(Config(-1, -1, "12,14"));
    EXPECT_TRUE(Ask());
    EXPECT_EQ(engine::Prefs::GetInt(ZyRateView::kTotalCountKey, 0), 1);  // refusals counted nothing

    Script(HttpTexts::kPost, Url(), Reply::Fail(engine::HttpErrorKind::Timeout, "Request timeout"));
    EXPECT_FALSE(Ask());
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
}

TEST_F(ZyRateViewTest, SubmittingRatesOnceAndOnlyHighRatingsOpenTheStore) {
    for (const int stars : {3, 4}) {
        SCOPED_TRACE(stars);
        engine::Prefs::DeleteKey(ZyRateView::kRatedKey);
        links->openedUrls.clear();
        Configure(Config(-1, -1));
        ZyRateView::ShowView();
        Frames(2);
        ZyRateView* view = Prompt();
        ASSERT_NE(view, nullptr);
        view->btn_stars[static_cast<std::size_t>(stars - 1)]->Press();
        EXPECT_EQ(view->rateStar, stars);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(view->img_stars[i]->sprite, i < static_cast<std::size_t>(stars) ? view->img_star : view->img_star_grey);
        view->btn_ok->Press();
        Frames(1);
        EXPECT_EQ(Prompt(), nullptr);
        EXPECT_EQ(engine::Prefs::GetInt(ZyRateView::kRatedKey, -1), 1);
        if (stars == 3) {
            EXPECT_TRUE(links->openedUrls.empty());
        } else {
            EXPECT_EQ(links->openedUrls,
                      (std::vector<std::string>{std::string(ZyRateView::kStoreAddress) + "com.example.slot"}));
        }
        // A rated player is not asked again: nothing is even requested.
        const std::size_t sent = fake->Sent().size();
        EXPECT_FALSE(Ask());
        EXPECT_EQ(fake->Sent().size(), sent);
    }
}

TEST_F(ZyRateViewTest, OnlyAPlainStoreIdentifierReachesTheStoreAddress) {
    struct Case {
        const char* id;
        bool accepted;
    };
    const Case cases[] = {
        {"com.example.slot_2", true}, {"", false},          {"com.x&y=1", false}, {"../etc", false},
        {"a b", false},               {"id%2F", false},     {"é", false},         {"x?id=evil", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::optional<std::string> url = ZyRateView::StoreUrl(c.id);
        EXPECT_EQ(url.has_value(), c.accepted);
        if (url) {
            EXPECT_EQ(*url, std::string(ZyRateView::kStoreAddress) + c.id);
        }
    }
    // A refused identifier opens nothing, yet the rating counts.
    Configure(Config(-1, -1, "", "evil.com/x?y"));
    ZyRateView::ShowView();
    Frames(2);
    ASSERT_NE(Prompt(), nullptr);
    Prompt()->btn_ok->Press();
    EXPECT_TRUE(links->openedUrls.empty());
    EXPECT_EQ(engine::Prefs::GetInt(ZyRateView::kRatedKey, -1), 1);
}

}  // namespace
