#pragma once
// JSON mapping for data classes on nlohmann-json. Reading never throws: a missing member keeps
// its default, a member of the wrong type keeps its default and is reported with its path
// ("data.amount", "items[2].id").
//
// A data class opts in with members (or free functions found by argument lookup):
//   void ReadJson(engine::JsonReader& r) { r.Read("name", name); r.Read("items", items); }
//   void WriteJson(engine::JsonWriter& w) const { w.Write("name", name); w.Write("items", items); }
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReader;
class JsonWriter;

template <class T>
concept JsonReadableMember = requires(T& value, JsonReader& reader) {
    value.ReadJson(reader);
};
template <class T>
concept JsonReadableFree = requires(T& value, JsonReader& reader) {
    ReadJson(reader, value);
};
template <class T>
concept JsonWritableMember = requires(const T& value, JsonWriter& writer) {
    value.WriteJson(writer);
};
template <class T>
concept JsonWritableFree = requires(const T& value, JsonWriter& writer) {
    WriteJson(writer, value);
};

// Parses text; on malformed text returns nothing and, when error is given, sets the parser's
// message. Never throws.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);
// Serialises; invalid UTF-8 in strings is replaced instead of throwing. indent -1: one line.
std::string DumpJson(const nlohmann::json& json, int indent = -1);

// Reads members of one JSON object into fields. The json must outlive the reader. Nested readers
// (for nested data classes) share the root's error list, so Ok and Errors cover the document.
class JsonReader {
public:
    explicit JsonReader(const nlohmann::json& json) : json_(json), errors_(&ownErrors_) {}
    JsonReader(nlohmann::json&&) = delete;  // would dangle
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Reads member name into out. Returns true when the member was present and read without error.
    // Missing: out is untouched, no error. Wrong type: out is untouched, the error is listed.
    // A container is stored with a bad element default-constructed in its place (an element that
    // is a data class keeps the members that did read), so indices stay as in the document.
    template <class T>
    bool Read(std::string_view name, T& out) {
        const nlohmann::json* member = Member(name);
        if (member == nullptr) return false;
        const std::size_t errorsBefore = errors_->size();
        Store(*member, out, MemberPath(name));
        return errors_->size() == errorsBefore;
    }

    // Reads the reader's whole json (an object, array or scalar at the root) into out.
    template <class T>
    bool ReadValue(T& out) {
        const std::size_t errorsBefore = errors_->size();
        Store(json_, out, path_);
        return errors_->size() == errorsBefore;
    }

    bool Has(std::string_view name) const;
    const nlohmann::json& Json() const { return json_; }

    bool Ok() const { return errors_->empty(); }
    // One line per error: "<path>: expected <type>, got <type>" and similar.
    const std::vector<std::string>& Errors() const { return *errors_; }
    // Adds a caller's own validation error for a member of this object.
    void AddError(std::string_view name, std::string_view message);

    static constexpr std::string_view kRootPath = "(root)";
    static constexpr std::string_view kExpectedObject = "object";
    static constexpr std::string_view kExpectedArray = "array";
    static constexpr std::string_view kExpectedBool = "boolean";
    static constexpr std::string_view kExpectedInteger = "integer";
    static constexpr std::string_view kExpectedNumber = "number";
    static constexpr std::string_view kExpectedString = "string";
    static constexpr std::string_view kOutOfRange = "number out of range";

private:
    JsonReader(const nlohmann::json& json, std::string path, std::vector<std::string>* errors)
        : json_(json), path_(std::move(path)), errors_(errors) {}

    const nlohmann::json* Member(std::string_view name);
    std::string MemberPath(std::string_view name) const;
    // Both list an error and return false, for "return TypeError(...)".
    bool TypeError(const nlohmann::json& json, const std::string& path, std::string_view expected);
    bool RangeError(const std::string& path);

    // Whole-number reading: integers and floats with no fractional part, range-checked.
    bool ReadWhole(const nlohmann::json& json, const std::string& path, std::int64_t& out);
    bool ReadWholeUnsigned(const nlohmann::json& json, const std::string& path, std::uint64_t& out);

