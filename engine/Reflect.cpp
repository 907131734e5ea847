/*
 * Backs the field reflection templates with the parts that need no template: error reporting,
 * integer and quaternion reading, object references, and the table of component types. A reference
 * is split by ParseRef, then either queued or looked up at once by AddRef, and ends in
 * PickRefTarget, which chooses the object the field accepts. Failed reads are logged and counted
 * in the ReadContext rather than thrown, so one pass can report several mistakes. The type table
 * is created on first use and only grows, which keeps the ComponentType pointers it hands out
 * valid.
 */
#include "engine/Reflect.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {
namespace {

constexpr std::string_view kFractional = "fractional number";
constexpr std::string_view kZeroQuaternion = "quaternion of zero length";
constexpr std::string_view kDuplicateType = "Component type name registered twice: ";
constexpr std::string_view kTransformTypeName = "Transform";

// 2^63 and 2^64: doubles below these convert to the 64-bit integers without overflow.
constexpr double kInt64Limit = 9223372036854775808.0;
constexpr double kUint64Limit = 18446744073709551616.0;

// Joins the non-empty parts with ": ", so an empty where or memberPath leaves no stray separator.
// For example, "menu", "color.r" and "expected number, got string" give "menu: color.r: expected
// number, got string".
std::string Line(std::string_view where, std::string_view memberPath, std::string_view message) {
    std::string line;
    if (!where.empty()) {
        line += where;
        line += reflect::texts::kSeparator;
    }
    if (!memberPath.empty()) {
        line += memberPath;
        line += reflect::texts::kSeparator;
    }
    line += message;
    return line;
}

// byName points into the objects owned by types. They are held by unique_ptr so that growth of the
// vector does not move them, and std::less<> allows lookup by string_view without building a
// string.
struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

ComponentType TransformType() {
    ComponentType type;
    type.name = kTransformTypeName;
    type.type = typeid(Transform);
    type.isTransform = true;
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<Transform>(); };
    type.read = [](Component& component, const reflect::Json& json, reflect::ReadContext& ctx, const std::string& path,
                   std::span<const std::string_view> ignoredKeys) {
        reflect::ReadFields(static_cast<Transform&>(component), json, ctx, path, ignoredKeys);
    };
    // Copies no fields, unlike the function ComponentRegistry::Add installs, so whoever copies a
    // Transform has to carry its state over separately.
    type.copy = [](const Component&, Component&, const reflect::CopyContext&) {};
    type.write = [](const Component& component) { return reflect::WriteFields(static_cast<const Transform&>(component)); };
    type.isInstance = [](const Component& component) { return dynamic_cast<const Transform*>(&component) != nullptr; };
    return type;
}

// A function-local static, because ENGINE_REGISTER_COMPONENT registers during static
// initialisation, in no fixed order between source files. Whichever call comes first builds the
// table with Transform already in it.
Registry& Types() {
    static Registry registry = [] {
        Registry r;
        r.types.push_back(std::make_unique<ComponentType>(TransformType()));
        r.byName.emplace(r.types.back()->name, r.types.back().get());
        return r;
    }();
    return registry;
}

}  // namespace

