/*
 * Loads media and texts by address, trying the cache file first and the network second. A media
 * load parks its callback in pending_ under an id, runs Download as a routine and ends in Answer,
 * which takes the callback out again, so no load is answered twice. Text loads run DownloadText,
 * which carries its callbacks itself, so they don't appear in pending_ and OnDestroy doesn't
 * answer them. Both paths share isExists, WriteCache and the path rules of AssetCachePaths.
 */
#include "reward/core/RemoteAssetLoader.h"

#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/AudioDecoder.h"
#include "engine/media/ImageDecoder.h"
#include "engine/net/HttpClient.h"
#include "reward/core/AssetCachePaths.h"

ENGINE_REGISTER_COMPONENT(RemoteAssetLoader)

namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view OggGroup() { return AssetCachePaths::kSuffixGroups[AssetCachePaths::kOggGroupIndex]; }

}  // namespace

RemoteAssetLoader& RemoteAssetLoader::Instance() {
    if (RemoteAssetLoader* live = instance_.Get()) return *live;
    engine::GameObject* holder = engine::GameObject::Create(std::string(kObjectName));
    RemoteAssetLoader* loader = holder->AddComponent<RemoteAssetLoader>();
    instance_.Reset(loader);
    return *loader;
}

void RemoteAssetLoader::Awake() {
    // The first loader to register stays the shared one; a second one that wakes leaves instance_
    // alone.
    if (!instance_.Get()) instance_.Reset(this);
}

void RemoteAssetLoader::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
    // Waiting callers hear that nothing comes, so they can let go of what they hold.
    std::map<std::uint64_t, AssetCallback> waiting = std::move(pending_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly. The callbacks run
    // over the local map, so one that reaches back into this loader can't disturb the loop.
    pending_.clear();
    for (auto& [id, callback] : waiting)
        if (callback) callback(nullptr);
}

bool RemoteAssetLoader::isExists(std::string_view url) {
    return engine::Files::Exists(AssetCachePaths::RelativeSavePath(url));
}

std::shared_ptr<engine::Asset> RemoteAssetLoader::Decode(Kind kind, std::span<const std::uint8_t> bytes,
                                                         std::string_view suffix, std::string& error) {
    switch (kind) {
        case Kind::AudioClip: {
            // A suffix that contains the Ogg group must come with Ogg Vorbis bytes, or the load is
            // refused with kNotOgg before decoding. Other suffixes go straight to the decoder,
            // whatever format the bytes have.
            if (suffix.find(OggGroup()) != std::string_view::npos &&
                engine::AudioDecoder::Sniff(bytes) != engine::AudioFormat::OggVorbis) {
                error = std::string(kNotOgg);
                return nullptr;
            }
            engine::MediaResult<engine::AudioClip> clip = engine::AudioDecoder::Decode(bytes);
            if (!clip) {
                error = clip.error;
                return nullptr;
            }
            return std::make_shared<engine::AudioClip>(std::move(*clip.value));
        }
        case Kind::Sprite:
        case Kind::Texture: {
            engine::MediaResult<engine::Texture> texture = engine::ImageDecoder::Decode(bytes);
            if (!texture) {
                error = texture.error;
                return nullptr;
            }
            auto decoded = std::make_shared<engine::Texture>(std::move(*texture.value));
            // A texture load ends here; a sprite load wraps the same decoded texture.
            if (kind == Kind::Texture) return decoded;
            return engine::Sprite::Create(std::move(decoded));
        }
        case Kind::Other:
            break;
    }
    // Reached for Kind::Other, which leaves error untouched.
    return nullptr;
}

void RemoteAssetLoader::LoadMedia(std::string url, Kind kind, AssetCallback endAction) {
    if (url.empty()) {
        // An empty address is answered inside this call, before LoadMedia returns; other loads are
        // answered in a later frame or by OnDestroy.
        if (endAction) endAction(nullptr);
        engine::Log::Error(kEmptyUrl);
        return;
    }
    // Each load gets its own id, so two loads of one address are two entries and both callers are
    // answered. The entry goes in before the routine starts, because Answer does nothing for an id
    // it can't find.
    const std::uint64_t id = ++nextId_;
    pending_.emplace(id, std::move(endAction));
    StartCoroutine(Download(id, std::move(url), kind));
}

void RemoteAssetLoader::Answer(std::uint64_t id, std::shared_ptr<engine::Asset> asset) {
    auto found = pending_.find(id);
    // The entry is gone once OnDestroy has taken the waiting callbacks over.
    if (found == pending_.end()) return;
    AssetCallback callback = std::move(found->second);
    // Erased before the call, so a callback that starts another load or reads PendingLoads no
    // longer finds this one.
    pending_.erase(found);
    if (callback) callback(std::move(asset));
}

