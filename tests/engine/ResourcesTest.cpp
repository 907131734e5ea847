/*
 * Tests asset loading against real files. The fixture gives each test a temporary folder of its
 * own as the resource root; the test writes small files there and loads them by resource path. Png
 * and Wav assemble file headers byte by byte, so that sizes and lengths can be chosen for each
 * case. A failed Load is expected to return null and log a warning. Loaded assets are cached, so a
 * changed file is seen only after the cache has let go of the old asset.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "EngineTestUtil.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"
#include "engine/Template.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A JSON asset type (a registry of values, say).
class PayoutTable : public Asset {
public:
    std::vector<int> payouts;
    // The test's JSON leaves this out, so the default must survive loading.
    std::string currency = "coins";
    ENGINE_FIELDS(payouts, currency)
};

// PNG stores numbers with the highest byte first: 640 is 0x280 and becomes 00 00 02 80. Each cast
// keeps only the low eight bits.
std::string BigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// WAV stores the lowest byte first: 8000 is 0x1F40 and becomes 40 1F 00 00.
std::string Little32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
std::string Little16(std::uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// Writes just the signature and the IHDR chunk, enough for a reader that wants the size. The chunk
// length 13 covers two four-byte sizes and five single bytes. The CRC is zero and not computed, so
// these files load only while the reader does not check it.
std::string Png(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += BigEndian(13) + "IHDR" + BigEndian(width) + BigEndian(height);
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    png += std::string("\x08\x06\x00\x00\x00", 5) + BigEndian(0);  // depth, colour type, ..., CRC
    return png;
}

struct WavShape {
    std::uint32_t sampleRate = 8000;
    std::uint16_t channels = 1;
    std::uint16_t bitsPerSample = 16;
    // At 8000 samples a second with two bytes each, the defaults make exactly one second of sound.
    std::uint32_t dataBytes = 16000;
    std::optional<std::uint32_t> dataSizeField;  // what the header claims, when not the real size
    bool listChunkFirst = false;                 // a metadata chunk (odd size, padded) before fmt
};

std::string Wav(const WavShape& s) {
    // Bytes of one sample across all channels: 2 * 16 / 8 = 4 for 16-bit stereo.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(s.channels * s.bitsPerSample / 8);
    std::string body = "WAVE";
    // RIFF chunks are padded to an even length, and the pad byte is not counted in the size. A
    // reader that skips only the stated 3 bytes would miss the start of the fmt chunk by one.
    if (s.listChunkFirst) body += "LIST" + Little32(3) + "abc" + std::string(1, '\0');
    // The fmt chunk holds 16 bytes: the format code, where 1 means PCM, then channels, sample
    // rate, bytes per second, block alignment and bits per sample.
    body += "fmt " + Little32(16) + Little16(1) + Little16(s.channels) + Little32(s.sampleRate) +
            Little32(s.sampleRate * blockAlign) + Little16(blockAlign) + Little16(s.bitsPerSample);
    // The stated size can differ from the number of bytes that follow, as in a streamed file.
    body += "data" + Little32(s.dataSizeField.value_or(s.dataBytes)) + std::string(s.dataBytes, '\0');
    // The outer size counts from "WAVE" onwards and leaves out the eight bytes of the RIFF header
    // itself.
    return "RIFF" + Little32(static_cast<std::uint32_t>(body.size())) + body;
}

class ResourcesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep test programs that run at the same time out of each
        // other's folders.
        root_ = fs::temp_directory_path() /
                ("resources_test_" + std::to_string(::getpid()) + "_" + std::string(info->name()));
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(root_);
        fs::create_directories(root_);
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        // The root is moved away before the folder is deleted, so Resources is not left pointing
        // at a folder that is gone.
        Resources::SetRoot(SLOT_TEST_ASSET_DIR);
        fs::remove_all(root_);
        EngineTest::TearDown();
    }
    void Write(const std::string& relative, const std::string& content) {
        const fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before the test loads it. Binary mode keeps the bytes unchanged.
        std::ofstream(file, std::ios::binary) << content;
    }
    fs::path root_;
};

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    Write("inside.txt", "ok");
    struct Case {
        std::string path;
        bool safe;
    };
    // Only a whole segment of ".." is refused, so "a/..b" and "..a" are ordinary names, while
    // "a/../inside" is refused even though it would end up inside the root. The last path has a
    // zero byte in the middle, so it needs its length of 11 spelled out.
    const Case cases[] = {
        {"inside", true}, {"a/b/c", true},        {"a/..b", true},          {"..a", true},
        {"", false},      {"..", false},          {"../inside", false},     {"a/../inside", false},
        {"a/..", false},  {"/etc/passwd", false}, {"a\\..\\inside", false}, {std::string("inside\0.txt", 11), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Resources::IsSafePath(c.path), c.safe);
        // Accepted paths need not exist as files, so only refused ones go on to Load.
        if (c.safe) continue;
        LogCapture log;
        EXPECT_EQ(Resources::Load<TextAsset>(c.path), nullptr);
        EXPECT_TRUE(log.Contains("path refused", LogLevel::Warning));
    }
    EXPECT_NE(Resources::Load<TextAsset>("inside"), nullptr);
    // A file just outside the root, reached by "..": never read.
    Write("../outside_of_root.txt", "secret");
    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("../outside_of_root"), nullptr);
    // This file lies beside root_, so TearDown would not remove it.
    fs::remove(root_.parent_path() / "outside_of_root.txt");
}

TEST_F(ResourcesTest, SpriteSizesComeFromThePngHeaderAndTheDescription) {
    Write("sprites/Wide.png", Png(640, 20));
    Write("sprites/Framed.png", Png(48, 48));
    // A description next to a PNG adds to it: the size still comes from the header, the units and
    // border from here. Described has no PNG, so its JSON must give the size itself.
    Write("sprites/Framed.sprite.json", R"({"pixelsPerUnit": 48, "border": [8, 8, 8, 8]})");
    Write("sprites/Described.sprite.json", R"({"width": 10, "height": 12})");

    auto wide = Resources::Load<Sprite>("sprites/Wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->width, 640);
    EXPECT_EQ(wide->height, 20);
    EXPECT_FLOAT_EQ(wide->pixelsPerUnit, 100.f);
    EXPECT_FALSE(wide->HasBorder());
    EXPECT_EQ(wide->name, "Wide");
    EXPECT_EQ(wide->path, "sprites/Wide");

    auto framed = Resources::Load<Sprite>("sprites/Framed");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->width, 48);
    EXPECT_FLOAT_EQ(framed->pixelsPerUnit, 48.f);
    EXPECT_TRUE(framed->HasBorder());

    auto described = Resources::Load<Sprite>("sprites/Described");
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->height, 12);
}

TEST_F(ResourcesTest, BrokenSpritesAreReported) {
    Write("Fake.png", "GIF89a not a png at all");
    Write("Empty.png", Png(0, 5));
    Write("NoSize.sprite.json", R"({"pixelsPerUnit": 50})");
    Write("Broken.sprite.json", R"({"width": )");
    // The names fail for different reasons: a wrong signature, a width of zero, a description
    // without a size, cut-off JSON and no file. Each must give exactly one warning.
    for (const char* path : {"Fake", "Empty", "NoSize", "Broken", "Missing"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(Resources::Load<Sprite>(path), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
}

TEST_F(ResourcesTest, AudioLengthsComeFromTheWavHeader) {
    struct Case {
        const char* name;
        WavShape shape;
        float length;
    };
    // The length is the data bytes divided by sample rate times block size: 88200 / (44100 * 4) =
    // 0.5 for stereo and 4000 / (8000 * 2) = 0.25 with metadata. The streamed case holds 8000
    // bytes, so it lasts 0.5 seconds whatever its header claims.
    const Case cases[] = {
        {"mono", {8000, 1, 16, 16000, std::nullopt, false}, 1.0f},
        {"stereo", {44100, 2, 16, 44100 * 4 / 2, std::nullopt, false}, 0.5f},
        {"withMetadata", {8000, 1, 16, 4000, std::nullopt, true}, 0.25f},
        // A streamed file whose header never got the real size: what the file holds counts.
        {"streamed", {8000, 1, 16, 8000, 0xFFFFFFFFu, false}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string("audio/") + c.name + ".wav", Wav(c.shape));
        auto clip = Resources::Load<AudioClip>(std::string("audio/") + c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length, c.length, 1e-6);
        EXPECT_EQ(clip->name, c.name);
    }
    Write("audio/Described.audio.json", R"({"length": 2.5})");
    auto described = Resources::Load<AudioClip>("audio/Described");
    ASSERT_NE(described, nullptr);
    EXPECT_FLOAT_EQ(described->length, 2.5f);

    // The RIFF and WAVE marks are in place, but no fmt or data chunk follows them.
    Write("audio/Fake.wav", "RIFF....WAVEjunk");
    LogCapture log;
    EXPECT_EQ(Resources::Load<AudioClip>("audio/Fake"), nullptr);
    EXPECT_TRUE(log.Contains("not a readable WAV file: audio/Fake", LogLevel::Warning));
}

TEST_F(ResourcesTest, TextAssetsTryTheKnownExtensionsInOrder) {
    Write("text/Table.csv", "a,b\n1,2\n");
    // Two files share the resource path text/Both, and the .txt file wins over the .json file.
    Write("text/Both.txt", "from txt");
    Write("text/Both.json", "{}");
    // Holds a zero byte and a byte that is not valid UTF-8, and both must come through unchanged.
    Write("text/Blob.bytes", std::string("\x00\x01\xFF", 3));
    Write("text/exact.name", "exact");

    EXPECT_EQ(Resources::Load<TextAsset>("text/Table")->text, "a,b\n1,2\n");
    EXPECT_EQ(Resources::Load<TextAsset>("text/Both")->text, "from txt");
    auto blob = Resources::Load<TextAsset>("text/Blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(blob->bytes().begin(), blob->bytes().end()),
              (std::vector<std::uint8_t>{0x00, 0x01, 0xFF}));
    // A path that already carries its extension names the file directly.
    EXPECT_EQ(Resources::Load<TextAsset>("text/exact.name")->text, "exact");
    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("text/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("not found: text/Nothing", LogLevel::Warning));
}

TEST_F(ResourcesTest, JsonAssetsAreReadIntoTheirFields) {
    Write("tables/Payouts.json", R"({"payouts": [5, 10, 50]})");
    auto table = Resources::Load<PayoutTable>("tables/Payouts");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->payouts, (std::vector<int>{5, 10, 50}));
    EXPECT_EQ(table->currency, "coins");
    EXPECT_EQ(table->name, "Payouts");

    Write("tables/Broken.json", "{");
    LogCapture log;
    EXPECT_EQ(Resources::Load<PayoutTable>("tables/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("not JSON: tables/Broken", LogLevel::Warning));
}

TEST_F(ResourcesTest, LoadedAssetsAreCachedUntilUnusedOrTheRootChanges) {
    Write("Note.txt", "one");
    auto first = Resources::Load<TextAsset>("Note");
    // The file changes on disk, but the cached asset is returned, so the next Load gives the same
    // pointer.
    Write("Note.txt", "two");
    EXPECT_EQ(Resources::Load<TextAsset>("Note"), first);
    EXPECT_EQ(Resources::UnloadUnused(), 0u);  // still held here
    // Now the cache holds the last reference, so one asset is dropped and the next Load reads
    // "two".
    first.reset();
    EXPECT_EQ(Resources::UnloadUnused(), 1u);
    EXPECT_EQ(Resources::Load<TextAsset>("Note")->text, "two");

    auto held = Resources::Load<TextAsset>("Note");
    // Setting the root empties the cache even when the folder is the same. held keeps the old
    // asset alive, so the new one cannot land at its address and make the comparison below
    // misleading.
    Resources::SetRoot(root_);
    EXPECT_NE(Resources::Load<TextAsset>("Note"), held);
}

TEST_F(ResourcesTest, LoadAllFindsEveryAssetOfTheTypeInAFolderTree) {
    Write("ui/b/Second.json", R"({"name": "Second"})");
    Write("ui/First.json", R"({"name": "First"})");
    Write("ui/Icon.sprite.json", R"({"width": 4, "height": 4})");
    Write("ui/Icon.png", Png(4, 4));
    Write("ui/readme.md", "not an asset");
    Write("other/Third.json", R"({"name": "Third"})");

    std::vector<std::string> paths;
    for (const auto& t : Resources::LoadAll<Template>("ui")) paths.push_back(t->path);
    // The order matches plain byte order, in which the capital F comes before the small b. The
    // sprite description also ends in .json but must not be taken for a Template.
    EXPECT_EQ(paths, (std::vector<std::string>{"ui/First", "ui/b/Second"}));
    auto sprites = Resources::LoadAll<Sprite>("ui");
    // Icon has both a PNG and a description, yet counts as one sprite.
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->path, "ui/Icon");
    // For LoadAll an empty path means the whole root, which holds three templates, whereas Load
    // refuses it. A missing folder just gives an empty list.
    EXPECT_EQ(Resources::LoadAll<Template>("").size(), 3u);
    EXPECT_TRUE(Resources::LoadAll<Template>("missing").empty());
    LogCapture log;
    EXPECT_TRUE(Resources::LoadAll<Template>("../").empty());
    EXPECT_TRUE(log.Contains("path refused", LogLevel::Warning));
}

TEST_F(ResourcesTest, TheCommittedFixturesLoadFromTheAssetFolder) {
    Resources::SetRoot(SLOT_TEST_ASSET_DIR);
    auto coin = Resources::Load<Sprite>("test/sprites/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->width, 64);
    EXPECT_EQ(coin->height, 32);
    EXPECT_NE(Resources::Load<Template>("test/templates/Panel"), nullptr);
}

}  // namespace

namespace {

TEST(FontAssetTest, TextsNameTheirFaceByResourcePath) {
    // This test has no fixture, so it resets the engine itself before and after.
    engine::Engine::Reset();
    engine::Resources::SetRoot(SLOT_TEST_ASSET_DIR);
    auto font = engine::Resources::Load<engine::Font>("test/fonts/Main");
    ASSERT_NE(font, nullptr);
    // The family name differs from the file name Main, so it has to come from the asset's content.
    EXPECT_EQ(font->familyName, "Main Sans");
    EXPECT_EQ(font->path, "test/fonts/Main");
    engine::Engine::Reset();
}

}  // namespace