namespace reflect {

void ReadContext::Error(std::string_view memberPath, std::string_view message) {
    ++errors_;
    Log::Error(Line(where_, memberPath, message));
}

// A float reaching an integer field is called a "fractional number", since "got number" would not
// explain the failure: 2.5 gives "expected integer, got fractional number".
void ReadContext::TypeError(std::string_view memberPath, std::string_view expected, const Json& got) {
    std::string message(texts::kExpected);
    message += expected;
    message += texts::kGot;
    message += got.is_number_float() && expected == texts::kInteger ? kFractional : std::string_view(got.type_name());
    Error(memberPath, message);
}

// Does not touch errors_, so a read that only warned still reports ok().
void ReadContext::Warning(std::string_view memberPath, std::string_view message) {
    Log::Warning(Line(where_, memberPath, message));
}

void ReadContext::AddRef(PendingRef ref) {
    // The assign function of a reference field writes through a C++ reference to that field, so
    // the record being read must stay alive and unmoved until the queue is resolved.
    if (deferredRefs) {
        deferredRefs->push_back(std::move(ref));
        return;
    }
    GameObject* target = FindByScenePath(ref.targetPath);
    if (!target) {
        Error(ref.memberPath, std::string(texts::kRefNotFound) + ref.targetPath);
        return;
    }
    ResolveRef(ref, target);
}

// On a mismatch the error is counted and assign is not called, so the field keeps the value it had
// before.
void ReadContext::ResolveRef(const PendingRef& ref, GameObject* target) {
    Object* object = PickRefTarget(target, ref.componentName, ref.accepts);
    if (!object) {
        std::string what(texts::kRefNoMatch);
        what += ref.targetPath;
        if (!ref.componentName.empty()) {
            what += texts::kSeparator;
            what += ref.componentName;
        }
        Error(ref.memberPath, what);
        return;
    }
    ref.assign(object);
}

std::string MemberPath(std::string_view parent, std::string_view member) {
    std::string path(parent);
    if (!path.empty()) path += '.';
    path += member;
    return path;
}

std::string IndexPath(std::string_view parent, std::size_t index) {
    std::string path(parent);
    path += '[';
    path += std::to_string(index);
    path += ']';
    return path;
}

// On success exactly one of outSigned and outUnsigned holds the result, and isSigned tells which;
// on false neither may be used. Two outputs are needed because no single 64-bit type covers both
// negative values and those from 2^63 up.
bool ReadInteger(const Json& json, std::int64_t min, std::uint64_t max, std::int64_t& outSigned,
                 std::uint64_t& outUnsigned, bool& isSigned, ReadContext& ctx, std::string_view path) {
    switch (json.type()) {
        case Json::value_t::number_unsigned:
            isSigned = false;
            outUnsigned = json.get<std::uint64_t>();
            break;
        case Json::value_t::number_integer:
            isSigned = true;
            outSigned = json.get<std::int64_t>();
            break;
        case Json::value_t::number_float: {
            // Whole numbers written as floats ("3.0") are accepted, as in the rest of the engine.
            const double value = json.get<double>();
            if (!std::isfinite(value) || std::trunc(value) != value) {
                ctx.TypeError(path, texts::kInteger, json);
                return false;
            }
            // Checked before the casts, since converting a double outside the target's range is
            // undefined. The upper test is >= because 2^64 itself no longer fits.
            if (value < -kInt64Limit || value >= kUint64Limit) {
                ctx.Error(path, texts::kOutOfRange);
                return false;
            }
            isSigned = value < kInt64Limit;
            if (isSigned) {
                outSigned = static_cast<std::int64_t>(value);
            } else {
                outUnsigned = static_cast<std::uint64_t>(value);
            }
            break;
        }
        default:
            ctx.TypeError(path, texts::kInteger, json);
            return false;
    }
    // Negative values are compared with min only; cast to unsigned they would turn huge and fail
    // against max. For limits -128 and 127, -5 passes and 200 fails. The unsigned branch skips
    // min, which is zero or below for the limits ReadValue passes.
    bool inRange = isSigned ? (outSigned >= min && (outSigned < 0 || static_cast<std::uint64_t>(outSigned) <= max))
                            : outUnsigned <= max;
    if (!inRange) {
        ctx.Error(path, texts::kOutOfRange);
        return false;
    }
    return true;
}

// True with an empty targetPath means "no target": null, "" and {"ref": null} all end there, and
// ReadValue then resets the field. An object without "ref", or with a "ref" or "component" of the
// wrong type, is a shape error.
bool ParseRef(const Json& json, std::string& targetPath, std::string& componentName) {
    targetPath.clear();
    componentName.clear();
    if (json.is_null()) return true;
    if (json.is_string()) {
        targetPath = json.get<std::string>();
        return true;
    }
    if (!json.is_object()) return false;
    auto ref = json.find(texts::kRefKey);
    if (ref == json.end()) return false;
    if (ref->is_null()) return true;
    if (!ref->is_string()) return false;
    targetPath = ref->get<std::string>();
    auto component = json.find(texts::kComponentKey);
    if (component != json.end()) {
        if (!component->is_string()) return false;
        componentName = component->get<std::string>();
    }
    return true;
}

// Components carry their type name beside the path, so reading back can pick them out among others
// on the same object. A component attached to no game object has no path and is written as null.
Json WriteRefTarget(const Object* target) {
    if (!target) return Json(nullptr);
    if (const auto* go = dynamic_cast<const GameObject*>(target)) {
        return Json{{texts::kRefKey, go->transform()->GetPath()}};
    }
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        if (!component->gameObject()) return Json(nullptr);
        return Json{{texts::kRefKey, component->gameObject()->transform()->GetPath()},
                    {texts::kComponentKey, component->TypeName()}};
    }
    return Json(nullptr);
}

