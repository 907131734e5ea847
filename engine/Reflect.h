#pragma once
// Field reflection. A type lists its serialised fields once with ENGINE_FIELDS; from that list the
// engine reads the type from JSON (templates, scenes, JSON assets), writes it (JsonUtility) and
// copies it field by field (Instantiate). Components also name their type and base with
// ENGINE_COMPONENT and register a factory by type name with ENGINE_REGISTER_COMPONENT:
//
//   class Image : public engine::Behaviour {
//       ENGINE_COMPONENT(Image, engine::Behaviour)
//   public:
//       engine::Color color; float fillAmount = 1.f; engine::Ref<engine::Transform> target;
//       ENGINE_FIELDS(color, fillAmount, target)
//   };
//   ENGINE_REGISTER_COMPONENT(Image)   // once, in Image.cpp (it also defines Image::TypeName)
//
// A derived component's fields include those of its bases. Both macros leave the class in a
// public section. JSON member names are the field names.
//
// Field types: bool, integers, float, double, std::string, enums (their integer value, which is
// the enumerator index for enums without explicit values), Vector2/3/4, Quaternion (Euler degrees
// {x,y,z} or the quaternion {x,y,z,w}), Color, Color32, Rect (each as an object of its members or
// an array), std::vector, std::array, std::optional (null when empty), nested records,
// Ref<T> to objects or components, and shared_ptr<T> of assets (Sprite, AudioClip, TextAsset,
// Template or a JSON asset type deriving from Asset: a resource path string, null for none).
//
// Object references in JSON are null, "" (none), a path string, or {"ref": path, "component": type}.
// Inside a template the path is relative to the template's root ("." is the root itself); inside
// a scene it starts at a root object's name. Elsewhere (JsonUtility) it is the object's full scene
// path ("Root/Child"), written for live targets and null for none or destroyed targets.
//
// Where a type is registered (its .cpp) the targets of its Ref<T> fields must be complete types.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

