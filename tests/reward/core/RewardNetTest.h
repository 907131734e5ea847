#pragma once
// A reward-layer test world whose HTTP requests go to a scripted transport.
#include <memory>
#include <string>

#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"
#include "reward/core/FrameConst.h"
#include "reward/core/RewardTest.h"

namespace rewardtest {

class RewardNetTest : public RewardTest {
protected:
    using Reply = engine::FakeHttpTransport::Reply;
    static constexpr const char* kHeader = R"({"prdid":"10001","deviceId":"d","timestamp":"1","signature":"s"})";

    void SetUp() override {
        RewardTest::SetUp();
        fake = std::make_shared<engine::FakeHttpTransport>();
        engine::HttpClient::SetTransport(fake);
    }
    void TearDown() override {
        engine::HttpClient::SetTransport(nullptr);
        RewardTest::TearDown();
    }
    // A session as after a login, with the given account country.
    static void SignIn(const std::string& countryCode = "BR") {
        LoginInfo login;
        login.accountDto.countryCode = countryCode;
        FrameConst::loginInfo() = login;
        FrameConst::AdHeader() = kHeader;
    }
    // Scripts one reply for every request of that method and address from now on.
    void Script(std::string_view method, const std::string& url, Reply reply) {
        fake->ClearScripts();
        fake->Script(method, url, std::move(reply));
    }
    // Requests sent to that address (before its query).
    std::size_t SentTo(const std::string& url) const {
        std::size_t count = 0;
        for (const auto& request : fake->Sent()) count += request.url.rfind(url, 0) == 0 ? 1 : 0;
        return count;
    }

    std::shared_ptr<engine::FakeHttpTransport> fake;
};

}  // namespace rewardtest
