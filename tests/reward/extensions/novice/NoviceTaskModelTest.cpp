/*
 * Checks how a new user's envelope gets from the server to the reward page, and how the box page
 * leads there. Show asks for the envelope; one of rewardType 2 is credited through a second
 * request before its page may appear, and the failures tested end in the listener's fail call and
 * a report with a code. The model tests write small pages of their own into temporary assets,
 * while the last fixture writes none. The envelope travels to the reward page through the model's
 * commonData.
 */
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/extensions/novice/ZyNoviceTaskView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "reward/core/RewardNetTest.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"

namespace {

using engine::HttpTexts;

// Type 5 is the entry under which NoviceTaskReward is looked up, so the reward page depends on it.
constexpr const char* kRegistry = R"({"uiConfig": [{"type": 5, "view": "views/Reward"}]})";
constexpr const char* kView = R"({"name": "Reward", "components": [{"type": "Canvas"}, {"type": "ExtendsView"}]})";

class NoviceTaskModelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("views/Reward.json", kView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.new_user_envelope = 1;
        UserScoreStore::scoreListener().Subscribe([this](double coin, double) { balances.push_back(coin); });
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    void Envelope(const std::string& data) {
        fake->Script(HttpTexts::kPost, Url(NoviceTaskModel::kEnvelopePath), Reply::Ok(R"({"status":0,"data":)" + data + "}"));
    }
    void Coin(const std::string& data) {
        fake->Script(HttpTexts::kPost, Url(NoviceTaskModel::kCoinPath), Reply::Ok(R"({"status":0,"data":)" + data + "}"));
    }
    static bool RewardShown() { return SDKUIManager::Instance().IsShow(ExtendsSceneType::NoviceTaskReward); }
    foundationtest::TempAssets assets;
    std::vector<double> balances;
};

TEST_F(NoviceTaskModelTest, TheFirstSuppressingBandKeepsTheEnvelopeBackAndIsReportedOnce) {
    // At ecpm 5 the first band allows the envelope and the third forbids it, so an allowing band
    // does not end the search; 0 and 1 lie below the minimum of both forbidding bands.
    Envelope(R"({"cash":"1.5","rewardType":1,"ecpmItems":[{"minECPM":0,"maxECPM":10,"canTake":1},)"
             R"({"minECPM":2,"maxECPM":-1,"canTake":0},{"minECPM":3,"maxECPM":9,"canTake":0}]})");
    struct Case {
        float ecpm;
        bool shown;
    } cases[] = {{0, true}, {1, true}, {5, false}};
    for (const Case& c : cases) {
        // The page of the case before is removed and given a frame to go, otherwise RewardShown
        // would answer for it.
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::NoviceTaskReward);
        Frames(1);
        heard.clear();
        host->Returns(PlatformUtilAndroid::kGetFirstAdEcpmMethod, c.ecpm);
        NoviceTaskModel::Instance().Show(Listener("novice"));
        Frames(2);
        EXPECT_EQ(RewardShown(), c.shown) << c.ecpm;
        // A shown page need not have told its listener anything yet, so an empty list counts as no
        // failure.
        EXPECT_EQ(heard.empty() || heard.back() != "novice:fail:", c.shown) << c.ecpm;
    }
    EXPECT_EQ(Reports(SDKExtendsReportEvent::novice_task_page_hide),
              (std::vector<nlohmann::json>{{{"ecpm", "5.00"}}}));
    // any_cast throws unless commonData holds exactly a ZyNewUserAmount, so this checks the stored
    // type as well as the number read from the text "1.5".
    EXPECT_EQ(std::any_cast<ZyNewUserAmount>(NoviceTaskModel::Instance().commonData).cash, 1.5);
}

TEST_F(NoviceTaskModelTest, ACoinEnvelopeShowsOnlyWhenTheCreditAddsCoinsAndUpdatesTheBalanceFirst) {
    Envelope(R"({"cash":"2","rewardType":2})");
    // The credit succeeds but adds nothing, which counts as a failure with code -4; the balance of
    // 5 in the reply is not passed on.
    Coin(R"({"addCoin":"0","coin":"5"})");
    NoviceTaskModel::Instance().Show(Listener("zero"));
    Frames(3);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(heard, std::vector<std::string>{"zero:fail:"});
    EXPECT_TRUE(balances.empty());
    EXPECT_EQ(Reports(SDKExtendsReportEvent::novice_task_page_show_fail),
              (std::vector<nlohmann::json>{{{"code", "-4"}, {"message", ""}}}));

    fake->ClearScripts();
    Envelope(R"({"cash":"2","rewardType":2})");
    Coin(R"({"addCoin":"300","coin":"1300.5"})");
    NoviceTaskModel::Instance().Show(Listener("coins"));
    Frames(3);
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(balances, std::vector<double>{1300.5});
    // After the credit, cash holds the 300 coins added, not the 2 of the envelope, while the
    // balance listener gets the new total of 1300.5.
    EXPECT_EQ(std::any_cast<ZyNewUserAmount>(NoviceTaskModel::Instance().commonData).cash, 300);
}