// Without a component name the game object itself is tried before its components, in their stored
// order. With a name, isInstance also matches derived classes, but the name must be registered and
// the field must still accept the object.
Object* PickRefTarget(GameObject* target, std::string_view componentName, bool (*accepts)(Object*)) {
    if (!target || target->IsDestroyed()) return nullptr;
    if (componentName.empty()) {
        if (accepts(target)) return target;
        for (const auto& component : target->components()) {
            if (!component->IsDestroyed() && accepts(component.get())) return component.get();
        }
        return nullptr;
    }
    const ComponentType* type = ComponentRegistry::Find(componentName);
    if (!type) return nullptr;
    for (const auto& component : target->components()) {
        if (!component->IsDestroyed() && type->isInstance(*component) && accepts(component.get())) {
            return component.get();
        }
    }
    return nullptr;
}

// "/Root/Child/Leaf" and "Root/Child/Leaf" both split into root "Root" and rest "Child/Leaf". Root
// names need not be unique: if one root lacks the rest of the path, the search goes on with the
// next of that name.
GameObject* FindByScenePath(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (rootName.empty()) return nullptr;
    for (Scene* scene : SceneManager::AllScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() != rootName) continue;
            if (Transform* found = root->transform()->Find(rest)) return found->gameObject();
        }
    }
    return nullptr;
}

void ReadQuaternion(const Json& json, Quaternion& out, ReadContext& ctx, std::string_view path) {
    const std::string where(path);
    // Four elements or a "w" member select the quaternion form; anything else is read as Euler
    // degrees, so {"y": 90} changes only the yaw angle.
    const bool raw = (json.is_array() && json.size() == 4) || (json.is_object() && json.contains(texts::kW));
    if (!raw) {
        // Euler degrees; members left out keep their current angle.
        Vector3 euler = out.EulerAngles();
        ReadParts(json, ctx, where, 3, Part(texts::kX, euler.x), Part(texts::kY, euler.y), Part(texts::kZ, euler.z));
        out = Quaternion::Euler(euler);
        return;
    }
    Quaternion q = out;
    ReadParts(json, ctx, where, 4, Part(texts::kX, q.x), Part(texts::kY, q.y), Part(texts::kZ, q.z),
              Part(texts::kW, q.w));
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Written as !(length > 0) so that NaN is caught too. Returning here leaves out as it was.
    if (!(length > 0.f) || !std::isfinite(length)) {
        ctx.Error(path, kZeroQuaternion);
        return;
    }
    // Input need not be normalised: {0, 0, 0, 2} has length 2 and is stored as {0, 0, 0, 1}.
    out = {q.x / length, q.y / length, q.z / length, q.w / length};
}

const std::string& AssetPath(const Asset& asset) { return asset.path; }

}  // namespace reflect

bool ComponentRegistry::Register(ComponentType type) {
    Registry& registry = Types();
    auto it = registry.byName.find(type.name);
    if (it != registry.byName.end()) {
        // Registering the same class again is harmless: the first entry stays and the call
        // succeeds.
        if (it->second->type == type.type) return true;
        Log::Error(std::string(kDuplicateType) + type.name);
        return false;
    }
    // type is moved from here, so the name for the index has to come from the stored copy.
    registry.types.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType* stored = registry.types.back().get();
    registry.byName.emplace(stored->name, stored);
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& registry = Types();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::For(const Component& component) {
    const ComponentType* type = Find(component.TypeName());
    // A class derived from a registered one without its own ENGINE_COMPONENT inherits TypeName(),
    // so the name alone would find the base's entry. Comparing the dynamic type rejects that
    // match, which would miss the derived fields.
    return type && type->type == std::type_index(typeid(component)) ? type : nullptr;
}

std::string ComponentRegistry::ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below once the text is
    // copied. If it fails, the mangled name is returned instead.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace engine
