/*
 * Drives the shipped banner frame by frame and checks its sliding, its reports, its press and its
 * GIF slot. A test puts a source into ConfigManager and then builds the banner, which takes
 * images, interval and target from there, so the source has to be set first. Two slots take turns:
 * one rests at x 0 and shows, the other waits at 640 and slides in. What the banner did is read
 * from the slot positions, the recorded reports and opened addresses, and the calls to the host.
 */
#include "reward/extensions/banner/ZyBannerItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/media/MediaTestUtil.h"
#include "engine/net/HttpTexts.h"
#include "engine/ui/RawImage.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"

namespace {

using json = nlohmann::json;

// Replaces the system backend with a recorder, so an opened address lands in a list and no browser
// starts.
class ZyBannerItemTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        backend = std::make_shared<engine::RecordingSystemBackend>();
        engine::Application::SetBackend(backend);
    }
    void TearDown() override {
        // The backend is held by Application, outside the fixture, so it has to be taken out or
        // the next test would still run with this recorder.
        engine::Application::SetBackend(nullptr);
        RewardNetTest::TearDown();
    }
    static void Source(std::vector<std::string> images, int time, std::string url = "https://q.example.com/p?campaign=c1") {
        auto quelmor = std::make_shared<Quelmor>();
        quelmor->type = ZyOtherItemType::Quelmor;
        quelmor->images = std::move(images);
        quelmor->time = time;
        quelmor->url = std::move(url);
        ConfigManager::Instance().bannerItem = quelmor;
    }
    // The shipped banner on a screen that shows after it was built, as the reward core shows it.
    static ZyBannerItem* Make() {
        engine::GameObject* screen = engine::GameObject::Create("Screen");
        // Inactive while the banner is put in, so the banner becomes active together with its
        // screen and not during its own creation.
        screen->SetActive(false);
        engine::GameObject* go = engine::Instantiate(
            engine::Resources::Load<engine::Template>("reward/views/extends/ZyBannerItem"), screen->transform());
        screen->SetActive(true);
        return go ? go->GetComponent<ZyBannerItem>() : nullptr;
    }
    // The position of every show report so far.
    std::vector<std::string> Positions() const {
        std::vector<std::string> out;
        // at() throws when a report has no position, so such a report fails the test instead of
        // being passed over.
        for (const json& values : Reports(SDKExtendsReportEvent::Integral_Wall_Other_show))
            out.push_back(values.at("position").get<std::string>());
        return out;
    }
    static float X(ZyBannerItem* banner, int slot) {
        return (slot == 0 ? banner->item0 : banner->item1)->anchoredPosition().x;
    }
    // The address of the image in the window.
    static std::string Shown(ZyBannerItem* banner) { return banner->SlotUrl(X(banner, 0) == 0.f ? 0 : 1); }
    // 60 frames make a second; adding 0.5 before the cut rounds to the nearest frame, so 5.25 s
    // runs 315 frames.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    std::shared_ptr<engine::RecordingSystemBackend> backend;
};

TEST_F(ZyBannerItemTest, ThreeImagesSlideInTurnAtTheIntervalAndTheReportsCountTheirPositions) {
    Source({"a.png", "b.png", "c.png"}, 5);
    ZyBannerItem* banner = Make();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_EQ(Shown(banner), "a.png");
    EXPECT_EQ(X(banner, 1), 640.f);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_Other_show)[0],
              (json{{"type", "Quelmor"}, {"position", "1"}, {"place", "banner"}}));
    Seconds(5.25);  // half-way through the first slide
    EXPECT_GT(X(banner, 1), 0.f);
    EXPECT_LT(X(banner, 1), 640.f);
    Seconds(0.5);
    EXPECT_EQ(Shown(banner), "b.png");
    // Slides start at 5, 10, 15 and 20 s. The checks fall at 10.75, 15.75 and 20.75 s, when the
    // slide is over and the new image rests at x 0.
    for (const char* next : {"c.png", "a.png", "b.png"}) {
        SCOPED_TRACE(next);
        Seconds(5);
        EXPECT_EQ(Shown(banner), next);
    }
    // One report when the banner first shows, then one per slide, going back to 1 after 3.
    // showCount counts the slides alone, hence 4 for five reports.
    EXPECT_EQ(Positions(), (std::vector<std::string>{"1", "2", "3", "1", "2"}));
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_Other_show)[1].at("type"), std::string(ZyBannerItem::kSlideType));
    EXPECT_EQ(banner->showCount, 4);
}

TEST_F(ZyBannerItemTest, OneImageOrNoIntervalDoesNotSlide) {
    Source({"a.png"}, 5);
    ZyBannerItem* one = Make();
    Seconds(12);
    EXPECT_EQ(one->showCount, 0);
    EXPECT_EQ(X(one, 0), 0.f);
    EXPECT_EQ(X(one, 1), 640.f);
    EXPECT_EQ(Positions(), (std::vector<std::string>{"1"}));
    engine::Destroy(one->gameObject());

    Source({"a.png", "b.png"}, 0);
    ZyBannerItem* still = Make();
    Seconds(12);
    EXPECT_EQ(still->showCount, 0);
    EXPECT_EQ(still->SlotUrl(0), "a.png");
    EXPECT_EQ(still->SlotUrl(1), "b.png");
}

