#include "reward/core/RemoteAssetLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "reward/core/AssetCachePaths.h"
#include "reward/core/MediaTestWorld.h"

namespace {

using engine::FakeHttpTransport;
using engine::HttpErrorKind;
using engine::HttpTexts;

constexpr const char* kPicture = "https://cdn.example/icons/coin.png?v=3";
constexpr const char* kTune = "https://cdn.example/sounds/win.ogg";

class RemoteAssetLoaderTest : public rewardtest::MediaTestWorld {
protected:
    template <class T>
    std::vector<std::shared_ptr<T>>& LoadInto(const std::string& url, std::vector<std::shared_ptr<T>>& answers) {
        RemoteAssetLoader::Instance().Load<T>(url, [&answers](std::shared_ptr<T> asset) { answers.push_back(asset); });
        return answers;
    }
    static bool Cached(const std::string& url) { return RemoteAssetLoader::isExists(url); }
};

TEST_F(RemoteAssetLoaderTest, DownloadsOnceThenReadsTheCache) {
    Serve(kPicture, Png());
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    LoadInto(kPicture, sprites);
    EXPECT_TRUE(sprites.empty());  // answers come in a later frame
    Frames(3);
    ASSERT_EQ(sprites.size(), 1u);
    ASSERT_TRUE(sprites[0]);
    EXPECT_EQ(sprites[0]->width, 3);
    EXPECT_EQ(sprites[0]->height, 2);
    EXPECT_FLOAT_EQ(sprites[0]->pivot.x, 0.5f);
    ASSERT_TRUE(sprites[0]->texture);
    EXPECT_TRUE(Cached(kPicture));

    LoadInto(kPicture, sprites);
    std::vector<std::shared_ptr<engine::Texture>> textures;
    LoadInto(kPicture, textures);
    Frames(3);
    ASSERT_EQ(sprites.size(), 2u);
    ASSERT_TRUE(sprites[1]);
    ASSERT_EQ(textures.size(), 1u);
    ASSERT_TRUE(textures[0]);
    EXPECT_EQ(textures[0]->width, 3);
    EXPECT_EQ(Requests(kPicture), 1u);
}

TEST_F(RemoteAssetLoaderTest, FailuresAndUndecodableBodiesAreNotCached) {
    struct Case {
        const char* url;
        FakeHttpTransport::Reply reply;
    };
    const Case cases[] = {
        {"https://cdn.example/a.png", FakeHttpTransport::Reply::Status(404, "not found")},
        {"https://cdn.example/b.png", FakeHttpTransport::Reply::Fail(HttpErrorKind::Connect, "refused")},
        {"https://cdn.example/c.png", FakeHttpTransport::Reply::Ok("<html>maintenance</html>")},
    };
    for (const Case& c : cases) {
        Script(c.url, c.reply);
        std::vector<std::shared_ptr<engine::Sprite>> sprites;
        engine::LogCapture log;
        LoadInto(c.url, sprites);
        Frames(3);
        ASSERT_EQ(sprites.size(), 1u) << c.url;
        EXPECT_FALSE(sprites[0]) << c.url;
        EXPECT_FALSE(Cached(c.url)) << c.url;
        EXPECT_TRUE(log.Contains(c.url)) << c.url;
        // The next load goes to the network again.
        LoadInto(c.url, sprites);
        Frames(3);
        EXPECT_EQ(Requests(c.url), 2u) << c.url;
    }
}

TEST_F(RemoteAssetLoaderTest, ADamagedCacheFileIsRemovedAndFetchedAgain) {
    const std::string path = AssetCachePaths::GetSavePath(kPicture);
    ASSERT_TRUE(engine::Files::WriteText(AssetCachePaths::RelativeSavePath(kPicture), Png().substr(0, 40)));
    Serve(kPicture, Png());
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::LogCapture log;
    LoadInto(kPicture, sprites);
    Frames(3);
    ASSERT_EQ(sprites.size(), 1u);
    ASSERT_TRUE(sprites[0]);
    EXPECT_EQ(Requests(kPicture), 1u);
    EXPECT_TRUE(log.Contains(RemoteAssetLoader::kDamagedCache));
    const engine::FileBytes cached = engine::Files::ReadBytes(AssetCachePaths::RelativeSavePath(kPicture));
    EXPECT_EQ(Text(cached.bytes), Png());
}

TEST_F(RemoteAssetLoaderTest, AudioOfTheOggGroupMustBeOggVorbis) {
    Serve(kTune, Ogg());
    Serve("https://cdn.example/sounds/fake.ogg", Wav());
    Serve("https://cdn.example/sounds/blip.wav", Wav());
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    LoadInto(kTune, clips);
    LoadInto("https://cdn.example/sounds/fake.ogg", clips);
    LoadInto("https://cdn.example/sounds/blip.wav", clips);
    Frames(3);
    ASSERT_EQ(clips.size(), 3u);
    ASSERT_TRUE(clips[0]);
    EXPECT_NEAR(clips[0]->length, 0.5f, 0.01f);
    EXPECT_FALSE(clips[1]);
    EXPECT_FALSE(Cached("https://cdn.example/sounds/fake.ogg"));
    ASSERT_TRUE(clips[2]);
    EXPECT_NEAR(clips[2]->length, 0.25f, 0.01f);
}

TEST_F(RemoteAssetLoaderTest, EmptyAddressAndOtherKindsAnswerNothing) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::LogCapture log;
    LoadInto("", sprites);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_FALSE(sprites[0]);
    EXPECT_TRUE(log.Contains(RemoteAssetLoader::kEmptyUrl));

    Serve(kPicture, Png());
    std::vector<std::shared_ptr<engine::Font>> fonts;
    LoadInto(kPicture, fonts);
    Frames(3);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_FALSE(fonts[0]);
}

TEST_F(RemoteAssetLoaderTest, ALoaderDestroyedWithItsSceneAnswersItsWaitingLoadsWithNothing) {
    Script(kPicture, FakeHttpTransport::Reply::Ok(Png()).AfterFrames(30));
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    LoadInto(kPicture, sprites);
    Frames(2);
    RemoteAssetLoader* first = &RemoteAssetLoader::Instance();
    EXPECT_EQ(first->PendingLoads(), 1u);
    engine::Destroy(first->gameObject());
    Frames(1);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_FALSE(sprites[0]);
    Frames(40);
    EXPECT_EQ(sprites.size(), 1u);
    EXPECT_FALSE(Cached(kPicture));
    // The next call makes a new loader.
    LoadInto(kPicture, sprites);
    Frames(40);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_TRUE(sprites[1]);
}

TEST_F(RemoteAssetLoaderTest, TextFilesReportProgressAndAreCachedUnderTheirKey) {
    const std::string url = "https://cdn.example/notes/rules";
    Script(url, FakeHttpTransport::Reply::Ok("hello").AfterFrames(2));
    std::vector<std::string> texts;
    std::vector<float> progress;
    auto load = [&] {
        RemoteAssetLoader::Instance().LoadFile(
            url, ".txt", [&texts](const std::string& text) { texts.push_back(text); },
            [&progress](float p) { progress.push_back(p); });
    };
    load();
    Frames(6);
    ASSERT_EQ(texts, std::vector<std::string>{"hello"});
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    EXPECT_TRUE(Cached(url + ".txt"));
    load();
    Frames(3);
    EXPECT_EQ(texts, (std::vector<std::string>{"hello", "hello"}));
    EXPECT_EQ(Requests(url), 1u);
}

}  // namespace
