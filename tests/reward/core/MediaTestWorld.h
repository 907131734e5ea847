#pragma once
// A world for the reward layer's remote media: a temporary persistent-data folder, the scripted
// HTTP transport and the media fixtures of tests/data/media.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/media/MediaTestUtil.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"
#include "foundation/FoundationTestUtil.h"

namespace rewardtest {

class MediaTestWorld : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        dataDir = std::filesystem::temp_directory_path() /
                  ("reward-media-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
        engine::Files::SetDataFolderOverride(dataDir.string());
        fake = std::make_shared<engine::FakeHttpTransport>();
        engine::HttpClient::SetTransport(fake);
    }
    void TearDown() override {
        engine::HttpClient::SetTransport(nullptr);
        FoundationTest::TearDown();
        engine::Files::SetDataFolderOverride("");
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    static std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
    static std::string Png() { return Text(mediatest::Fixture("rgba-3x2.png")); }
    static std::string Ogg() { return Text(mediatest::Fixture("tone-0.5s.ogg")); }
    static std::string Wav() { return Text(mediatest::Fixture("silence-0.25s.wav")); }
    // Scripts a reply for the address (the fake matches addresses without their query).
    void Script(const std::string& url, engine::FakeHttpTransport::Reply reply) {
        fake->Script(engine::HttpTexts::kGet, url.substr(0, url.find('?')), std::move(reply));
    }
    void Serve(const std::string& url, std::string body) { Script(url, engine::FakeHttpTransport::Reply::Ok(std::move(body))); }
    // Requests sent to that address so far.
    std::size_t Requests(const std::string& url) const {
        std::size_t n = 0;
        for (const auto& request : fake->Sent())
            if (request.url == url) ++n;
        return n;
    }

    std::filesystem::path dataDir;
    std::shared_ptr<engine::FakeHttpTransport> fake;
};

}  // namespace rewardtest