// ---- Preprocessor loop over the field list (up to 256 fields).
#define ENGINE_REFLECT_PARENS ()
#define ENGINE_REFLECT_EXPAND(...) \
    ENGINE_REFLECT_EXPAND4(ENGINE_REFLECT_EXPAND4(ENGINE_REFLECT_EXPAND4(ENGINE_REFLECT_EXPAND4(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND4(...) \
    ENGINE_REFLECT_EXPAND3(ENGINE_REFLECT_EXPAND3(ENGINE_REFLECT_EXPAND3(ENGINE_REFLECT_EXPAND3(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND3(...) \
    ENGINE_REFLECT_EXPAND2(ENGINE_REFLECT_EXPAND2(ENGINE_REFLECT_EXPAND2(ENGINE_REFLECT_EXPAND2(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND2(...) \
    ENGINE_REFLECT_EXPAND1(ENGINE_REFLECT_EXPAND1(ENGINE_REFLECT_EXPAND1(ENGINE_REFLECT_EXPAND1(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND1(...) __VA_ARGS__
#define ENGINE_REFLECT_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_REFLECT_EXPAND(ENGINE_REFLECT_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_REFLECT_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_REFLECT_FOR_EACH_AGAIN ENGINE_REFLECT_PARENS(macro, __VA_ARGS__))
#define ENGINE_REFLECT_FOR_EACH_AGAIN() ENGINE_REFLECT_FOR_EACH_STEP
#define ENGINE_REFLECT_VISIT(field) engineVisitor(#field, field);
#define ENGINE_REFLECT_CONCAT_(a, b) a##b
#define ENGINE_REFLECT_CONCAT(a, b) ENGINE_REFLECT_CONCAT_(a, b)

// Declares the serialised fields of a component or record (base class fields come first).
#define ENGINE_FIELDS(...)                                         \
public:                                                            \
    template <class EngineVisitor>                                 \
    void EngineVisitFields(EngineVisitor&& engineVisitor) {        \
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);  \
        ENGINE_REFLECT_FOR_EACH(ENGINE_REFLECT_VISIT, __VA_ARGS__) \
    }                                                              \
    template <class EngineVisitor>                                 \
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {  \
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);  \
        ENGINE_REFLECT_FOR_EACH(ENGINE_REFLECT_VISIT, __VA_ARGS__) \
    }

// Names a component type and its base (whose fields it inherits); declares TypeName().
#define ENGINE_COMPONENT(Type, Base)                      \
public:                                                   \
    using EngineReflectSelf = Type;                       \
    using EngineReflectBase = Base;                       \
    static constexpr const char* kEngineTypeName = #Type; \
    const char* TypeName() const override;

// Registers a component type by name for templates and copies; use once, in the type's .cpp.
#define ENGINE_REGISTER_COMPONENT(Type)                                                        \
    const char* Type::TypeName() const { return Type::kEngineTypeName; }                       \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CONCAT(engineRegistered_, __COUNTER__) = \
        ::engine::ComponentRegistry::Add<Type>();

namespace engine {

class Asset;
class GameObject;
class Transform;

namespace reflect {

using Json = nlohmann::json;

namespace texts {
inline constexpr std::string_view kSeparator = ": ";
inline constexpr std::string_view kExpected = "expected ";
inline constexpr std::string_view kGot = ", got ";
inline constexpr std::string_view kBool = "boolean";
inline constexpr std::string_view kInteger = "integer";
inline constexpr std::string_view kNumber = "number";
inline constexpr std::string_view kString = "string";
inline constexpr std::string_view kArray = "array";
inline constexpr std::string_view kObject = "object";
inline constexpr std::string_view kVectorShape = "array or object of components";
inline constexpr std::string_view kRefShape = "null, a path or {\"ref\": path, \"component\": type}";
inline constexpr std::string_view kAssetShape = "resource path or null";
inline constexpr std::string_view kOutOfRange = "number out of range";
inline constexpr std::string_view kWrongCount = "wrong number of elements";
inline constexpr std::string_view kAssetNotFound = "asset not found: ";
inline constexpr std::string_view kUnknownMember = "unknown member";
inline constexpr std::string_view kRefNotFound = "reference target not found: ";
inline constexpr std::string_view kRefNoMatch = "reference target has no matching component: ";
inline constexpr const char* kRefKey = "ref";
inline constexpr const char* kComponentKey = "component";
inline constexpr std::string_view kRootRef = ".";
// Member names of the small value types.
inline constexpr const char* kX = "x";
inline constexpr const char* kY = "y";
inline constexpr const char* kZ = "z";
inline constexpr const char* kW = "w";
inline constexpr const char* kR = "r";
inline constexpr const char* kG = "g";
inline constexpr const char* kB = "b";
inline constexpr const char* kA = "a";
inline constexpr const char* kWidth = "width";
inline constexpr const char* kHeight = "height";
}  // namespace texts

// A reference read from JSON, waiting for its target to exist.
struct PendingRef {
    std::string memberPath;
    std::string targetPath;
    std::string componentName;           // empty: the first object or component the field accepts
    bool (*accepts)(Object*) = nullptr;  // the field's type test
    std::function<void(Object*)> assign;
};

// State of one read: where messages point, whether anything failed, how references resolve.
class ReadContext {
public:
    explicit ReadContext(std::string where = {}) : where_(std::move(where)) {}

    // Logs "<where>: <memberPath>: <message>" as an error and marks the read failed.
    void Error(std::string_view memberPath, std::string_view message);
    void TypeError(std::string_view memberPath, std::string_view expected, const Json& got);
    void Warning(std::string_view memberPath, std::string_view message);
    bool ok() const { return errors_ == 0; }
    std::size_t errorCount() const { return errors_; }

    // Templates and scenes queue references here and resolve them once the tree is built;
    // without a queue references resolve at once by full scene path.
    std::vector<PendingRef>* deferredRefs = nullptr;
    // Templates warn about members that match no field (usually a typo).
    bool reportUnknownMembers = false;

    void AddRef(PendingRef ref);
    // Points ref at the matching object or component of target (or reports why not).
    void ResolveRef(const PendingRef& ref, GameObject* target);

private:
    std::string where_;
    std::size_t errors_ = 0;
};

// Originals mapped to their copies, for references inside a copied subtree.
struct CopyContext {
    std::unordered_map<const Object*, Object*> remap;
};

// ---- Traits.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template <class>
inline constexpr bool kUnsupported = false;

struct NullVisitor {
    template <class F>
    void operator()(const char*, F&) const {}
};

// True for types that declared ENGINE_FIELDS (directly or through a base).
template <class T>
concept HasFields = requires(T& value) {
    value.EngineVisitFields(NullVisitor{});
};

template <class Self, class V>
void VisitBaseFields(Self& self, V& visitor) {
    using T = std::remove_const_t<Self>;
    if constexpr (requires {
                      typename T::EngineReflectSelf;
                      typename T::EngineReflectBase;
                  }) {
        if constexpr (std::is_same_v<typename T::EngineReflectSelf, T>) {
            using Base = typename T::EngineReflectBase;
            using BaseRef = std::conditional_t<std::is_const_v<Self>, const Base&, Base&>;
            if constexpr (HasFields<Base>) static_cast<BaseRef>(self).EngineVisitFields(visitor);
        }
    }
}

// ---- Non-template helpers (Reflect.cpp).
std::string MemberPath(std::string_view parent, std::string_view member);
std::string IndexPath(std::string_view parent, std::size_t index);
bool ReadInteger(const Json& json, std::int64_t min, std::uint64_t max, std::int64_t& outSigned,
                 std::uint64_t& outUnsigned, bool& isSigned, ReadContext& ctx, std::string_view path);
// Splits a reference value; false when it has none of the accepted shapes.
bool ParseRef(const Json& json, std::string& targetPath, std::string& componentName);
Json WriteRefTarget(const Object* target);
Object* PickRefTarget(GameObject* target, std::string_view componentName, bool (*accepts)(Object*));
// Scene-wide lookup by full path from a root, inactive objects included.
GameObject* FindByScenePath(std::string_view path);
void ReadQuaternion(const Json& json, Quaternion& out, ReadContext& ctx, std::string_view path);
const std::string& AssetPath(const Asset& asset);

// Defined in Resources.h (included at the end of this header).
template <class T>
std::shared_ptr<T> LoadFieldAsset(std::string_view path);

template <class T>
void ReadValue(const Json& json, T& out, ReadContext& ctx, const std::string& path);
template <class T>
Json WriteValue(const T& value);
template <class T>
void RemapValue(T& value, const CopyContext& ctx);

// Reads the present members of a JSON object into the fields of record; ignoredKeys are members
// the caller handles itself (such as a component's "type").
template <class T>
void ReadFields(T& record, const Json& json, ReadContext& ctx, const std::string& path,
                std::span<const std::string_view> ignoredKeys = {}) {
    if (!json.is_object()) {
        ctx.TypeError(path, texts::kObject, json);
        return;
    }
    std::vector<std::string_view> known;
    if constexpr (HasFields<T>) {
        record.EngineVisitFields([&](const char* name, auto& field) {
            known.emplace_back(name);
            auto it = json.find(name);
            if (it != json.end()) ReadValue(*it, field, ctx, MemberPath(path, name));
        });
    }
    if (!ctx.reportUnknownMembers) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        auto matches = [&key](std::string_view name) { return name == key; };
        if (std::ranges::any_of(known, matches) || std::ranges::any_of(ignoredKeys, matches)) continue;
        ctx.Warning(MemberPath(path, key), texts::kUnknownMember);
    }
}

template <class T>
Json WriteFields(const T& record) {
    Json out = Json::object();
    if constexpr (HasFields<T>) {
        record.EngineVisitFields([&](const char* name, const auto& field) { out[name] = WriteValue(field); });
    }
    return out;
}

// Copies the fields of from into to; references into the copied subtree are remapped.
template <class T>
void CopyFields(const T& from, T& to, const CopyContext& ctx) {
    if constexpr (HasFields<T>) {
        std::vector<const void*> sources;
        from.EngineVisitFields([&](const char*, const auto& field) { sources.push_back(&field); });
        std::size_t index = 0;
        // Same class, same field list: the n-th field of to has the type of the n-th source.
        to.EngineVisitFields([&](const char*, auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            field = *static_cast<const F*>(sources[index++]);
            RemapValue(field, ctx);
        });
    }
}

// Reads listed members of a small value type from an array or an object; present members only.
template <class... F>
void ReadParts(const Json& json, ReadContext& ctx, const std::string& path, std::size_t minCount,
               std::pair<const char*, F*>... parts) {
    constexpr std::size_t count = sizeof...(F);
    if (json.is_array()) {
        if (json.size() < minCount || json.size() > count) {
            ctx.Error(path, texts::kWrongCount);
            return;
        }
        std::size_t i = 0;
        auto readAt = [&](auto& part) {
            if (i < json.size()) ReadValue(json[i], *part.second, ctx, IndexPath(path, i));
            ++i;
        };
        (readAt(parts), ...);
    } else if (json.is_object()) {
        auto readNamed = [&](auto& part) {
            auto it = json.find(part.first);
            if (it != json.end()) ReadValue(*it, *part.second, ctx, MemberPath(path, part.first));
        };
        (readNamed(parts), ...);
    } else {
        ctx.TypeError(path, texts::kVectorShape, json);
    }
}

template <class T>
std::pair<const char*, T*> Part(const char* name, T& value) {
    return {name, &value};
}

template <class T>
Object* RefObject(const Ref<T>& ref) {
    T* target = ref.Get();
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<Object*>(target);
    } else {
        return dynamic_cast<Object*>(target);
    }
}

template <class T>
void ReadValue(const Json& json, T& out, ReadContext& ctx, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return ctx.TypeError(path, texts::kBool, json);
        out = json.get<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        std::int64_t s = 0;
        std::uint64_t u = 0;
        bool isSigned = false;
        constexpr auto kMin = static_cast<std::int64_t>(std::numeric_limits<I>::min());
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<I>::max());
        if (!ReadInteger(json, kMin, kMax, s, u, isSigned, ctx, path)) return;
        out = static_cast<T>(isSigned ? static_cast<I>(s) : static_cast<I>(u));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return ctx.TypeError(path, texts::kNumber, json);
        const double number = json.get<double>();
        if (number > static_cast<double>(std::numeric_limits<T>::max()) ||
            number < -static_cast<double>(std::numeric_limits<T>::max())) {
            return ctx.Error(path, texts::kOutOfRange);
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return ctx.TypeError(path, texts::kString, json);
        out = json.get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<T, Vector2>) {
        ReadParts(json, ctx, path, 2, Part(texts::kX, out.x), Part(texts::kY, out.y));
    } else if constexpr (std::is_same_v<T, Vector3>) {
        ReadParts(json, ctx, path, 2, Part(texts::kX, out.x), Part(texts::kY, out.y), Part(texts::kZ, out.z));
    } else if constexpr (std::is_same_v<T, Vector4>) {
        ReadParts(json, ctx, path, 4, Part(texts::kX, out.x), Part(texts::kY, out.y), Part(texts::kZ, out.z),
                  Part(texts::kW, out.w));
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        ReadQuaternion(json, out, ctx, path);
    } else if constexpr (std::is_same_v<T, Color>) {
        ReadParts(json, ctx, path, 3, Part(texts::kR, out.r), Part(texts::kG, out.g), Part(texts::kB, out.b),
                  Part(texts::kA, out.a));
    } else if constexpr (std::is_same_v<T, Color32>) {
        ReadParts(json, ctx, path, 3, Part(texts::kR, out.r), Part(texts::kG, out.g), Part(texts::kB, out.b),
                  Part(texts::kA, out.a));
    } else if constexpr (std::is_same_v<T, Rect>) {
        ReadParts(json, ctx, path, 4, Part(texts::kX, out.x), Part(texts::kY, out.y), Part(texts::kWidth, out.width),
                  Part(texts::kHeight, out.height));
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return ctx.TypeError(path, texts::kArray, json);
        // Read in place: pending references point at the elements.
        out.clear();
        out.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool bit = false;  // vector<bool> hands out proxies, not references
                ReadValue(json[i], bit, ctx, IndexPath(path, i));
                out[i] = bit;
            } else {
                ReadValue(json[i], out[i], ctx, IndexPath(path, i));
            }
        }
    } else if constexpr (IsStdArray<T>::value) {
        if (!json.is_array()) return ctx.TypeError(path, texts::kArray, json);
        if (json.size() != out.size()) return ctx.Error(path, texts::kWrongCount);
        for (std::size_t i = 0; i < out.size(); ++i) ReadValue(json[i], out[i], ctx, IndexPath(path, i));
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        if (!out) out.emplace();
        ReadValue(json, *out, ctx, path);
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        PendingRef ref;
        if (!ParseRef(json, ref.targetPath, ref.componentName)) return ctx.TypeError(path, texts::kRefShape, json);
        if (ref.targetPath.empty()) {
            out.Reset();
            return;
        }
        ref.memberPath = path;
        ref.accepts = [](Object* object) { return dynamic_cast<Target*>(object) != nullptr; };
        ref.assign = [&out](Object* object) { out.Reset(dynamic_cast<Target*>(object)); };
        ctx.AddRef(std::move(ref));
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename IsSharedPtr<T>::Element;
        static_assert(std::is_base_of_v<Asset, Element>, "shared_ptr fields hold assets");
        if (json.is_null() || (json.is_string() && json.get_ref<const std::string&>().empty())) {
            out.reset();
            return;
        }
        if (!json.is_string()) return ctx.TypeError(path, texts::kAssetShape, json);
        const std::string& assetPath = json.get_ref<const std::string&>();
        auto asset = LoadFieldAsset<Element>(assetPath);
        if (!asset) return ctx.Error(path, std::string(texts::kAssetNotFound) + assetPath);
        out = std::move(asset);
    } else if constexpr (HasFields<T>) {
        ReadFields(out, json, ctx, path);
    } else {
        static_assert(kUnsupported<T>, "field type not supported by ENGINE_FIELDS");
    }
}

template <class T>
Json WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return Json{{texts::kX, value.x}, {texts::kY, value.y}};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return Json{{texts::kX, value.x}, {texts::kY, value.y}, {texts::kZ, value.z}};
    } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
        return Json{{texts::kX, value.x}, {texts::kY, value.y}, {texts::kZ, value.z}, {texts::kW, value.w}};
    } else if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, Color32>) {
        return Json{{texts::kR, value.r}, {texts::kG, value.g}, {texts::kB, value.b}, {texts::kA, value.a}};
    } else if constexpr (std::is_same_v<T, Rect>) {
        return Json{
            {texts::kX, value.x}, {texts::kY, value.y}, {texts::kWidth, value.width}, {texts::kHeight, value.height}};
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        Json out = Json::array();
        for (const auto& item : value) out.push_back(WriteValue(static_cast<const typename T::value_type&>(item)));
        return out;
    } else if constexpr (IsOptional<T>::value) {
        return value ? WriteValue(*value) : Json(nullptr);
    } else if constexpr (IsRef<T>::value) {
        return WriteRefTarget(RefObject(value));
    } else if constexpr (IsSharedPtr<T>::value) {
        static_assert(std::is_base_of_v<Asset, typename IsSharedPtr<T>::Element>, "shared_ptr fields hold assets");
        if (!value) return Json(nullptr);
        return Json(AssetPath(*value));
    } else if constexpr (HasFields<T>) {
        return WriteFields(value);
    } else {
        static_assert(kUnsupported<T>, "field type not supported by ENGINE_FIELDS");
    }
}

template <class T>
void RemapValue(T& value, const CopyContext& ctx) {
    if constexpr (IsRef<T>::value) {
        Object* original = RefObject(value);
        if (!original) return;
        auto it = ctx.remap.find(original);
        if (it != ctx.remap.end()) value.Reset(dynamic_cast<typename IsRef<T>::Target*>(it->second));
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        if constexpr (!std::is_arithmetic_v<typename T::value_type>) {
            for (auto& item : value) RemapValue(item, ctx);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (value) RemapValue(*value, ctx);
    } else if constexpr (HasFields<T>) {
        value.EngineVisitFields([&](const char*, auto& field) { RemapValue(field, ctx); });
    }
}

}  // namespace reflect

// A registered component type: its factory and field access, found by type name.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    bool isTransform = false;
    std::unique_ptr<Component> (*create)() = nullptr;  // null result for abstract types
    void (*read)(Component&, const reflect::Json&, reflect::ReadContext&, const std::string& path,
                 std::span<const std::string_view> ignoredKeys) = nullptr;
    void (*copy)(const Component& from, Component& to, const reflect::CopyContext&) = nullptr;
    // The component's fields as JSON (its JSON copy).
    reflect::Json (*write)(const Component&) = nullptr;
    bool (*isInstance)(const Component&) = nullptr;
};

class ComponentRegistry {
public:
    template <class T>
    static bool Add();
    // False (with an error on the log) when the name is already taken by another type.
    static bool Register(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    // The registered type of this exact component; null when its class was not registered.
    static const ComponentType* For(const Component& component);
    // Readable C++ class name of a component, for messages.
    static std::string ClassName(const Component& component);
};

template <class T>
bool ComponentRegistry::Add() {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    static_assert(std::is_same_v<typename T::EngineReflectSelf, T>,
                  "declare ENGINE_COMPONENT(Type, Base) in the class");
    ComponentType type;
    type.name = T::kEngineTypeName;
    type.type = typeid(T);
    type.isTransform = std::is_base_of_v<Transform, T>;
    type.create = []() -> std::unique_ptr<Component> {
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            return nullptr;
        } else {
            return std::make_unique<T>();
        }
    };
    type.read = [](Component& component, const reflect::Json& json, reflect::ReadContext& ctx, const std::string& path,
                   std::span<const std::string_view> ignoredKeys) {
        reflect::ReadFields(static_cast<T&>(component), json, ctx, path, ignoredKeys);
    };
    type.copy = [](const Component& from, Component& to, const reflect::CopyContext& ctx) {
        reflect::CopyFields(static_cast<const T&>(from), static_cast<T&>(to), ctx);
    };
    type.write = [](const Component& component) { return reflect::WriteFields(static_cast<const T&>(component)); };
    type.isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    return Register(std::move(type));
}

}  // namespace engine

#include "engine/Resources.h"
