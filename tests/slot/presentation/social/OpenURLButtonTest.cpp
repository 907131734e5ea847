/*
 * Checks that two link buttons send their address to the application backend when clicked, and
 * send nothing while the address they use is not set. A recording backend takes the place of the
 * system one, so no browser is opened and the tests can read the list of requested addresses.
 */
#include "slot/presentation/social/OpenURLButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "slot/presentation/social/RateUsButton.h"

namespace {

class LinkButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        system = std::make_shared<engine::RecordingSystemBackend>();
        engine::Application::SetBackend(system);
    }
    // The backend is taken out before the reset, so the recorder does not stay installed for later
    // tests.
    void TearDown() override {
        engine::Application::SetBackend(nullptr);
        engine::Engine::Reset();
    }
    std::shared_ptr<engine::RecordingSystemBackend> system;
};

TEST_F(LinkButtonTest, OpenURLButtonOpensItsAddressOnlyWhenSet) {
    auto* button = engine::GameObject::Create("Link")->AddComponent<OpenURLButton>();
    button->Click();
    EXPECT_TRUE(system->openedUrls.empty());
    button->URL = "https://example.com/news";
    button->Click();
    EXPECT_EQ(system->openedUrls, (std::vector<std::string>{"https://example.com/news"}));
}

TEST_F(LinkButtonTest, RateUsButtonOpensOnlyTheAndroidAddress) {
    auto* button = engine::GameObject::Create("Rate")->AddComponent<RateUsButton>();
    button->IOS_RATE_URL = "https://apps.example.com/ios";
    // An iOS address alone must open nothing, which shows that the click does not fall back to it.
    button->Click();
    EXPECT_TRUE(system->openedUrls.empty());
    button->ANDROID_RATE_URL = "https://play.example.com/store/game";
    button->Click();
    EXPECT_EQ(system->openedUrls, (std::vector<std::string>{"https://play.example.com/store/game"}));
}

}  // namespace
