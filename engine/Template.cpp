/*
 * Turns JSON documents into trees of game objects, for single templates and for whole scenes.
 * TreeBuilder does the work: it creates objects, components and fields while queueing references,
 * then looks up the reference targets, and applies the roots' active flags last.
 * Template::Instantiate and SceneLoader::BuildDocument each run these steps in that order with a
 * builder of their own. SceneLoader::Register connects scene building to SceneManager and loads
 * the build list. Bad entries are logged with their place in the document, and the rest is still
 * built.
 */
#include "engine/Template.h"

#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {
namespace {

using reflect::Json;

constexpr std::string_view kTemplateWhere = "Template ";
constexpr std::string_view kSceneWhere = "Scene ";
constexpr std::string_view kNotJson = "not JSON: ";
constexpr std::string_view kNotObject = "an object entry must be a JSON object";
constexpr std::string_view kNoComponentType = "component entry without a \"type\" string";
constexpr std::string_view kUnknownComponent = "unknown component type: ";
constexpr std::string_view kTransformAsComponent = "a transform type belongs in \"transformType\": ";
constexpr std::string_view kNotTransformType = "not a transform type: ";
constexpr std::string_view kCannotCreate = "component type cannot be created: ";
constexpr std::string_view kNotSceneDocument = "a scene document is an object with a \"roots\" array";
constexpr std::string_view kBadSceneName = "Scene name refused: ";
constexpr std::string_view kSceneExtension = ".json";
constexpr std::string_view kComponentSeparator = ": ";
constexpr char kPathSeparator = '/';

// Keys that BuildComponent reads itself; they are passed to the type's field reader together with
// the entry.
constexpr std::array<std::string_view, 2> kComponentKeys{Template::kTypeKey, Template::kEnabledKey};
constexpr std::array<std::string_view, 3> kPoseKeys{Template::kPositionKey, Template::kRotationKey,
                                                    Template::kScaleKey};
// Any other key on an object draws a warning, so a key newly handled in BuildObject must be added
// here too.
constexpr std::array<std::string_view, 6> kObjectKeys{Template::kNameKey,          Template::kActiveKey,
                                                      Template::kTransformTypeKey, Template::kTransformKey,
                                                      Template::kComponentsKey,    Template::kChildrenKey};

// Builds object trees from documents in two passes: objects, components and fields first (all
// under inactive roots, so no callback runs), then the references once every target exists.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string where) : ctx_(std::move(where)) {
        // The context keeps a pointer to this builder's own refs_, so a builder must not be copied
        // or moved: the copy would queue its references in the original.
        ctx_.deferredRefs = &refs_;
        ctx_.reportUnknownMembers = true;
    }

    // The document's active flag is only remembered here and takes effect in Activate. A node that
    // is not an object gives null and is not recorded as a root.
    GameObject* BuildRoot(const Json& node, Transform* parent, std::string_view nameSuffix) {
        bool active = true;
        GameObject* root = BuildObject(node, parent, {}, nameSuffix, true, active);
        if (root) roots_.push_back({root, active});
        return root;
    }

    // Template references: paths relative to its root, "." the root itself.
    void ResolveFromRoot(GameObject* root) {
        for (const reflect::PendingRef& ref : refs_) {
            // The root's own name is not part of the path: under a root "Panel", its child is
            // "Icon" and not "Panel/Icon".
            Transform* found = ref.targetPath == reflect::texts::kRootRef ? root->transform()
                                                                          : root->transform()->Find(ref.targetPath);
            Resolve(ref, found ? found->gameObject() : nullptr);
        }
    }

    // Scene references: paths that start with a root's name.
    void ResolveFromRoots() {
        for (const reflect::PendingRef& ref : refs_) {
            std::string_view path = ref.targetPath;
            const std::size_t slash = path.find(kPathSeparator);
            // "Canvas/Panel/Icon" splits into root name "Canvas" and rest "Panel/Icon". Without a
            // slash the whole path is the root name and the rest is empty.
            const std::string_view rootName = path.substr(0, slash);
            const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            GameObject* target = nullptr;
            for (const RootEntry& entry : roots_) {
                if (entry.object->name() != rootName) continue;
                // Several roots may share a name, so the search goes on until one of them holds
                // the rest of the path; the first such root in document order wins.
                if (Transform* found = entry.object->transform()->Find(rest)) {
                    target = found->gameObject();
                    break;
                }
            }
            Resolve(ref, target);
        }
    }

    // Applies the roots' active flags: Awake and OnEnable run from here.
    void Activate() {
        // Must run after the references are resolved, or Awake would see them unset. Roots are
        // switched on in document order, so the first root's callbacks run while later roots are
        // still inactive.
        for (const RootEntry& entry : roots_) entry.object->SetActive(entry.active);
    }

