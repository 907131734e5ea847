#pragma once
// JSON for top-level arrays, which the engine's JSON copy cannot write alone: the array travels
// inside a wrapper record {"Items": [...]}.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/JsonUtility.h"
#include "engine/Reflect.h"

class JsonArrayHelper {
public:
    static constexpr const char* kItemsKey = "Items";
    static constexpr std::string_view kWrapperOpening = "{\"Items\":";
    static constexpr std::string_view kWrapperClosing = "}";

    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        ENGINE_FIELDS(Items)
    };

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        Wrapper<T> wrapper{array};
        return engine::JsonUtility::ToJson(wrapper, prettyPrint);
    }
    // The wrapped array; nothing when the text is not JSON or holds no wrapper key.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        std::optional<nlohmann::json> parsed = engine::ParseJson(json);
        if (!parsed || !parsed->is_object() || !parsed->contains(kItemsKey)) return std::nullopt;
        Wrapper<T> wrapper;
        engine::JsonUtility::FromJsonOverwrite(json, wrapper);
        return std::move(wrapper.Items);
    }
    // Wraps a bare JSON array text so FromJson can read it.
    static std::string FixArrayJson(std::string_view value) {
        return std::string(kWrapperOpening) + std::string(value) + std::string(kWrapperClosing);
    }
};