void RemoteAssetLoader::WriteCache(std::string_view url, std::span<const std::uint8_t> bytes) {
    // An address without a save path is left uncached.
    if (AssetCachePaths::GetSavePath(url).empty()) return;
    const engine::FileResult written =
        engine::Files::WriteBytes(AssetCachePaths::RelativeSavePath(url), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!written) engine::Log::Warning(std::string(kCacheWriteFailed) + written.error);
}

engine::Routine RemoteAssetLoader::Download(std::uint64_t id, std::string url, Kind kind) {
    const std::string suffix = AssetCachePaths::GetSuffix(url);
    std::string error;
    // Answers come in a later frame, from the cache as from the network.
    co_await engine::NextFrame{};
    if (isExists(url)) {
        const std::string relative = AssetCachePaths::RelativeSavePath(url);
        engine::FileBytes cached = engine::Files::ReadBytes(relative);
        if (cached) {
            if (std::shared_ptr<engine::Asset> asset = Decode(kind, cached.bytes, suffix, error)) {
                Answer(id, std::move(asset));
                co_return;
            }
            // A file that was read but doesn't decode is deleted and the routine goes on to the
            // network. A file that couldn't be read stays in place, and its load goes to the
            // network too.
            engine::Log::Warning(std::string(kDamagedCache) + relative + std::string(kAddressSeparator) + error);
            engine::Files::Delete(relative);
        } else {
            engine::Log::Warning(std::string(kUnreadableCache) + cached.error);
        }
    }
    const engine::HttpResponse response = co_await engine::HttpClient::Send(engine::HttpRequest::Get(url), this);
    if (!response.Succeeded()) {
        Answer(id, nullptr);
        // Without a transport error the HTTP status is the reason, such as "404".
        const std::string reason = response.HasError() ? response.error : std::to_string(response.status);
        engine::Log::Error(std::string(kDownloadFailed) + reason + std::string(kAddressSeparator) + url);
        co_return;
    }
    std::shared_ptr<engine::Asset> asset = Decode(kind, BytesOf(response.body), suffix, error);
    if (!asset) {
        Answer(id, nullptr);
        engine::Log::Error(std::string(kNotDecoded) + error + std::string(kAddressSeparator) + url);
        co_return;
    }
    Answer(id, std::move(asset));
    // Caching comes last: the body has decoded and the caller has its asset, so a failed write
    // costs only another download next time.
    if (AssetCachePaths::IsWebAddress(url)) WriteCache(url, BytesOf(response.body));
}

void RemoteAssetLoader::LoadFile(std::string url, std::string suffix, std::function<void(const std::string&)> endAction,
                                 std::function<void(float)> proAction) {
    // The suffix is part of the cache key but not of the request: url "t.json" with suffix "_2" is
    // cached under "t.json_2" and fetched as "t.json". The key is built before url is moved into
    // the routine.
    std::string cacheKey = url + suffix;
    if (cacheKey.empty()) {
        engine::Log::Error(kEmptyUrl);
        return;
    }
    StartCoroutine(DownloadText(std::move(url), std::move(cacheKey), std::move(endAction), std::move(proAction)));
}

engine::Routine RemoteAssetLoader::DownloadText(std::string url, std::string cacheKey,
                                                std::function<void(const std::string&)> endAction,
                                                std::function<void(float)> proAction) {
    co_await engine::NextFrame{};
    if (isExists(cacheKey)) {
        engine::FileText cached = engine::Files::ReadText(AssetCachePaths::RelativeSavePath(cacheKey));
        if (cached) {
            if (proAction) proAction(1.f);
            if (endAction) endAction(cached.text);
            co_return;
        }
        engine::Log::Warning(std::string(kUnreadableCache) + cached.error);
    }
    const engine::HttpCall call = engine::HttpClient::Send(engine::HttpRequest::Get(url), this);
    // Polling once a frame, instead of awaiting the call, is what lets proAction hear the progress
    // on the way.
    while (call.IsPending()) {
        if (proAction) proAction(call.DownloadProgress());
        co_await engine::NextFrame{};
    }
    // This final 1 is sent before the outcome is checked, so progress 1 doesn't mean the text
    // arrived.
    if (proAction) proAction(1.f);
    const engine::HttpResponse& response = call.Response();
    if (!call.IsDone() || !response.Succeeded()) {
        const std::string reason = response.HasError() ? response.error : std::to_string(response.status);
        engine::Log::Error(std::string(kDownloadFailed) + reason + std::string(kAddressSeparator) + url);
        co_return;
    }
    const std::string text = response.body;
    if (endAction) endAction(text);
    // Whether to cache depends on url, while the file is named by cacheKey, the same key isExists
    // looked up above.
    if (AssetCachePaths::IsWebAddress(url)) WriteCache(cacheKey, BytesOf(text));
}