private:
    struct RootEntry {
        GameObject* object;
        // The flag the document asks for; the object itself is kept inactive until Activate.
        bool active;
    };

    // A missing target is logged and that reference is skipped; the others are still resolved.
    void Resolve(const reflect::PendingRef& ref, GameObject* target) {
        if (!target) {
            ctx_.Error(ref.memberPath, std::string(reflect::texts::kRefNotFound) + ref.targetPath);
            return;
        }
        ctx_.ResolveRef(ref, target);
    }

    // Creates one object and, by recursion, everything below it. The active argument goes both
    // ways: the caller passes the default, and a value in the document overwrites it, which is how
    // BuildRoot learns the flag it has to apply later.
    GameObject* BuildObject(const Json& node, Transform* parent, const std::string& parentPath,
                            std::string_view nameSuffix, bool isRoot, bool& active) {
        if (!node.is_object()) {
            ctx_.Error(parentPath, kNotObject);
            return nullptr;
        }
        std::string name = Template::kDefaultObjectName;
        if (auto it = node.find(Template::kNameKey); it != node.end()) {
            reflect::ReadValue(*it, name, ctx_, reflect::MemberPath(parentPath, Template::kNameKey));
        }
        // Built before the suffix is added, so messages use the document's names: "Panel/Icon",
        // not "Panel(Clone)/Icon".
        const std::string path = parentPath.empty() ? name : parentPath + kPathSeparator + name;
        if (auto it = node.find(Template::kActiveKey); it != node.end()) {
            reflect::ReadValue(*it, active, ctx_, reflect::MemberPath(path, Template::kActiveKey));
        }
        name += nameSuffix;
        GameObject* go = GameObject::Create(std::move(name), parent);
        // A root stays inactive until the whole tree is done; below it nothing runs meanwhile.
        go->SetActive(isRoot ? false : active);

        // The type has to be replaced before the pose and fields are read, so that they land on
        // the transform that stays.
        if (auto it = node.find(Template::kTransformTypeKey); it != node.end()) ReplaceTransform(go, *it, path);
        if (auto it = node.find(Template::kTransformKey); it != node.end()) ReadTransform(go->transform(), *it, path);
        if (auto it = node.find(Template::kComponentsKey); it != node.end()) {
            const std::string listPath = reflect::MemberPath(path, Template::kComponentsKey);
            if (!it->is_array()) {
                ctx_.TypeError(listPath, reflect::texts::kArray, *it);
            } else {
                for (std::size_t i = 0; i < it->size(); ++i)
                    BuildComponent(go, (*it)[i], path, reflect::IndexPath(listPath, i));
            }
        }
        if (auto it = node.find(Template::kChildrenKey); it != node.end()) {
            if (!it->is_array()) {
                ctx_.TypeError(reflect::MemberPath(path, Template::kChildrenKey), reflect::texts::kArray, *it);
            } else {
                for (const Json& child : *it) {
                    bool childActive = true;
                    // The result is not needed: a bad child has been logged, and its siblings are
                    // still built.
                    BuildObject(child, go->transform(), path, {}, false, childActive);
                }
            }
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (std::ranges::find(kObjectKeys, it.key()) == kObjectKeys.end()) {
                ctx_.Warning(reflect::MemberPath(path, it.key()), reflect::texts::kUnknownMember);
            }
        }
        return go;
    }

    void ReplaceTransform(GameObject* go, const Json& value, const std::string& path) {
        const std::string memberPath = reflect::MemberPath(path, Template::kTransformTypeKey);
        if (!value.is_string()) {
            ctx_.TypeError(memberPath, reflect::texts::kString, value);
            return;
        }
        const std::string& typeName = value.get_ref<const std::string&>();
        // The type must be registered and be a transform type; the message tells an unknown name
        // from a known type of the wrong kind.
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type || !type->isTransform) {
            ctx_.Error(memberPath, std::string(type ? kNotTransformType : kUnknownComponent) + typeName);
            return;
        }
        const Transform& current = *go->transform();
        // typeid on the reference gives the runtime type, so a transform that already has the
        // wanted type is kept.
        if (type->type == std::type_index(typeid(current))) return;
        std::unique_ptr<Component> created = type->create();
        if (!created) {
            ctx_.Error(memberPath, std::string(kCannotCreate) + typeName);
            return;
        }
        // A unique_ptr does not convert to a derived type by itself, so ownership is released and
        // wrapped again. The isTransform check above is what justifies the static_cast.
        go->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(created.release())));
    }

    void ReadTransform(Transform* transform, const Json& value, const std::string& path) {
        const std::string memberPath = reflect::MemberPath(path, Template::kTransformKey);
        if (!value.is_object()) {
            ctx_.TypeError(memberPath, reflect::texts::kObject, value);
            return;
        }
        if (auto it = value.find(Template::kPositionKey); it != value.end()) {
            // Starts from the current value, so whatever ReadValue does not write stays as it was.
            // Rotation and scale work the same way.
            Vector3 position = transform->localPosition();
            reflect::ReadValue(*it, position, ctx_, reflect::MemberPath(memberPath, Template::kPositionKey));
            transform->SetLocalPosition(position);
        }
        if (auto it = value.find(Template::kRotationKey); it != value.end()) {
            Quaternion rotation = transform->localRotation();
            reflect::ReadValue(*it, rotation, ctx_, reflect::MemberPath(memberPath, Template::kRotationKey));
            transform->SetLocalRotation(rotation);
        }
        if (auto it = value.find(Template::kScaleKey); it != value.end()) {
            Vector3 scale = transform->localScale();
            reflect::ReadValue(*it, scale, ctx_, reflect::MemberPath(memberPath, Template::kScaleKey));
            transform->SetLocalScale(scale);
        }
        // Fields of special transform types sit beside the pose keys in the same JSON object, so
        // the whole object goes to the type's reader, along with the pose keys already handled
        // above.
        if (const ComponentType* type = ComponentRegistry::For(*transform)) {
            type->read(*transform, value, ctx_, memberPath, kPoseKeys);
        }
    }

    // Adds one component from its entry. Each failed check logs and returns before anything is
    // attached, so a bad entry costs only that component.
    void BuildComponent(GameObject* go, const Json& entry, const std::string& objectPath,
                        const std::string& entryPath) {
        if (!entry.is_object()) {
            ctx_.TypeError(entryPath, reflect::texts::kObject, entry);
            return;
        }
        auto typeIt = entry.find(Template::kTypeKey);
        if (typeIt == entry.end() || !typeIt->is_string()) {
            ctx_.Error(entryPath, kNoComponentType);
            return;
        }
        // get_ref throws on a value of another type, so the is_string check above has to come
        // first.
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) {
            ctx_.Error(entryPath, std::string(kUnknownComponent) + typeName);
            return;
        }
        // An object already has its transform, and only the transformType key may exchange it.
        if (type->isTransform) {
            ctx_.Error(entryPath, std::string(kTransformAsComponent) + typeName);
            return;
        }
        std::unique_ptr<Component> created = type->create();
        if (!created) {
            ctx_.Error(entryPath, std::string(kCannotCreate) + typeName);
            return;
        }
        // The object takes ownership here; the returned pointer is used to fill in the component
        // while it is attached.
        Component* component = go->AttachComponent(std::move(created));
        // From here on messages name the type and not the list index, as in "Panel/Icon: Image".
        const std::string fieldsPath = objectPath + std::string(kComponentSeparator) + typeName;
        if (auto it = entry.find(Template::kEnabledKey); it != entry.end()) {
            bool enabled = true;
            reflect::ReadValue(*it, enabled, ctx_, reflect::MemberPath(fieldsPath, Template::kEnabledKey));
            // The flag is set before the other fields are read. On a component that is not a
            // Behaviour the value is read but has no effect.
            if (Behaviour* behaviour = component->AsBehaviour()) behaviour->SetEnabled(enabled);
        }
        type->read(*component, entry, ctx_, fieldsPath, kComponentKeys);
    }

    reflect::ReadContext ctx_;
    // Filled through ctx_ while fields are read, and gone through once by one of the two resolve
    // methods.
    std::vector<reflect::PendingRef> refs_;
    std::vector<RootEntry> roots_;
};

}  // namespace

