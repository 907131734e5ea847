#pragma once
// Downloads the reward layer's remote media (pictures, sounds, texts) by address and keeps the
// bytes in the file cache of AssetCachePaths, so the next load of an address reads the device.
// Each download is a routine on the loader's own scene object, which a scene change destroys; loads
// still waiting then are answered with nothing. Only bodies that decode are cached, and a cached
// file that no longer decodes is removed and fetched again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/media/Texture.h"

class RemoteAssetLoader : public engine::Behaviour {
    ENGINE_COMPONENT(RemoteAssetLoader, engine::Behaviour)
public:
    static constexpr std::string_view kObjectName = "RemoteAssetLoader";
    static constexpr std::string_view kEmptyUrl = "RemoteAssetLoader: empty address";
    static constexpr std::string_view kDownloadFailed = "RemoteAssetLoader: download failed: ";
    static constexpr std::string_view kNotDecoded = "RemoteAssetLoader: not a usable medium: ";
    static constexpr std::string_view kDamagedCache = "RemoteAssetLoader: damaged cache file removed: ";
    static constexpr std::string_view kUnreadableCache = "RemoteAssetLoader: cache file unreadable: ";
    static constexpr std::string_view kCacheWriteFailed = "RemoteAssetLoader: not cached: ";
    static constexpr std::string_view kNotOgg = "not Ogg Vorbis audio";
    static constexpr std::string_view kAddressSeparator = " ";

    enum class Kind { AudioClip, Sprite, Texture, Other };
    using AssetCallback = std::function<void(std::shared_ptr<engine::Asset>)>;

    // The live loader; a new scene object carries one when there is none.
    static RemoteAssetLoader& Instance();

    // Loads one medium of kind T (AudioClip, Sprite or Texture) and gives it, or null, to
    // endAction. Any other kind is answered with null.
    template <class T>
    void Load(std::string url, std::function<void(std::shared_ptr<T>)> endAction) {
        LoadMedia(std::move(url), KindOf<T>(), [endAction = std::move(endAction)](std::shared_ptr<engine::Asset> asset) {
            if (endAction) endAction(std::static_pointer_cast<T>(std::move(asset)));
        });
    }
    // Whether the cache file of the address exists.
    static bool isExists(std::string_view url);
    // Loads a text; the cache key is url followed by suffix. proAction hears the progress (0 to 1)
    // every frame and 1 at the end; endAction is not called when the load fails.
    void LoadFile(std::string url, std::string suffix, std::function<void(const std::string&)> endAction,
                  std::function<void(float)> proAction);

    // Decodes bytes of a kind; null (with the reason) when they are not such a medium.
    static std::shared_ptr<engine::Asset> Decode(Kind kind, std::span<const std::uint8_t> bytes,
                                                 std::string_view suffix, std::string& error);

    // Loads waiting for their answer.
    std::size_t PendingLoads() const { return pending_.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    static constexpr Kind KindOf() {
        if constexpr (std::is_same_v<T, engine::AudioClip>) return Kind::AudioClip;
        if constexpr (std::is_same_v<T, engine::Sprite>) return Kind::Sprite;
        if constexpr (std::is_same_v<T, engine::Texture>) return Kind::Texture;
        return Kind::Other;
    }
    void LoadMedia(std::string url, Kind kind, AssetCallback endAction);
    engine::Routine Download(std::uint64_t id, std::string url, Kind kind);
    engine::Routine DownloadText(std::string url, std::string cacheKey, std::function<void(const std::string&)> endAction,
                                 std::function<void(float)> proAction);
    // Takes the pending load out and answers it.
    void Answer(std::uint64_t id, std::shared_ptr<engine::Asset> asset);
    static void WriteCache(std::string_view url, std::span<const std::uint8_t> bytes);

    static inline engine::Ref<RemoteAssetLoader> instance_;
    std::map<std::uint64_t, AssetCallback> pending_;
    std::uint64_t nextId_ = 0;
};