    // Stores json into out when its shape fits T; returns whether out was stored. Errors inside
    // (elements, nested members) are listed and leave those parts at their defaults.
    template <class T>
    bool Store(const nlohmann::json& json, T& out, const std::string& path);

    const nlohmann::json& json_;
    std::string path_;
    std::vector<std::string>* errors_;
    std::vector<std::string> ownErrors_;
    bool reportedNotObject_ = false;
};

template <class T>
struct IsJsonVector : std::false_type {};
template <class T, class A>
struct IsJsonVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsJsonMap : std::false_type {};
template <class T, class C, class A>
struct IsJsonMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsJsonOptional : std::false_type {};
template <class T>
struct IsJsonOptional<std::optional<T>> : std::true_type {};

template <class T>
bool JsonReader::Store(const nlohmann::json& json, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return TypeError(json, path, kExpectedBool);
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        std::int64_t whole = 0;
        if (!ReadWhole(json, path, whole)) return false;
        if (!std::in_range<T>(whole)) return RangeError(path);
        out = static_cast<T>(whole);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        std::uint64_t whole = 0;
        if (!ReadWholeUnsigned(json, path, whole)) return false;
        if (!std::in_range<T>(whole)) return RangeError(path);
        out = static_cast<T>(whole);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return TypeError(json, path, kExpectedNumber);
        const double value = json.get<double>();
        if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
            return RangeError(path);
        }
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return TypeError(json, path, kExpectedString);
        out = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsJsonOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value = out ? *out : typename T::value_type{};
        if (!Store(json, value, path)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsJsonVector<T>::value) {
        if (!json.is_array()) return TypeError(json, path, kExpectedArray);
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            Store(json[i], item, path + "[" + std::to_string(i) + "]");
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsJsonMap<T>::value) {
        if (!json.is_object()) return TypeError(json, path, kExpectedObject);
        T items;
        for (const auto& [key, value] : json.items()) {
            typename T::mapped_type item{};
            Store(value, item, path.empty() ? key : path + "." + key);
            items.emplace(key, std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (JsonReadableMember<T> || JsonReadableFree<T>) {
        if (!json.is_object()) return TypeError(json, path, kExpectedObject);
        JsonReader nested(json, path, errors_);
        if constexpr (JsonReadableMember<T>) {
            out.ReadJson(nested);
        } else {
            ReadJson(nested, out);
        }
        return true;
    } else {
        static_assert(sizeof(T) == 0, "JsonReader: type has no ReadJson");
    }
}

// Builds one JSON object from fields; the counterpart of JsonReader.
class JsonWriter {
public:
    JsonWriter() = default;

    template <class T>
    void Write(std::string_view name, const T& value) {
        json_[std::string(name)] = ToJson(value);
    }

    const nlohmann::json& Json() const { return json_; }
    nlohmann::json Take() { return std::move(json_); }
    std::string Dump(int indent = -1) const { return DumpJson(json_, indent); }

    // JSON of any supported value; an empty optional is null.
    template <class T>
    static nlohmann::json ToJson(const T& value);

private:
    nlohmann::json json_ = nlohmann::json::object();
};

template <class T>
nlohmann::json JsonWriter::ToJson(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return nlohmann::json(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return nlohmann::json(std::string(std::string_view(value)));
    } else if constexpr (IsJsonOptional<T>::value) {
        return value ? ToJson(*value) : nlohmann::json(nullptr);
    } else if constexpr (IsJsonVector<T>::value) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& item : value) array.push_back(ToJson(static_cast<const typename T::value_type&>(item)));
        return array;
    } else if constexpr (IsJsonMap<T>::value) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, item] : value) object[key] = ToJson(item);
        return object;
    } else if constexpr (JsonWritableMember<T> || JsonWritableFree<T>) {
        JsonWriter nested;
        if constexpr (JsonWritableMember<T>) {
            value.WriteJson(nested);
        } else {
            WriteJson(nested, value);
        }
        return nested.Take();
    } else {
        static_assert(sizeof(T) == 0, "JsonWriter: type has no WriteJson");
    }
}

}  // namespace engine