// Checks only that the text is JSON. A document holding an array still parses here, and
// Instantiate then returns null for it.
std::shared_ptr<Template> Template::Parse(std::string_view jsonText, std::string_view path) {
    std::string error;
    std::optional<nlohmann::json> document = ParseJson(jsonText, &error);
    if (!document) {
        Log::Error(std::string(kTemplateWhere) + std::string(path) + std::string(kComponentSeparator) +
                   std::string(kNotJson) + error);
        return nullptr;
    }
    auto parsed = std::make_shared<Template>(std::move(*document));
    parsed->SetPath(path);
    return parsed;
}

GameObject* Template::Instantiate(Transform* parent) const {
    // Each call uses a new builder and leaves the document unchanged, so one template can be
    // instantiated many times.
    TreeBuilder builder(std::string(kTemplateWhere) + path);
    GameObject* root = builder.BuildRoot(document_, parent, kCloneSuffix);
    // Must return before the references are resolved, because ResolveFromRoot uses the root
    // without a check.
    if (!root) return nullptr;
    builder.ResolveFromRoot(root);
    builder.Activate();
    return root;
}

void SceneLoader::Register() {
    SceneManager::SetSceneBuilder([](std::string_view sceneName) { return Build(sceneName); });
    SceneManager::SetSceneProbe([](std::string_view sceneName) { return Exists(sceneName); });
    std::optional<std::string> text = Resources::ReadText(kBuildListPath, kSceneExtension);
    // The list file is optional; without it the scene list stays as it is, while the builder and
    // probe are already installed.
    if (!text) return;
    std::string error;
    std::optional<nlohmann::json> document = ParseJson(*text, &error);
    std::vector<std::string> names;
    const nlohmann::json empty;
    // After a parse failure the reader gets a null value in place of the document, so that both
    // kinds of failure end in the one error branch below.
    JsonReader reader(document ? *document : empty);
    reader.Read(kBuildScenesKey, names);
    // The list is replaced only if all of it was read without error. Of several reader errors just
    // the first is logged.
    if (!document || !reader.Ok()) {
        Log::Error(std::string(kBuildListPath) + std::string(kComponentSeparator) +
                   (document ? reader.Errors().front() : std::string(kNotJson) + error));
        return;
    }
    SceneManager::SetBuildScenes(std::move(names));
}