TEST_F(NoviceTaskModelTest, EveryFailureEndsInTheFailureWithItsCode) {
    // A refusal by the server keeps its own status as the code (7 and 9). A request for the
    // envelope that times out or cannot be read gives -2, and a timeout on the credit gives -3.
    struct Case {
        const char* path;
        Reply reply;
        const char* code;
    } cases[] = {
        {"envelope", Reply::Ok(R"({"status":7,"message":"spent"})"), "7"},
        {"envelope", Reply::Fail(engine::HttpErrorKind::Timeout, "timeout"), "-2"},
        // A reply that does not read is a failed request, never the server's "no envelope" (-1).
        {"envelope", Reply::Ok(R"({"status":0,"data":{"cash":"many"}})"), "-2"},
        {"envelope", Reply::Ok("<html>"), "-2"},
        {"coin", Reply::Ok(R"({"status":9,"message":"no"})"), "9"},
        {"coin", Reply::Fail(engine::HttpErrorKind::Timeout, "timeout"), "-3"},
    };
    std::size_t failures = 0;
    for (auto& c : cases) {
        fake->ClearScripts();
        if (std::string(c.path) == "coin") {
            Envelope(R"({"cash":"2","rewardType":2})");
            fake->Script(HttpTexts::kPost, Url(NoviceTaskModel::kCoinPath), c.reply);
        } else {
            fake->Script(HttpTexts::kPost, Url(NoviceTaskModel::kEnvelopePath), c.reply);
        }
        NoviceTaskModel::Instance().ShowWithoutLoading(Listener(c.code));
        Frames(3);
        EXPECT_EQ(heard.back(), std::string(c.code) + ":fail:");
        // Reports add up over the cases and a failed credit can add more than one, so failures
        // holds the index where this case's reports begin.
        const auto reports = Reports(SDKExtendsReportEvent::novice_task_page_show_fail);
        ASSERT_GT(reports.size(), failures);
        // A failed credit is told by the credit and then as a credit of nothing.
        EXPECT_EQ(reports[failures]["code"], c.code);
        failures = reports.size();
    }
    EXPECT_FALSE(RewardShown());
    double got = 0;
    fake->ClearScripts();
    fake->Script(HttpTexts::kPost, Url(NoviceTaskModel::kCoinPath), Reply::Fail(engine::HttpErrorKind::Timeout, "timeout"));
    NoviceTaskModel::Instance().ReqCoin([&got](double added) { got = added; });
    Frames(2);
    // got starts at 0, so -1 proves that the callback also runs on failure.
    EXPECT_EQ(got, -1);
}

}  // namespace

namespace {

constexpr const char* kBoxRegistry =
    R"({"uiConfig": [{"type": 5, "view": "views/Reward"}, {"type": 4, "view": "views/Box"}]})";
constexpr const char* kBoxView = R"({"name": "Box", "components": [{"type": "Canvas"}, {"type": "ZyNoviceTaskView"}],
  "children": [{"name": "Closed"}, {"name": "Opened"}]})";

TEST_F(NoviceTaskModelTest, TheBoxIsLockedWhileItOpensAndThenHandsOverToTheRewardPage) {
    // Replaces the registry written by SetUp, adding type 4 for the box; it has to be there before
    // ShowView needs it.
    assets.Write("reward/registry/SDKExtendsResConfig.json", kBoxRegistry);
    assets.Write("views/Box.json", kBoxView);
    SDKUIManager::Instance().ShowView(ExtendsSceneType::NoviceTask, nullptr);
    auto* object = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NoviceTask);
    ASSERT_NE(object, nullptr);
    auto* box = object->GetComponent<ZyNoviceTaskView>();
    box->boxBtn = object->transform()->GetChild(0);
    box->openBox = object->transform()->GetChild(1);
    Frames(1);
    box->OpenBox();
    EXPECT_TRUE(box->isLockView);
    Frames(60);
    box->CloseView(true);  // ignored while the box opens
    // A second tap must not start the sequence again: begun anew after 60 frames, its 2.4 s would
    // last until about frame 204, while the page is expected to be gone by 180.
    box->OpenBox();
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::NoviceTask));
    EXPECT_FALSE(RewardShown());
    Frames(120);  // the whole sequence takes 2.4 s
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::NoviceTask));
    EXPECT_TRUE(RewardShown());
    EXPECT_TRUE(Reports(ZySDKExtends::kCancelEvent).empty());  // opened, not cancelled
}

}  // namespace

#include "reward/core/RewardTest.h"
#include "reward/extensions/novice/ZyNoviceTaskRewardView.h"

namespace {

// Unlike the fixture above, it writes no registry or views, so the references checked here have to
// come with the page itself and are not set by the test.
class ShippedBoxPageTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
    }
};

TEST_F(ShippedBoxPageTest, TheBoxPageOpensWithItsReferencesAndATapHandsOverToTheRewardPage) {
    ZyNewUserAmount envelope;
    envelope.cash = 2;
    envelope.rewardType = 2;
    // The envelope has to be in the model before the tap, because the box passes no amount of its
    // own and the reward page takes it from there.
    NoviceTaskModel::Instance().commonData = envelope;
    SDKUIManager::Instance().ShowView(ExtendsSceneType::NoviceTask, nullptr);
    engine::GameObject* object = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NoviceTask);
    ASSERT_NE(object, nullptr);
    auto* box = object->GetComponent<ZyNoviceTaskView>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->root.Get() && box->boxAni.Get() && box->title.Get() && box->boxBtn.Get() && box->openBox.Get());
    EXPECT_TRUE(box->titleImgEn && box->titleImgId);
    Frames(1);
    EXPECT_TRUE(box->title.Get()->sprite);
    box->root.Get()->Press();
    EXPECT_TRUE(box->isLockView);
    Frames(180);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::NoviceTask));
    engine::GameObject* reward = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NoviceTaskReward);
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->GetComponent<ZyNoviceTaskRewardView>(), nullptr);
    ASSERT_TRUE(ZyNoviceTaskRewardView::withdrawAmount);
    EXPECT_EQ(ZyNoviceTaskRewardView::withdrawAmount->cash, 2);
}

}  // namespace
