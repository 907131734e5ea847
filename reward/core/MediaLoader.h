#pragma once
// Puts a picture into a UI image, or a clip into an audio source, from a text that is either a
// web address of the reward server or the name of a shipped resource. Downloaded sprites stay in
// memory for the run, and images asking for one address while it downloads share one download.
// Resource names stay inside the resource root.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Object.h"

namespace engine {
class Image;
class AudioSource;
}  // namespace engine

class MediaLoader {
public:
    // Separates the resource folder from a picture's name.
    static constexpr std::string_view kPathSeparator = "/";
    static constexpr std::string_view kNoSprites = "MediaLoader.SetChildImage: no sprites at ";
    static constexpr std::string_view kUnsafeName = "MediaLoader: resource name outside the resources refused: ";

    // Shows the picture url in image (when given), then calls finish. befor is the resource folder
    // of a resource name. While url downloads, further images join the download and their finish
    // runs at once; the first caller's finish runs when the download ends (with or without a
    // picture).
    static void SetImage(std::string_view url, engine::Image* image, std::string_view befor,
                         std::function<void()> finish);
    // Sets the clip url on audio and plays it; nothing for an empty url or no audio source.
    static void SetAudio(std::string_view url, engine::AudioSource* audio, std::string_view befor);
    // Sets on image the sprite called name among the sprites of the resource folder url.
    static void SetChildImage(engine::Image* image, std::string_view url, std::string_view name);

    // Tests: the sprite held for a key, and whether an address is downloading.
    static std::shared_ptr<engine::Sprite> CachedSprite(std::string_view key);
    static bool IsDownloading(std::string_view url);

private:
    struct Waiting {
        std::vector<engine::Ref<engine::Image>> images;
        std::function<void()> finish;
    };
    struct State {
        std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> spriteCache;
        std::map<std::string, Waiting, std::less<>> waitingLists;
    };
    static State& state();
    static void Downloaded(const std::string& url, std::shared_ptr<engine::Sprite> sprite);
    // The resource name before its first dot.
    static std::string_view ResourceName(std::string_view url);
};
