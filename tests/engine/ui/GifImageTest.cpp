/*
 * Plays GIF files through a fake HTTP transport and checks the frames, the texture and the
 * warnings. A test scripts the reply for an address, starts Load as a coroutine on the component,
 * and steps engine frames until the download and the playback have reached the state to check.
 */
#include "engine/ui/GifImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/MediaTestUtil.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"
#include "engine/ui/RawImage.h"

using namespace engine;

namespace {

constexpr const char* kUrl = "https://cdn.example.com/tile.gif";

class GifImageTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture keeps its own reference, so tests can script replies after the client has
        // been given the transport.
        fake = std::make_shared<FakeHttpTransport>();
        HttpClient::SetTransport(fake);
        GameObject* go = uitest::MakeCentered("Gif", uitest::MakeCanvas()->transform(), {40, 40})->gameObject();
        raw = go->AddComponent<RawImage>();
        gif = go->AddComponent<GifImage>();
    }
    void TearDown() override {
        // The transport is set on the HttpClient class and not on an object, so it would stay in
        // place for later tests if it were not reset here.
        HttpClient::SetTransport(nullptr);
        EngineTest::TearDown();
    }
    Color32 Shown() const { return raw->pixels().at(0); }
    std::shared_ptr<FakeHttpTransport> fake;
    RawImage* raw = nullptr;
    GifImage* gif = nullptr;
};

TEST_F(GifImageTest, ADownloadedGifPlaysEachFrameForItsDelayInALoop) {
    const auto bytes = mediatest::Fixture("frames-4x4.gif");
    // The string is built from a range and not from a C string, because GIF data may contain zero
    // bytes that would cut it short.
    fake->Script(HttpTexts::kGet, kUrl, FakeHttpTransport::Reply::Ok(std::string(bytes.begin(), bytes.end())));
    const RoutineHandle load = gif->StartCoroutine(gif->Load(kUrl));
    Frames(2);
    EXPECT_FALSE(load.IsRunning());
    ASSERT_TRUE(gif->IsPlaying());
    EXPECT_TRUE(gif->LoadEnded());
    EXPECT_EQ(raw->textureWidth(), 4);
    // Frames of 0.1 s, 0.2 s and 0.5 s, in a loop; looked at half-way between the tenths.
    EXPECT_EQ(gif->CurrentFrame(), 0);
    EXPECT_EQ(Shown(), (Color32{255, 0, 0, 255}));
    // Three frames are 0.05 s, which moves the samples to 0.15 s, 0.25 s and so on, away from the
    // frame changes where rounding could decide. The changes fall at 0.1 s, 0.3 s and 0.8 s, so
    // the sample at 0.75 s still shows frame 2, the one at 0.85 s frame 0 again, and the one at
    // 0.95 s frame 1.
    Frames(3);
    const int expected[] = {1, 1, 2, 2, 2, 2, 2, 0, 1};
    for (int step = 0; step < 9; ++step) {
        SCOPED_TRACE(step);
        Frames(6);  // 0.1 s
        EXPECT_EQ(gif->CurrentFrame(), expected[step]);
    }
    EXPECT_EQ(Shown(), (Color32{255, 0, 0, 255}));  // the second frame keeps the red corner
}

TEST_F(GifImageTest, AFailedOrUnreadableLoadLeavesTheImageAndSaysWhy) {
    struct Case {
        const char* name;
        FakeHttpTransport::Reply reply;
        std::string_view log;
    } cases[] = {
        {"not found", FakeHttpTransport::Reply::Status(404), GifImage::kDownloadFailed},
        {"no GIF", FakeHttpTransport::Reply::Ok("<html>"), GifImage::kNotGif},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same address, so the previous reply has to go first.
        fake->ClearScripts();
        fake->Script(HttpTexts::kGet, kUrl, c.reply);
        // A new capture per case keeps the warning of one case from satisfying the next.
        LogCapture log;
        gif->StartCoroutine(gif->Load(kUrl));
        Frames(2);
        EXPECT_TRUE(gif->LoadEnded());
        EXPECT_FALSE(gif->IsPlaying());
        EXPECT_FALSE(raw->hasTexture());
        EXPECT_TRUE(log.Contains(c.log, LogLevel::Warning));
    }
}

TEST_F(GifImageTest, ALaterLoadWinsOverAnEarlierOneThatEndsAfterIt) {
    const auto bytes = mediatest::Fixture("frames-4x4.gif");
    const std::string picture(bytes.begin(), bytes.end());
    const std::string late = "https://cdn.example.com/late.gif";
    fake->Script(HttpTexts::kGet, late, FakeHttpTransport::Reply::Ok(picture).AfterFrames(5));
    fake->Script(HttpTexts::kGet, kUrl, FakeHttpTransport::Reply::Status(404));
    gif->StartCoroutine(gif->Load(late));
    // Started second but finished first: the 404 is there while the picture is still five frames
    // away. The ten frames below cover both replies, so the picture does arrive and has to be
    // ignored.
    gif->StartCoroutine(gif->Load(kUrl));
    Frames(10);
    EXPECT_TRUE(gif->LoadEnded());
    EXPECT_FALSE(gif->IsPlaying());  // the older picture does not come back
    EXPECT_FALSE(raw->hasTexture());
}

}  // namespace
