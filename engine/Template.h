#pragma once
// Templates and scenes as data. A template is a JSON object tree:
//
//   {"name": "Panel", "active": true,
//    "transformType": "RectTransform",                 // optional, any registered transform type
//    "transform": {"position": [x, y, z], "rotation": [ex, ey, ez], "scale": [1, 1, 1], ...fields},
//    "components": [{"type": "Image", "enabled": true, "color": [1, 0, 0, 1], "target": "Icon"}],
//    "children": [ ...more objects... ]}
//
// Building makes every object inactive first, sets all fields, resolves references (by path
// relative to the template root, see Reflect.h), then applies the active flags, so Awake and
// OnEnable run once the whole tree is complete. Unknown component types and bad fields are
// reported on the log and skipped. A scene document (assets/scenes/<name>.json) is
// {"name": ..., "roots": [ ...objects... ]}; its references start at a root's name.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace engine {

class GameObject;
class Transform;

// A parsed object-tree document. Loaded by Resources::Load<Template>(path) from <path>.json.
class Template : public Asset {
public:
    // Keys of a template document.
    static constexpr const char* kNameKey = "name";
    static constexpr const char* kActiveKey = "active";
    static constexpr const char* kTransformTypeKey = "transformType";
    static constexpr const char* kTransformKey = "transform";
    static constexpr const char* kPositionKey = "position";
    static constexpr const char* kRotationKey = "rotation";
    static constexpr const char* kScaleKey = "scale";
    static constexpr const char* kComponentsKey = "components";
    static constexpr const char* kTypeKey = "type";
    static constexpr const char* kEnabledKey = "enabled";
    static constexpr const char* kChildrenKey = "children";
    static constexpr const char* kDefaultObjectName = "GameObject";
    static constexpr const char* kCloneSuffix = "(Clone)";

    // Parses a document; null (with the parser's message on the log) when it is not JSON.
    static std::shared_ptr<Template> Parse(std::string_view jsonText, std::string_view path);
    explicit Template(nlohmann::json document) : document_(std::move(document)) {}

    const nlohmann::json& document() const { return document_; }
    // Builds a fresh copy of the tree under parent (the active scene's root when null). The copy's
    // root name gets "(Clone)" appended, as for every instantiated copy. Null when the document is
    // not an object.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    nlohmann::json document_;
};

// Builds scenes from assets/scenes/<name>.json for SceneManager::LoadScene.
class SceneLoader {
public:
    static constexpr const char* kSceneFolder = "scenes/";
    static constexpr const char* kRootsKey = "roots";

    static constexpr const char* kBuildListPath = "scenes/build";
    static constexpr const char* kBuildScenesKey = "scenes";

    // Installs Build as the SceneManager's scene builder, Exists as its probe, and the build's scene
    // list from scenes/build.json ({"scenes": [names in build-index order]}) when there is one.
    static void Register();
    // True when the named scene document exists and reads as a scene document.
    static bool Exists(std::string_view sceneName);
    // Builds the named scene's objects into the active scene; false when there is no such document
    // or it is not a scene document.
    static bool Build(std::string_view sceneName);
    // Builds the roots of a parsed scene document into the active scene.
    static bool BuildDocument(const nlohmann::json& document, std::string_view where);

private:
    static std::optional<nlohmann::json> ReadDocument(std::string_view sceneName, std::string& where);
};

}  // namespace engine
