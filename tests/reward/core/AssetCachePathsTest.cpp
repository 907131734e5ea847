/*
 * Checks how a remote address becomes a place on disk: a folder from the address's suffix group
 * and a file name from a hash of the address. Known suffixes get a folder of their own and the
 * rest share one, so no text from the address can steer the path out of the cache root. The hash
 * is pinned to fixed values, since the file names depend on it.
 */
#include "reward/core/AssetCachePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reward/core/MediaTestWorld.h"

namespace {

namespace fs = std::filesystem;

class AssetCachePathsTest : public rewardtest::MediaTestWorld {};

TEST_F(AssetCachePathsTest, HashOfTheUtf16Units) {
    // Literal values on purpose: a changed hash would give every address a new file name, and
    // files cached earlier would no longer be found.
    EXPECT_EQ(AssetCachePaths::Hash(""), 371857150);
    EXPECT_EQ(AssetCachePaths::Hash("abc"), 1099313834);
    // A character outside the first plane counts as two units.
    EXPECT_EQ(AssetCachePaths::Hash("\xC3\xA9\xF0\x9F\x98\x80"), 923813316);
    // The hash is signed, and a negative one goes into the file name with its minus sign, here
    // asset_-272329286.png.
    EXPECT_EQ(AssetCachePaths::Hash("https://cdn.example/a.png?v=1"), -272329286);
}

TEST_F(AssetCachePathsTest, FolderAndFileComeFromTheSuffixGroupAndTheHashOnly) {
    const std::string root = AssetCachePaths::persistentPath();
    EXPECT_EQ(root, engine::Files::PersistentDataPath().string() + "/RemoteAssets");
    struct Case {
        const char* url;
        const char* suffix;
    };
    const Case cases[] = {
        {"https://cdn.example/a.png", "png"},
        {"https://cdn.example/a.png?v=2", "png"},
        {"https://cdn.example/tune.ogg", "ogg"},
        {"https://cdn.example/photo.jpeg", "jpeg"},
        // Nothing of the address names a folder, however it is written.
        {"https://cdn.example/blob", "other"},
        {"https://cdn.example/x.png/../../../../etc/passwd", "other"},
        {"https://cdn.example/a.bin?f=..%2F..%2Fx", "other"},
        {"nodots", "other"},
    };
    for (const Case& c : cases) {
        // The query plays no part in the suffix: a.png?v=2 is still png. An ending that is not a
        // known suffix, or no dot at all, gives other.
        EXPECT_EQ(AssetCachePaths::GetSuffix(c.url), c.suffix) << c.url;
        const fs::path file = AssetCachePaths::GetSavePath(c.url);
        EXPECT_EQ(file.parent_path(), fs::path(root) / c.suffix) << c.url;
        EXPECT_EQ(file.filename().string(),
                  "asset_" + std::to_string(AssetCachePaths::Hash(c.url)) + "." + c.suffix)
            << c.url;
        // The folder is there because GetSavePath has made it; a caller can write to the path
        // without creating anything first.
        EXPECT_TRUE(fs::is_directory(file.parent_path())) << c.url;
        EXPECT_EQ(AssetCachePaths::GetLoadPath(c.url), "file://" + file.string());
    }
    // Addresses that differ in their query only share the folder, not the file.
    EXPECT_NE(AssetCachePaths::GetSavePath("https://cdn.example/a.png?v=1"),
              AssetCachePaths::GetSavePath("https://cdn.example/a.png?v=2"));
}

TEST_F(AssetCachePathsTest, FileNameIsTheLastSlashPieceWithoutItsExtension) {
    EXPECT_EQ(AssetCachePaths::GetFileName("https://cdn.example/img/icon.png"), "icon");
    // With neither slash nor dot there is nothing to cut, and the text comes back whole.
    EXPECT_EQ(AssetCachePaths::GetFileName("plain"), "plain");
}

}  // namespace
