/*
 * Feeds client configurations to the ConfigManager and checks what it settles from them: which
 * source fills the banner, which Orvia placements start in the host, which images are shown and
 * when a scene advert is due. A test scripts the reply, asks for the configuration and steps
 * frames until it has arrived; the manager then updates the banner object and calls the host.
 * Orvia's materials come from a separate outside request whose result is cached and shared by its
 * callers. The host, the HTTP layer and the system's link opener are all recorded, so effects are
 * read from their lists.
 */
#include "reward/core/ConfigManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "reward/core/NetUtils.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/banner/ZyBannerItem.h"

namespace {

using engine::HttpTexts;
using Android = PlatformUtilAndroid;

// The text goes in as raw JSON without quotes around it, so config must itself be a complete JSON
// value.
std::string ConfigReply(const std::string& config) { return R"({"status":0,"data":{"config":)" + config + "}}"; }

// Both banner sources are usable here, so a test can see which one is preferred. Both Orvia
// placements have isApi 0 and bring their own images.
constexpr const char* kHomeShown = R"({
    "Quelmor":{"type":1,"images":["https://q.example/1.png"],"time":5,"url":"https://q.example"},
    "Orvia":{"type":0,"AppKey":"app-1",
             "home":{"Placement":"home","isShow":1,"isApi":0,"images":["https://o.example/h.png"],"time":7},
             "offerwall":{"Placement":"wall","isShow":1,"isApi":0}},
    "SceneAd":{"OrviaPlacement":"home"}})";

class ConfigManagerTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        // The country matters: the materials test expects the rows for BR to be chosen.
        SignIn("BR");
        // Records the links that would be opened, so no browser starts and a test can count them.
        system = std::make_shared<engine::RecordingSystemBackend>();
        engine::Application::SetBackend(system);
        auto* bannerObject = engine::GameObject::Create("Banner");
        bannerObject->AddComponent<ZyBannerItem>();
        // Hidden from the start, so a banner found active later was shown by the configuration and
        // not by the setup.
        bannerObject->SetActive(false);
        banner = bannerObject;
        // The banner shows an Orvia home placement only while the host reports it ready.
        host->Returns(Android::kIsOrviaReadyMethod, true);
    }
    void TearDown() override {
        // The backend is global to the application and is taken out again, so later tests do not
        // record into this one.
        engine::Application::SetBackend(nullptr);
        RewardNetTest::TearDown();
    }
    static std::string ConfigUrl() { return FrameConst::ServerHost() + std::string(NetUtils::kConfigPath); }
    // Scripts one configuration and takes it in. Both callbacks are null, which GetConfig accepts;
    // the two frames let the reply arrive and be applied.
    void Fetch(const std::string& config) {
        Script(HttpTexts::kPost, ConfigUrl(), Reply::Ok(ConfigReply(config)));
        ConfigManager::Instance().GetConfig(nullptr, nullptr);
        Frames(2);
    }
    static std::string Materials(const std::string& array) { return R"({"status":0,"data":)" + array + "}"; }
    // Notes each answer as the tag plus the number of materials, such as c:1, or as a:none when
    // the fetch failed and the pointer is null. The tag is copied into the callback but heard is
    // only referenced, so the list must outlive the fetch.
    void AskMaterials(std::vector<std::string>& heard, std::string tag) {
        ConfigManager::GetOrviaMaterials("app-1", [&heard, tag](const std::vector<OrviaMaterials>* materials) {
            heard.push_back(tag + (materials ? ":" + std::to_string(materials->size()) : ":none"));
        });
    }

    std::shared_ptr<engine::RecordingSystemBackend> system;
    engine::GameObject* banner = nullptr;
};

TEST_F(ConfigManagerTest, AShownOrviaHomePlacementIsTheBannerAndEveryPlacementStartsOnceInTheHost) {
    std::vector<std::string> order;
    Script(HttpTexts::kPost, ConfigUrl(), Reply::Ok(ConfigReply(kHomeShown)));
    ConfigManager::Instance().GetConfig([&order](const ConfigModel&) { order.push_back("success"); },
                                        [&order](const std::string&) { order.push_back("fail"); });
    Frames(2);
    // One entry proves both that success was heard once and that the failure callback stayed
    // silent.
    EXPECT_EQ(order, std::vector<std::string>{"success"});
    ConfigManager& manager = ConfigManager::Instance();
    ASSERT_TRUE(manager._configModel);
    ASSERT_TRUE(manager.bannerItem);
    EXPECT_EQ(manager.bannerItem->type, ZyOtherItemType::Orvia);  // the Quelmor source is ignored
    EXPECT_EQ(manager.bannerItem->images, std::vector<std::string>{"https://o.example/h.png"});
    EXPECT_EQ(manager.bannerItem->time, 7);
    EXPECT_TRUE(banner->activeSelf());
    const auto init = CallsOf(Android::kInitOrviaMethod);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(std::get<std::string>(init[0].args[1]), "app-1");
    // All placements in use go over in a single call, the home one first.
    EXPECT_EQ(std::get<std::vector<std::string>>(init[0].args[2]), (std::vector<std::string>{"home", "wall"}));
    EXPECT_EQ(SentTo(std::string(ConfigManager::kOrviaMaterialsUrl)), 0u);  // no API placement
}

