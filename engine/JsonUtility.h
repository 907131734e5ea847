#pragma once
// The engine's JSON copy of records and components: the fields declared with ENGINE_FIELDS, by
// name. Assets are written as their resource path, object references as {"ref": scene path,
// "component": type} or null (see Reflect.h). Reading never throws.
#include <string>
#include <string_view>

#include "engine/Reflect.h"

namespace engine {

class JsonUtility {
public:
    // Where messages of FromJsonOverwrite point.
    static constexpr const char* kWhere = "JsonUtility";

    template <class T>
    static std::string ToJson(const T& record, bool prettyPrint = false) {
        static_assert(reflect::HasFields<T>, "ToJson needs a type with ENGINE_FIELDS");
        return Dump(reflect::WriteFields(record), prettyPrint);
    }

    // Reads json over record: members present replace fields, missing members keep their value.
    // Malformed JSON, a non-object, or a member of the wrong type (reported on the log with its
    // name; that field keeps its value) make it return false.
    template <class T>
    static bool FromJsonOverwrite(std::string_view json, T& record) {
        static_assert(reflect::HasFields<T>, "FromJsonOverwrite needs a type with ENGINE_FIELDS");
        reflect::ReadContext ctx(kWhere);
        std::optional<reflect::Json> parsed = Parse(json, ctx);
        if (!parsed) return false;
        reflect::ReadFields(record, *parsed, ctx, std::string{});
        return ctx.ok();
    }

private:
    static std::string Dump(const reflect::Json& json, bool prettyPrint);
    static std::optional<reflect::Json> Parse(std::string_view json, reflect::ReadContext& ctx);
};

}  // namespace engine