// Shared by Exists and Build. It fills where before any check, so the caller has its message
// prefix, and returns nothing for a refused name, a missing file or text that is not JSON.
std::optional<nlohmann::json> SceneLoader::ReadDocument(std::string_view sceneName, std::string& where) {
    const std::string path = std::string(kSceneFolder) + std::string(sceneName);
    where = std::string(kSceneWhere) + std::string(sceneName);
    // A scene name is one path part: no folders of its own.
    if (sceneName.empty() || sceneName.find(kPathSeparator) != std::string_view::npos || !Resources::IsSafePath(path)) {
        Log::Warning(std::string(kBadSceneName) + std::string(sceneName));
        return std::nullopt;
    }
    std::optional<std::string> text = Resources::ReadText(path, kSceneExtension);
    // A missing file is not logged here; SceneManager reports the scene as not found when the
    // probe or builder returns false.
    if (!text) return std::nullopt;
    std::string error;
    std::optional<nlohmann::json> document = ParseJson(*text, &error);
    if (!document) {
        Log::Error(where + std::string(kComponentSeparator) + std::string(kNotJson) + error);
        return std::nullopt;
    }
    return document;
}

// Reads and parses the document, then discards it, so an asynchronous load reads the file once for
// the probe and again for Build. The entries inside the roots array are not checked.
bool SceneLoader::Exists(std::string_view sceneName) {
    std::string where;
    std::optional<nlohmann::json> document = ReadDocument(sceneName, where);
    if (!document) return false;
    auto roots = document->is_object() ? document->find(kRootsKey) : document->end();
    return document->is_object() && roots != document->end() && roots->is_array();
}

bool SceneLoader::Build(std::string_view sceneName) {
    std::string where;
    std::optional<nlohmann::json> document = ReadDocument(sceneName, where);
    // BuildDocument runs only if a document was read, so a failed read creates no objects.
    return document && BuildDocument(*document, where);
}

// False means only that the document has the wrong shape. A root entry that is not an object is
// logged and skipped with the result still true, and an empty roots array gives an empty scene.
bool SceneLoader::BuildDocument(const nlohmann::json& document, std::string_view where) {
    auto roots = document.is_object() ? document.find(kRootsKey) : document.end();
    if (!document.is_object() || roots == document.end() || !roots->is_array()) {
        Log::Error(std::string(where) + std::string(kComponentSeparator) + std::string(kNotSceneDocument));
        return false;
    }
    TreeBuilder builder{std::string(where)};
    // A null parent puts each root into the active scene, which LoadScene has already exchanged
    // for the new one. Scene roots get no name suffix.
    for (const Json& node : *roots) builder.BuildRoot(node, nullptr, {});
    // Waits until every root is built, so an object in the first root can refer to one in the
    // last.
    builder.ResolveFromRoots();
    builder.Activate();
    return true;
}

}  // namespace engine
