#pragma once
// Assets by resource path under the asset root, like the engine's Resources folder: '/' separated
// paths without extension ("prefabs/Panel", "sprites/Coin"). A path that could leave the root
// (absolute, with a ".." part, a backslash or a NUL) is refused with a warning. Loaded assets are
// cached by type and path until UnloadUnused or SetRoot.
//
//   Template   <path>.json holding an object tree
//   TextAsset  <path>.txt, .csv, .json, .bytes, or <path> exactly
//   Sprite     <path>.png (size from its header), overlaid by <path>.sprite.json {"width", "height",
//              "pixelsPerUnit", "border"}; at least one must exist
//   AudioClip  <path>.wav (length from its header), overlaid by <path>.audio.json {"length"}
//   any type with ENGINE_FIELDS (JSON assets, registries): <path>.json read into its fields
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Reflect.h"

namespace engine {

class Asset;
class Sprite;
class AudioClip;
class TextAsset;
class Template;

class Resources {
public:
    // Environment variable naming the asset root when SetRoot was not called.
    static constexpr const char* kAssetDirEnv = "SLOT_ASSET_DIR";
    static constexpr std::string_view kJsonExtension = ".json";

    // Sets the asset root and forgets cached assets.
    static void SetRoot(const std::filesystem::path& root);
    // The root: as set, else $SLOT_ASSET_DIR, else the build's asset folder, else ./assets.
    static const std::filesystem::path& Root();

    // The asset at path, or null (with a warning) when missing, refused or unreadable.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);
    // Every asset of the type in folder and its sub-folders ("" for the whole root), by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder);
    // Drops cached assets nobody else holds; returns how many.
    static std::size_t UnloadUnused();

    // True when path stays inside the root: non-empty, relative, no "..", no backslash, no NUL.
    static bool IsSafePath(std::string_view path);
    // Whole file <path><extension> under the root; nullopt when refused (with a warning) or missing.
    static std::optional<std::string> ReadText(std::string_view path, std::string_view extension);

private:
    static bool CheckPath(std::string_view path);
    static void Warn(std::string_view message, std::string_view path);
    static std::shared_ptr<void> FindCached(std::type_index type, std::string_view path);
    static void Store(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
    static std::shared_ptr<Template> LoadTemplate(std::string_view path);
    static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path);
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    // JSON text of a JSON asset; nullopt with a warning when missing or not JSON.
    static std::optional<reflect::Json> LoadJsonAsset(std::string_view path);
    // Resource paths of the files in folder ending in one of the extensions, sorted.
    static std::vector<std::string> List(std::string_view folder, std::initializer_list<std::string_view> extensions);
    template <class T>
    static std::vector<std::string> ListFor(std::string_view folder);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    if (auto cached = FindCached(typeid(T), path)) return std::static_pointer_cast<T>(cached);
    std::shared_ptr<T> asset;
    if constexpr (std::is_same_v<T, Template>) {
        asset = LoadTemplate(path);
    } else if constexpr (std::is_same_v<T, TextAsset>) {
        asset = LoadTextAsset(path);
    } else if constexpr (std::is_same_v<T, Sprite>) {
        asset = LoadSprite(path);
    } else if constexpr (std::is_same_v<T, AudioClip>) {
        asset = LoadAudioClip(path);
    } else {
        static_assert(reflect::HasFields<T>, "Resources loads assets and types with ENGINE_FIELDS");
        std::optional<reflect::Json> json = LoadJsonAsset(path);
        if (!json) return nullptr;
        asset = std::make_shared<T>();
        reflect::ReadContext ctx{std::string(path)};
        reflect::ReadFields(*asset, *json, ctx, std::string{});
        if constexpr (std::is_base_of_v<Asset, T>) asset->SetPath(path);
    }
    if (asset) Store(typeid(T), path, asset);
    return asset;
}

template <class T>
std::vector<std::string> Resources::ListFor(std::string_view folder) {
    if constexpr (std::is_same_v<T, TextAsset>) {
        return List(folder, {".txt", ".csv", ".json", ".bytes"});
    } else if constexpr (std::is_same_v<T, Sprite>) {
        return List(folder, {".sprite.json", ".png"});
    } else if constexpr (std::is_same_v<T, AudioClip>) {
        return List(folder, {".audio.json", ".wav"});
    } else {
        return List(folder, {kJsonExtension});
    }
}

template <class T>
std::vector<std::shared_ptr<T>> Resources::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    if (!folder.empty() && !CheckPath(folder)) return out;
    for (const std::string& path : ListFor<T>(folder)) {
        if (auto asset = Load<T>(path)) out.push_back(std::move(asset));
    }
    return out;
}

template <class T>
std::shared_ptr<T> reflect::LoadFieldAsset(std::string_view path) {
    return Resources::Load<T>(path);
}

}  // namespace engine
