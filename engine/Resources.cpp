#include "engine/Resources.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRefusedPath = "Resources: path refused, it could leave the asset root: ";
constexpr std::string_view kNotFound = "Resources: not found: ";
constexpr std::string_view kNotPng = "Resources: not a PNG file: ";
constexpr std::string_view kNotWav = "Resources: not a readable WAV file: ";
constexpr std::string_view kNoSpriteSize = "Resources: sprite without a positive width and height: ";
constexpr std::string_view kNegativeLength = "Resources: audio clip with a negative length: ";
constexpr std::string_view kNotJson = "Resources: not JSON: ";
constexpr std::string_view kParentPart = "..";
constexpr std::string_view kPngExtension = ".png";
constexpr std::string_view kSpriteExtension = ".sprite.json";
constexpr std::string_view kWavExtension = ".wav";
constexpr std::string_view kAudioExtension = ".audio.json";
constexpr std::array<std::string_view, 5> kTextExtensions{".txt", ".csv", ".json", ".bytes", ""};

struct ResourceState {
    std::optional<fs::path> root;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> cache;
};

ResourceState& S() {
    static ResourceState s;
    return s;
}

fs::path DefaultRoot() {
    if (const char* env = std::getenv(Resources::kAssetDirEnv); env && *env) return env;
#ifdef SLOT_ASSET_DIR
    return SLOT_ASSET_DIR;
#else
    constexpr std::string_view kDefaultRoot = "assets";
    return fs::path(kDefaultRoot);
#endif
}

fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal();
}

fs::path FileFor(std::string_view path, std::string_view extension) {
    std::string relative(path);
    relative += extension;
    return Resources::Root() / relative;
}

bool IsRegularFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Parses a JSON asset file's text, reporting malformed text with the parser's message.
std::optional<reflect::Json> Parse(const std::string& text, std::string_view path) {
    std::string error;
    auto json = ParseJson(text, &error);
    if (!json) Log::Warning(std::string(kNotJson) + std::string(path) + ": " + error);
    return json;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    auto& s = S();
    s.root = Absolute(root);
    s.cache.clear();
}

const std::filesystem::path& Resources::Root() {
    auto& s = S();
    if (!s.root) s.root = Absolute(DefaultRoot());
    return *s.root;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (path.substr(start, slash - start) == kParentPart) return false;
        start = slash + 1;
    }
    return !fs::path(path).is_absolute();
}

bool Resources::CheckPath(std::string_view path) {
    if (IsSafePath(path)) return true;
    Warn(kRefusedPath, path);
    return false;
}

void Resources::Warn(std::string_view message, std::string_view path) {
    std::string line(message);
    line += path;
    Log::Warning(line);
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension) {
    if (!CheckPath(path)) return std::nullopt;
    const fs::path file = FileFor(path, extension);
    if (!IsRegularFile(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::shared_ptr<void> Resources::FindCached(std::type_index type, std::string_view path) {
    auto& cache = S().cache;
    auto it = cache.find(std::pair<std::type_index, std::string>(type, std::string(path)));
    return it == cache.end() ? nullptr : it->second;
}

void Resources::Store(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
    S().cache[{type, std::string(path)}] = std::move(asset);
}

std::size_t Resources::UnloadUnused() {
    return std::erase_if(S().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<Template> Resources::LoadTemplate(std::string_view path) {
    std::optional<std::string> text = ReadText(path, kJsonExtension);
    if (!text) {
        Warn(kNotFound, path);
        return nullptr;
    }
    return Template::Parse(*text, path);
}

std::shared_ptr<TextAsset> Resources::LoadTextAsset(std::string_view path) {
    for (std::string_view extension : kTextExtensions) {
        std::optional<std::string> text = ReadText(path, extension);
        if (!text) continue;
        auto asset = std::make_shared<TextAsset>();
        asset->text = std::move(*text);
        asset->SetPath(path);
        return asset;
    }
    Warn(kNotFound, path);
    return nullptr;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    auto sprite = std::make_shared<Sprite>();
    bool found = false;
    const fs::path png = FileFor(path, kPngExtension);
    if (IsRegularFile(png)) {
        std::ifstream in(png, std::ios::binary);
        auto size = Sprite::ReadPngSize(in);
        if (!size) {
            Warn(kNotPng, path);
            return nullptr;
        }
        sprite->width = size->first;
        sprite->height = size->second;
        found = true;
    }
    if (std::optional<std::string> text = ReadText(path, kSpriteExtension)) {
        auto json = Parse(*text, path);
        if (!json) return nullptr;
        reflect::ReadContext ctx(std::string(path) + std::string(kSpriteExtension));
        reflect::ReadFields(*sprite, *json, ctx, std::string{});
        found = true;
    }
    if (!found) {
        Warn(kNotFound, path);
        return nullptr;
    }
    if (sprite->width <= 0 || sprite->height <= 0) {
        Warn(kNoSpriteSize, path);
        return nullptr;
    }
    sprite->SetPath(path);
    return sprite;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    auto clip = std::make_shared<AudioClip>();
    bool found = false;
    const fs::path wav = FileFor(path, kWavExtension);
    if (IsRegularFile(wav)) {
        std::ifstream in(wav, std::ios::binary);
        auto length = AudioClip::ReadWavLength(in);
        if (!length) {
            Warn(kNotWav, path);
            return nullptr;
        }
        clip->length = *length;
        found = true;
    }
    if (std::optional<std::string> text = ReadText(path, kAudioExtension)) {
        auto json = Parse(*text, path);
        if (!json) return nullptr;
        reflect::ReadContext ctx(std::string(path) + std::string(kAudioExtension));
        reflect::ReadFields(*clip, *json, ctx, std::string{});
        found = true;
    }
    if (!found) {
        Warn(kNotFound, path);
        return nullptr;
    }
    if (clip->length < 0.f) {
        Warn(kNegativeLength, path);
        return nullptr;
    }
    clip->SetPath(path);
    return clip;
}

std::optional<reflect::Json> Resources::LoadJsonAsset(std::string_view path) {
    std::optional<std::string> text = ReadText(path, kJsonExtension);
    if (!text) {
        Warn(kNotFound, path);
        return std::nullopt;
    }
    return Parse(*text, path);
}

std::vector<std::string> Resources::List(std::string_view folder, std::initializer_list<std::string_view> extensions) {
    std::set<std::string> paths;
    const fs::path& root = Root();
    const fs::path base = folder.empty() ? root : root / std::string(folder);
    std::error_code ec;
    fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const std::string relative = it->path().lexically_relative(root).generic_string();
        for (std::string_view extension : extensions) {
            if (!EndsWith(relative, extension)) continue;
            // Sprite and audio descriptions are not JSON assets of their own.
            if (extension == kJsonExtension &&
                (EndsWith(relative, kSpriteExtension) || EndsWith(relative, kAudioExtension))) {
                continue;
            }
            paths.insert(relative.substr(0, relative.size() - extension.size()));
            break;
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine
