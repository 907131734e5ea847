// Templates with field reflection: the input is parsed as a template and built (load); every
// component's fields are written as JSON, read into a fresh component of its type and written
// again (JSON copy); the built tree is copied where no callback runs and must show the same
// fields (copy).
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "fuzz/FuzzSupport.h"

namespace {

using engine::GameObject;
using engine::reflect::Json;

constexpr std::string_view kWhere = "fuzz/Template";
constexpr std::string_view kRootMark = "<root>";

// Scene paths inside a copied tree differ only in where the tree sits; they are rewritten relative
// to its root so two trees compare.
void RootRelative(Json& json, const std::string& rootPath) {
    if (json.is_object()) {
        auto ref = json.find(engine::reflect::texts::kRefKey);
        if (ref != json.end() && ref->is_string()) {
            const std::string& path = ref->get_ref<const std::string&>();
            if (path == rootPath || path.starts_with(rootPath + "/")) {
                *ref = std::string(kRootMark) + path.substr(rootPath.size());
            }
        }
        for (auto& [key, value] : json.items()) RootRelative(value, rootPath);
    } else if (json.is_array()) {
        for (Json& value : json) RootRelative(value, rootPath);
    }
}

Json Snapshot(GameObject* go, const std::string& rootPath) {
    Json out = Json::object();
    out["name"] = go->name();
    out["active"] = go->activeSelf();
    Json components = Json::array();
    for (const auto& component : go->components()) {
        if (component->IsDestroyed()) continue;
        const engine::ComponentType* type = engine::ComponentRegistry::For(*component);
        Json fields = type ? type->write(*component) : Json(nullptr);
        RootRelative(fields, rootPath);
        components.push_back(Json{{"type", type ? type->name : std::string()}, {"fields", std::move(fields)}});
    }
    out["components"] = std::move(components);
    Json children = Json::array();
    for (engine::Transform* child : go->transform()->children()) {
        if (!child->gameObject()->IsDestroyed()) children.push_back(Snapshot(child->gameObject(), rootPath));
    }
    out["children"] = std::move(children);
    return out;
}

// Paths find objects only when every name is a usable path part and no two siblings share a
// name (a path to either finds the first).
bool PathsAreUsable(GameObject* go) {
    if (go->name().empty() || go->name().find('/') != std::string::npos) return false;
    std::set<std::string> names;
    for (engine::Transform* child : go->transform()->children()) {
        if (!names.insert(child->gameObject()->name()).second) return false;
        if (!PathsAreUsable(child->gameObject())) return false;
    }
    return true;
}

void JsonCopy(GameObject* go, GameObject* holder) {
    for (const auto& component : go->components()) {
        if (component->IsDestroyed()) continue;
        const engine::ComponentType* type = engine::ComponentRegistry::For(*component);
        if (!type) continue;
        std::unique_ptr<engine::Component> fresh = type->create();
        if (!fresh) continue;
        const Json written = type->write(*component);
        GameObject* target = GameObject::Create("Copy", holder->transform());
        engine::Component* placed = type->isTransform ? target->ReplaceTransform(std::unique_ptr<engine::Transform>(
                                                            static_cast<engine::Transform*>(fresh.release())))
                                                      : target->AttachComponent(std::move(fresh));
        engine::reflect::ReadContext ctx{std::string(kWhere)};
        type->read(*placed, written, ctx, std::string(), {});
        fuzz::Check(ctx.ok(), "a component's written fields do not read", type->name + " " + written.dump());
        const Json again = type->write(*placed);
        fuzz::Check(again == written, "a component's fields do not read back equal",
                    type->name + "\n  " + written.dump() + "\n  " + again.dump());
    }
    for (engine::Transform* child : go->transform()->children()) {
        if (!child->gameObject()->IsDestroyed()) JsonCopy(child->gameObject(), holder);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    std::shared_ptr<engine::Template> parsed = engine::Template::Parse(fuzz::Text(data, size), kWhere);
    if (parsed) {
        if (GameObject* root = parsed->Instantiate(); root && PathsAreUsable(root)) {
            // Nothing under an inactive holder gets callbacks: what it holds keeps the fields it got.
            GameObject* holder = GameObject::Create("FuzzHolder");
            holder->SetActive(false);
            JsonCopy(root, holder);
            GameObject* copy = engine::Instantiate(root, holder->transform());
            fuzz::Check(copy != nullptr, "a built template does not copy");
            Json original = Snapshot(root, root->transform()->GetPath());
            Json copied = Snapshot(copy, copy->transform()->GetPath());
            copied["name"] = original["name"];  // the copy's root gets "(Clone)" appended
            fuzz::Check(original == copied, "a copy differs from its original",
                        original.dump() + "\n  " + copied.dump());
        }
    }
    engine::Engine::Reset();
    return 0;
}