TEST_F(ZyBannerItemTest, ADisabledBannerStopsAndGoesOnWithTheNextImageWithoutReloading) {
    Source({"a.png", "b.png", "c.png"}, 5);
    ZyBannerItem* banner = Make();
    Seconds(11);  // two slides: c.png shows, a.png waits
    ASSERT_EQ(banner->showCount, 2);
    banner->gameObject()->SetActive(false);
    // Four intervals long: the banner neither slides while disabled nor catches up afterwards.
    Seconds(20);
    EXPECT_EQ(banner->showCount, 2);
    banner->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(banner), "c.png");
    Seconds(4);
    EXPECT_EQ(banner->showCount, 2);  // a full interval first
    Seconds(2);
    EXPECT_EQ(Shown(banner), "a.png");
    // Position 3 stands twice because enabling the banner reports the image in view again, before
    // the next slide brings 1.
    EXPECT_EQ(Positions(), (std::vector<std::string>{"1", "2", "3", "3", "1"}));
}

TEST_F(ZyBannerItemTest, APressOpensTheOfferAndAnUnreadySourceHidesTheBanner) {
    // campaign is the second parameter, so the click report has to find it by name; the opened
    // address keeps its whole query.
    Source({"a.png", "b.png"}, 5, "https://q.example.com/p?x=1&campaign=c9");
    ZyBannerItem* banner = Make();
    banner->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(backend->openedUrls, (std::vector<std::string>{"https://q.example.com/p?x=1&campaign=c9"}));
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_Other_click),
              (std::vector<json>{{{"type", "Quelmor"}, {"position", "1"}, {"place", "banner"}, {"campaign", "c9"}}}));
    engine::Destroy(banner->gameObject());

    Source({"a.png"}, 5, "javascript:alert(1)");
    Make()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(backend->openedUrls.size(), 1u);  // no web address: refused

    auto orvia = std::make_shared<Orvia>();
    orvia->images = {"a.png"};
    orvia->home = OrviaPlacement{};
    orvia->home->Placement = "home-1";
    ConfigManager::Instance().bannerItem = orvia;
    // The host's answer is set before the banner is made, as the banner decides on showing whether
    // to hide itself.
    host->Returns(PlatformUtilAndroid::kIsOrviaReadyMethod, false);
    EXPECT_FALSE(Make()->gameObject()->activeSelf());
    host->Returns(PlatformUtilAndroid::kIsOrviaReadyMethod, true);
    ZyBannerItem* ready = Make();
    ASSERT_TRUE(ready->gameObject()->activeSelf());
    // For an Orvia source the press opens no address: it goes through the host, with the placement
    // of home as the first argument.
    ready->GetComponent<engine::Button>()->Press();
    const auto opened = CallsOf(PlatformUtilAndroid::kOpenOrviaMethod);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::get<std::string>(opened[0].args[0]), "home-1");

    ConfigManager::Instance().bannerItem = nullptr;
    EXPECT_FALSE(Make()->gameObject()->activeSelf());
}

TEST_F(ZyBannerItemTest, AGifSlotPlaysItsFramesAndShowsOnlyWhenLoaded) {
    const auto bytes = mediatest::Fixture("frames-4x4.gif");
    // alpha is what the slot should have once loading has ended: 1 for readable frames, 0 for
    // bytes that do not decode.
    struct Case {
        const char* name;
        std::string body;
        float alpha;
    } cases[] = {{"frames", std::string(bytes.begin(), bytes.end()), 1.f}, {"garbage", "not a gif", 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name goes into the address, so each case gets its own scripted answer.
        const std::string url = std::string("https://cdn.example.com/") + c.name + ".gif";
        fake->Script(engine::HttpTexts::kGet, url, Reply::Ok(c.body));
        Source({url}, 0);
        ZyBannerItem* banner = Make();
        engine::Transform* slot = banner->item0.Get();
        // The GIF child is already the active one while its image is still loading, so the choice
        // does not wait for the content.
        engine::GameObject* gif = slot->Find(ZyBannerItem::kGifChild)->gameObject();
        EXPECT_TRUE(gif->activeSelf());
        EXPECT_FALSE(slot->Find(ZyBannerItem::kImageChild)->gameObject()->activeSelf());
        auto* raw = gif->GetComponent<engine::RawImage>();
        EXPECT_EQ(raw->color.a, 0.f);  // transparent while it loads
        Frames(3);
        EXPECT_EQ(raw->color.a, c.alpha);
        EXPECT_EQ(raw->hasTexture(), c.alpha > 0.f);
        engine::Destroy(banner->gameObject());
    }
}

}  // namespace