TEST_F(ConfigManagerTest, WithoutAShownHomePlacementQuelmorIsTheBanner) {
    // Orvia has a home placement, but isShow is 0; that rules it out for the banner and also
    // leaves nothing to start in the host.
    Fetch(R"({"Quelmor":{"images":["https://q.example/1.png"],"url":"https://q.example"},
              "Orvia":{"AppKey":"k","home":{"Placement":"home","isShow":0}}})");
    ConfigManager& manager = ConfigManager::Instance();
    ASSERT_TRUE(manager.bannerItem);
    EXPECT_EQ(manager.bannerItem->type, ZyOtherItemType::Quelmor);
    // bannerItem points to the common base and the link exists only on Quelmor, so the cast checks
    // the real type before url is read.
    ASSERT_TRUE(dynamic_cast<Quelmor*>(manager.bannerItem.get()));
    EXPECT_EQ(dynamic_cast<Quelmor*>(manager.bannerItem.get())->url, "https://q.example");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(CountOf(Android::kInitOrviaMethod), 0u);  // no placement in use
}

TEST_F(ConfigManagerTest, AFailedClientConfigurationSettlesNoBanner) {
    std::string failed;
    Script(HttpTexts::kPost, ConfigUrl(), Reply::Ok(R"({"status":3,"message":"off"})"));
    ConfigManager::Instance().GetConfig(nullptr, [&failed](const std::string& error) { failed = error; });
    Frames(2);
    // The caller gets the server's own message as the error text.
    EXPECT_EQ(failed, "off");
    EXPECT_FALSE(ConfigManager::Instance().bannerItem);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(ConfigManagerTest, OrviaMaterialsAreOnePlainOutsideRequestAndEveryCallerIsAnsweredExactlyOnce) {
    const std::string url(ConfigManager::kOrviaMaterialsUrl);
    Script(HttpTexts::kGet, url, Reply::Fail(engine::HttpErrorKind::Connect, "refused"));
    std::vector<std::string> heard;
    AskMaterials(heard, "a");
    AskMaterials(heard, "b");  // while the fetch runs: waits, nothing is answered yet
    EXPECT_TRUE(heard.empty());
    // A caller without a callback joins the running fetch like the others and must do no harm when
    // the answers go out.
    ConfigManager::GetOrviaMaterials("app-1", nullptr);
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:none", "b:none"}));
    // Three calls, one request: those made during a fetch wait for its result, and a failure
    // reaches the waiting ones too.
    ASSERT_EQ(fake->Sent().size(), 1u);
    const engine::HttpRequest& sent = fake->Sent()[0];
    EXPECT_EQ(sent.FullUrl(), url + "?appKey=app-1");
    EXPECT_TRUE(sent.headers.empty());  // none of the session's headers go to the outside service
    // rfind with position 0 only looks at the start, so this tests for the https prefix.
    EXPECT_EQ(sent.url.rfind("https://", 0), 0u);

    // Nothing was cached: the next call fetches again.
    heard.clear();
    Script(HttpTexts::kGet, url,
           Reply::Ok(Materials(R"([{"placement_id":"home","country_code":"us,br","urls":["https://m/1.png"]}])")));
    AskMaterials(heard, "c");
    AskMaterials(heard, "d");
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"c:1", "d:1"}));
    AskMaterials(heard, "e");  // cached: at once, no request
    // No frame is stepped in between, so a cached answer has to arrive inside the call itself.
    EXPECT_EQ(heard.back(), "e:1");
    // One failed fetch and one successful one; the cached call added none.
    EXPECT_EQ(fake->Sent().size(), 2u);
}

TEST_F(ConfigManagerTest, AnApiHomePlacementShowsTheMaterialsImagesOfTheAccountsCountry) {
    // The materials reply is held back by a frame, so the test can look at the state in which the
    // configuration is settled but the images are still on their way.
    Script(HttpTexts::kGet, std::string(ConfigManager::kOrviaMaterialsUrl),
           Reply::Ok(Materials(R"([{"placement_id":"home","country_code":"US,MX","urls":["https://m/us.png"]},
                                   {"placement_id":"home","country_code":"de,BR","urls":["https://m/br.png"]},
                                   {"placement_id":"home","country_code":"","urls":["https://m/all.png"]},
                                   {"placement_id":"wall","country_code":"","urls":["https://m/wall.png"]}])"))
               .AfterFrames(1));
    fake->Script(HttpTexts::kPost, ConfigUrl(), Reply::Ok(ConfigReply(R"({"Orvia":{"AppKey":"app-1",
                     "home":{"Placement":"home","isShow":1,"isApi":1,"images":["https://o/h.png"]},
                     "offerwall":{"Placement":"wall","isShow":1,"isApi":1}}})")));
    ConfigManager::Instance().GetConfig(nullptr, nullptr);
    Frames(2);
    ConfigManager& manager = ConfigManager::Instance();
    // The placement's own images are already in the banner item, yet the banner stays hidden until
    // the materials have replaced them.
    EXPECT_FALSE(banner->activeSelf());  // waits for the images
    EXPECT_EQ(manager.bannerItem->images, std::vector<std::string>{"https://o/h.png"});
    Frames(2);
    EXPECT_EQ(SentTo(std::string(ConfigManager::kOrviaMaterialsUrl)), 1u);  // one fetch for both placements
    EXPECT_TRUE(banner->activeSelf());
    // The account is in BR. The first home row lists only US and MX, the second has de and BR and
    // matches; it wins over the third, whose empty country list fits any country.
    EXPECT_EQ(manager.bannerItem->images, std::vector<std::string>{"https://m/br.png"});
    // The offer wall reads its own placement's row from the same materials, so the home images do
    // not leak into it.
    EXPECT_EQ(manager.GetOrviaOfferWallUrl(), "https://m/wall.png");
    EXPECT_FALSE(manager.GetOrviaUrls("other"));
    // No row lists jp, so the lookup falls back to the row without countries. The change takes
    // effect without a new fetch, because the country is read at lookup time.
    FrameConst::loginInfo()->accountDto.countryCode = "jp";
    EXPECT_EQ(*manager.GetOrviaUrls("home"), std::vector<std::string>{"https://m/all.png"});
}

TEST_F(ConfigManagerTest, TheSceneAdvertShowsOnItsFirstAndRepeatCountsOfBoxOpenings) {
    host->Returns(Android::kIsOrviaReadyMethod, true);
    Fetch(R"({"SceneAd":{"OrviaPlacement":"scene","FloatBoxFirstInterstitial":3,"FloatBoxInterstitial":4}})");
    ConfigManager& manager = ConfigManager::Instance();
    std::vector<int> shownAt;
    // Each call counts as one opening of the box, whether or not an advert comes of it.
    for (int opening = 1; opening <= 12; ++opening) {
        if (manager.IsTimeToShowSceneAd("FloatBox")) shownAt.push_back(opening);
    }
    // The first advert comes at opening 3 and then one every 4: 3, 7, 11. The next would be 15,
    // past the twelve tried here.
    EXPECT_EQ(shownAt, (std::vector<int>{3, 7, 11}));
    EXPECT_EQ(CountOf(Android::kOpenOrviaMethod), 3u);
    EXPECT_EQ(Reports(ConfigManager::kSceneAdEvent).size(), 3u);
    EXPECT_EQ(Reports(ConfigManager::kSceneAdEvent)[0],
              (nlohmann::json{{"scene", "FloatBox"}, {"kind", "Orvia"}, {"placement", "scene"}}));
    // Other scenes never show it; the bubble box has no counts here.
    EXPECT_FALSE(manager.IsTimeToShowSceneAd("BubbleBox"));
    EXPECT_FALSE(manager.IsTimeToShowSceneAd("PopupBox"));
}

TEST_F(ConfigManagerTest, ANotReadyPlacementFallsBackToTheLinkOnlyWhenItIsAWebAddress) {
    host->Returns(Android::kIsOrviaReadyMethod, false);
    struct Case {
        const char* link;
        bool shown;
    };
    const Case cases[] = {{"", false},
                          {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},
                          {"https://", false},
                          {"https://promo.example/x?a=1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Both records are emptied for each case, so the counts below belong to that case alone.
        system->openedUrls.clear();
        host->calls.clear();
        Fetch(std::string(R"({"SceneAd":{"OrviaPlacement":"p","ClickURL":")") + c.link +
              R"(","BubbleBoxFirstInterstitial":1}})");
        ConfigManager& manager = ConfigManager::Instance();
        // The manager is shared by all cases and its counters outlive a new configuration.
        // Cleared, the next opening is again the first one, which is where
        // BubbleBoxFirstInterstitial of 1 makes the advert due.
        manager.firstSceneOpenTime.clear();
        manager.sceneOpenTime.clear();
        EXPECT_EQ(manager.IsTimeToShowSceneAd("BubbleBox"), c.shown && c.link[0] != '\0');
        EXPECT_EQ(system->openedUrls.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(Reports(ConfigManager::kSceneAdEvent).size(), c.shown ? 1u : 0u);
        if (c.shown) {
            // The report names the source that was really shown: Quelmor with its link, not the
            // Orvia placement that was not ready.
            EXPECT_EQ(Reports(ConfigManager::kSceneAdEvent)[0]["kind"], "Quelmor");
            EXPECT_EQ(Reports(ConfigManager::kSceneAdEvent)[0]["link"], c.link);
        }
        // The counter keeps growing while nothing shows.
        manager.IsTimeToShowSceneAd("BubbleBox");
        // Two openings since the counters were cleared, so 2 is expected in the cases that opened
        // a link and in those that did not.
        EXPECT_EQ(manager.firstSceneOpenTime["BubbleBox"], 2);
    }
}

}  // namespace
