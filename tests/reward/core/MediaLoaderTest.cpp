#include "reward/core/MediaLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "reward/core/RemoteAssetLoader.h"
#include "reward/core/MediaTestWorld.h"

namespace {

using engine::FakeHttpTransport;
using engine::HttpTexts;

constexpr const char* kIcon = "https://cdn.example/icons/usd.png";

class MediaLoaderTest : public rewardtest::MediaTestWorld {
protected:
    engine::Image* NewImage(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Image>();
    }
    std::function<void()> Finish(const std::string& tag) {
        return [this, tag] { heard.push_back(tag); };
    }
    std::vector<std::string> heard;
};

TEST_F(MediaLoaderTest, ConcurrentRequestsOfOneAddressShareOneDownload) {
    Script(kIcon, FakeHttpTransport::Reply::Ok(Png()).AfterFrames(2));
    engine::Image* a = NewImage("a");
    engine::Image* b = NewImage("b");
    engine::Image* c = NewImage("c");
    MediaLoader::SetImage(kIcon, a, "icons", Finish("a"));
    MediaLoader::SetImage(kIcon, b, "icons", Finish("b"));
    MediaLoader::SetImage(kIcon, c, "icons", Finish("c"));
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(MediaLoader::IsDownloading(kIcon));
    Frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(Requests(kIcon), 1u);
    ASSERT_TRUE(a->sprite);
    EXPECT_EQ(a->sprite, b->sprite);
    EXPECT_EQ(a->sprite, c->sprite);
    EXPECT_FALSE(MediaLoader::IsDownloading(kIcon));

    // Served from memory afterwards, at once.
    engine::Image* d = NewImage("d");
    MediaLoader::SetImage(kIcon, d, "icons", Finish("d"));
    EXPECT_EQ(heard.back(), "d");
    EXPECT_EQ(d->sprite, a->sprite);
    EXPECT_EQ(Requests(kIcon), 1u);
}

TEST_F(MediaLoaderTest, WithoutAnImageTheDownloadWarmsBothCaches) {
    Serve(kIcon, Png());
    MediaLoader::SetImage(kIcon, nullptr, "icons", Finish("warm"));
    Frames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"warm"});
    EXPECT_TRUE(MediaLoader::CachedSprite(kIcon));
    EXPECT_TRUE(RemoteAssetLoader::isExists(kIcon));
}

TEST_F(MediaLoaderTest, ADestroyedLoaderReleasesItsWaitingImages) {
    Script(kIcon, FakeHttpTransport::Reply::Ok(Png()).AfterFrames(30));
    engine::Image* a = NewImage("a");
    MediaLoader::SetImage(kIcon, a, "icons", Finish("a"));
    Frames(2);
    engine::Destroy(RemoteAssetLoader::Instance().gameObject());
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
    EXPECT_FALSE(a->sprite);
    EXPECT_FALSE(MediaLoader::IsDownloading(kIcon));
    // A later request downloads again instead of waiting for ever.
    MediaLoader::SetImage(kIcon, a, "icons", Finish("again"));
    Frames(40);
    EXPECT_EQ(heard.back(), "again");
    EXPECT_TRUE(a->sprite);
}

TEST_F(MediaLoaderTest, ResourceNamesLoadFromTheFolderAndStayInsideTheResources) {
    foundationtest::TempAssets assets;
    assets.Write("icons/coin.sprite.json", R"({"width": 8, "height": 4})");
    engine::Image* image = NewImage("icon");
    MediaLoader::SetImage("coin.png", image, "icons", Finish("coin"));
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->width, 8);
    EXPECT_TRUE(MediaLoader::CachedSprite("icons/coin"));
    EXPECT_FALSE(MediaLoader::CachedSprite("coin.png"));

    engine::Image* other = NewImage("other");
    engine::LogCapture log;
    MediaLoader::SetImage("/etc/passwd", other, "", Finish("outside"));
    EXPECT_FALSE(other->sprite);
    EXPECT_TRUE(log.Contains(MediaLoader::kUnsafeName));
    MediaLoader::SetImage("missing.png", other, "icons", Finish("missing"));
    EXPECT_FALSE(other->sprite);
    EXPECT_EQ(heard, (std::vector<std::string>{"coin", "outside", "missing"}));
    EXPECT_TRUE(fake->Sent().empty());
}

TEST_F(MediaLoaderTest, AudioFromTheWebOrTheResources) {
    foundationtest::TempAssets assets;
    assets.Write("sounds/click.audio.json", R"({"length": 0.3})");
    auto* source = engine::GameObject::Create("audio")->AddComponent<engine::AudioSource>();
    MediaLoader::SetAudio("", source, "sounds/");
    EXPECT_FALSE(source->clip);
    MediaLoader::SetAudio("click.ogg", source, "sounds/");
    ASSERT_TRUE(source->clip);
    EXPECT_FLOAT_EQ(source->clip->length, 0.3f);
    EXPECT_TRUE(source->isPlaying());

    engine::LogCapture log;
    MediaLoader::SetAudio("/etc/hosts", source, "");
    EXPECT_TRUE(log.Contains(MediaLoader::kUnsafeName));

    const std::string tune = "https://cdn.example/sounds/win.ogg";
    Serve(tune, Ogg());
    MediaLoader::SetAudio(tune, source, "sounds/");
    Frames(3);
    ASSERT_TRUE(source->clip);
    EXPECT_NEAR(source->clip->length, 0.5f, 0.01f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(MediaLoaderTest, ChildImageTakesTheNamedSpriteOfTheSheet) {
    foundationtest::TempAssets assets;
    assets.Write("sheet/a.sprite.json", R"({"width": 1, "height": 1})");
    assets.Write("sheet/b.sprite.json", R"({"width": 2, "height": 2})");
    engine::Image* image = NewImage("child");
    MediaLoader::SetChildImage(image, "sheet", "b");
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->width, 2);
    engine::LogCapture log;
    MediaLoader::SetChildImage(image, "nosheet", "b");
    EXPECT_TRUE(log.Contains(MediaLoader::kNoSprites));
}

}  // namespace
