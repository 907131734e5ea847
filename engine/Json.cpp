/*
 * Implements the non-template half of JSON reading: turning text into a document and back, finding
 * members and building the error lines. For integer fields, the Store template passes a value
 * through ReadWhole or ReadWholeUnsigned before narrowing it to the field's own type. A failed
 * read appends a line to the list behind errors_, which nested readers share with the root, and
 * returns false so that Store leaves the field alone.
 */
#include "engine/Json.h"

#include <exception>

namespace engine {
namespace {

constexpr std::string_view kSeparator = ": ";
constexpr std::string_view kExpectedPrefix = "expected ";
constexpr std::string_view kGotPrefix = ", got ";
constexpr std::string_view kFractional = "fractional number";
constexpr std::string_view kUnknownParseError = "unknown error while parsing JSON";

// 2^63 and 2^64: doubles below these convert to the 64-bit integers without overflow.
constexpr double kInt64Limit = 9223372036854775808.0;
constexpr double kUint64Limit = 18446744073709551616.0;

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    try {
        // A document that is just null still gives an engaged optional holding a JSON null; an
        // empty optional means the parse failed.
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
    } catch (...) {
        if (error != nullptr) *error = kUnknownParseError;
    }
    return std::nullopt;
}

std::string DumpJson(const nlohmann::json& json, int indent) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonReader::Has(std::string_view name) const { return json_.is_object() && json_.find(name) != json_.end(); }

const nlohmann::json* JsonReader::Member(std::string_view name) {
    if (!json_.is_object()) {
        // One error for the object, not one per member asked for.
        if (!reportedNotObject_) TypeError(json_, path_, kExpectedObject);
        reportedNotObject_ = true;
        return nullptr;
    }
    auto it = json_.find(name);
    // A member whose value is null is still found here, so Store sees it: an optional is reset,
    // while the other field types report a type error.
    return it == json_.end() ? nullptr : &*it;
}

std::string JsonReader::MemberPath(std::string_view name) const {
    if (path_.empty()) return std::string(name);
    std::string path = path_;
    path += '.';
    path += name;
    return path;
}

void JsonReader::AddError(std::string_view name, std::string_view message) {
    std::string line = MemberPath(name);
    line += kSeparator;
    line += message;
    errors_->push_back(std::move(line));
}

bool JsonReader::TypeError(const nlohmann::json& json, const std::string& path, std::string_view expected) {
    std::string line = path.empty() ? std::string(kRootPath) : path;
    line += kSeparator;
    line += kExpectedPrefix;
    line += expected;
    line += kGotPrefix;
    // The library's type name is "number" for integers and floats alike, so 2.5 read into an
    // integer would say "expected integer, got number"; this says "got fractional number" instead.
    line += json.is_number_float() && expected == kExpectedInteger ? kFractional : json.type_name();
    errors_->push_back(std::move(line));
    return false;
}

bool JsonReader::RangeError(const std::string& path) {
    std::string line = path.empty() ? std::string(kRootPath) : path;
    line += kSeparator;
    line += kOutOfRange;
    errors_->push_back(std::move(line));
    return false;
}

bool JsonReader::ReadWhole(const nlohmann::json& json, const std::string& path, std::int64_t& out) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, so both
    // kinds reach a signed field. An integer too large for 64 bits arrives as a float.
    switch (json.type()) {
        case nlohmann::json::value_t::number_integer:
            out = json.get<std::int64_t>();
            return true;
        case nlohmann::json::value_t::number_unsigned: {
            const auto value = json.get<std::uint64_t>();
            if (!std::in_range<std::int64_t>(value)) return RangeError(path);
            out = static_cast<std::int64_t>(value);
            return true;
        }
        case nlohmann::json::value_t::number_float: {
            const double value = json.get<double>();
            // trunc leaves infinity unchanged, so without the finite test infinity would count as
            // a whole number.
            if (!std::isfinite(value) || std::trunc(value) != value) return TypeError(json, path, kExpectedInteger);
            // The lower bound is inclusive because -2^63 fits std::int64_t, the upper one
            // exclusive because 2^63 does not. 3.0 passes and is stored as 3.
            if (value < -kInt64Limit || value >= kInt64Limit) return RangeError(path);
            out = static_cast<std::int64_t>(value);
            return true;
        }
        default:
            return TypeError(json, path, kExpectedInteger);
    }
}

bool JsonReader::ReadWholeUnsigned(const nlohmann::json& json, const std::string& path, std::uint64_t& out) {
    switch (json.type()) {
        case nlohmann::json::value_t::number_unsigned:
            out = json.get<std::uint64_t>();
            return true;
        case nlohmann::json::value_t::number_integer: {
            const auto value = json.get<std::int64_t>();
            // A document built in code can hold 5 as a signed integer, so the sign decides here,
            // not the storage type.
            if (value < 0) return RangeError(path);
            out = static_cast<std::uint64_t>(value);
            return true;
        }
        case nlohmann::json::value_t::number_float: {
            const double value = json.get<double>();
            if (!std::isfinite(value) || std::trunc(value) != value) return TypeError(json, path, kExpectedInteger);
            if (value < 0 || value >= kUint64Limit) return RangeError(path);
            out = static_cast<std::uint64_t>(value);
            return true;
        }
        default:
            return TypeError(json, path, kExpectedInteger);
    }
}

}  // namespace engine
