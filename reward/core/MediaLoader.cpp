#include "reward/core/MediaLoader.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "reward/core/AssetCachePaths.h"
#include "reward/core/RemoteAssetLoader.h"

MediaLoader::State& MediaLoader::state() {
    static State shared;
    static const bool hooked = [] {
        // A new run starts with empty caches.
        engine::Engine::AddResetHook([] { shared = State{}; });
        return true;
    }();
    (void)hooked;
    return shared;
}

std::string_view MediaLoader::ResourceName(std::string_view url) { return url.substr(0, url.find('.')); }

std::shared_ptr<engine::Sprite> MediaLoader::CachedSprite(std::string_view key) {
    auto found = state().spriteCache.find(key);
    return found == state().spriteCache.end() ? nullptr : found->second;
}

bool MediaLoader::IsDownloading(std::string_view url) { return state().waitingLists.contains(url); }

void MediaLoader::SetImage(std::string_view url, engine::Image* image, std::string_view befor,
                           std::function<void()> finish) {
    State& s = state();
    if (auto cached = s.spriteCache.find(url); cached != s.spriteCache.end()) {
        if (image) image->sprite = cached->second;
        if (finish) finish();
        return;
    }
    if (AssetCachePaths::IsWebAddress(url)) {
        auto waiting = s.waitingLists.find(url);
        if (waiting == s.waitingLists.end()) {
            Waiting& list = s.waitingLists[std::string(url)];
            if (image) list.images.emplace_back(image);
            list.finish = std::move(finish);
            std::string address(url);
            RemoteAssetLoader::Instance().Load<engine::Sprite>(
                address, [address](std::shared_ptr<engine::Sprite> sprite) { Downloaded(address, std::move(sprite)); });
            return;
        }
        if (image) waiting->second.images.emplace_back(image);
        if (finish) finish();
        return;
    }
    const std::string path = std::string(befor) + std::string(kPathSeparator) + std::string(ResourceName(url));
    if (!engine::Resources::IsSafePath(path)) {
        engine::Log::Warning(std::string(kUnsafeName) + path);
    } else if (std::shared_ptr<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(path);
               sprite && image) {
        s.spriteCache.insert_or_assign(path, sprite);
        image->sprite = std::move(sprite);
    }
    if (finish) finish();
}

void MediaLoader::Downloaded(const std::string& url, std::shared_ptr<engine::Sprite> sprite) {
    State& s = state();
    auto found = s.waitingLists.find(url);
    if (found == s.waitingLists.end()) return;
    Waiting waiting = std::move(found->second);
    s.waitingLists.erase(found);
    if (sprite) {
        s.spriteCache.insert_or_assign(url, sprite);
        for (const engine::Ref<engine::Image>& image : waiting.images)
            if (engine::Image* live = image.Get()) live->sprite = sprite;
    }
    if (waiting.finish) waiting.finish();
}

void MediaLoader::SetAudio(std::string_view url, engine::AudioSource* audio, std::string_view befor) {
    if (url.empty() || !audio) return;
    if (AssetCachePaths::IsWebAddress(url)) {
        engine::Ref<engine::AudioSource> target(audio);
        RemoteAssetLoader::Instance().Load<engine::AudioClip>(std::string(url),
                                                               [target](std::shared_ptr<engine::AudioClip> clip) {
                                                                   engine::AudioSource* live = target.Get();
                                                                   if (!live) return;
                                                                   live->clip = std::move(clip);
                                                                   live->Play();
                                                               });
        return;
    }
    const std::string path = std::string(befor) + std::string(ResourceName(url));
    if (!engine::Resources::IsSafePath(path)) {
        engine::Log::Warning(std::string(kUnsafeName) + path);
        return;
    }
    audio->clip = engine::Resources::Load<engine::AudioClip>(path);
    audio->Play();
}

void MediaLoader::SetChildImage(engine::Image* image, std::string_view url, std::string_view name) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (engine::Resources::IsSafePath(url)) sprites = engine::Resources::LoadAll<engine::Sprite>(url);
    if (sprites.empty()) {
        engine::Log::Error(std::string(kNoSprites) + std::string(url));
        return;
    }
    if (!image) return;
    for (const std::shared_ptr<engine::Sprite>& sprite : sprites)
        if (sprite->name == name) image->sprite = sprite;
}
