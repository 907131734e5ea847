#pragma once
// Free operations the whole game calls: number, cash and countdown texts, small text conversions,
// transform and UI shortcuts, click bindings, and two tiny text encodings (a key-value record text
// ";key=value;key=value" and a marker set "|a||b|"). Numbers are written in the invariant culture
// (NumberFormatter); cash texts come from the registered currency source when one exists.
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "foundation/text/TextOf.h"

namespace engine {
class Animator;
class GameObject;
class Graphic;
class Transform;
}  // namespace engine

class CommonExtensions {
public:
    // Format selectors of Fmt; they differ from every numeric format the game passes.
    static constexpr std::string_view kFmtPlain = "int";
    static constexpr std::string_view kFmtPlainAlt = "long";
    static constexpr std::string_view kFmtC = "cfmt";
    static constexpr std::string_view kFmtPercent = "percent";
    static constexpr std::string_view kFmtCash = "cash";
    // CFmt: the integer with thousands separators.
    static constexpr std::string_view kCFormat = "{0:N0}";
    static constexpr std::string_view kPercentSuffix = "%";
    static constexpr std::string_view kThousandsSuffix = "K";
    static constexpr std::string_view kMillionsSuffix = "M";
    static constexpr std::string_view kBillionsSuffix = "B";
    // Compact decimal form: two decimals below 10, one from 10 up, whole values without them.
    static constexpr std::string_view kShortFormatBelowTen = "F2";
    static constexpr std::string_view kShortTrimBelowTen = ".00";
    static constexpr std::string_view kShortFormatFromTen = "F1";
    static constexpr std::string_view kShortTrimFromTen = ".0";
    static constexpr std::string_view kStartText = "";
    static constexpr std::string_view kPadText = "0";
    static constexpr std::string_view kDoublePadText = "00";
    static constexpr std::string_view kTimeSeparator = ":";
    static constexpr std::string_view kLogSeparator = " ";
    static constexpr std::string_view kNullValueText = "null";
    // Record text entries are kRecordOpening key kKeySeparator value; values end at the next ';'.
    static constexpr std::string_view kRecordOpening = ";";
    static constexpr std::string_view kKeySeparator = "=";
    static constexpr char kValueEnd = ';';
    static constexpr std::string_view kSetMarker = "|";
    static constexpr std::string_view kMissingButtonBefore = "OnClick: no button at '";
    static constexpr std::string_view kMissingButtonAfter = "'";
    // Real seconds within which a second click counts as a double click.
    static constexpr float kDoubleClickSeconds = 0.4f;
    static constexpr float kRadToDeg = 57.29578f;
    static constexpr float kLookAtOffsetDegrees = 90.f;

    // Game time (seconds) of the last click of any double-click binding; shared by all of them.
    static inline float lastClickTime = 0.f;

    // Number and money texts.
    static std::string Fmt(std::int64_t i, std::string_view type);
    static std::string Fmt(int i, std::string_view type) { return Fmt(static_cast<std::int64_t>(i), type); }
    static std::string Fmt(float i, std::string_view type);
    static std::string CFmt(std::int64_t i);
    static std::string UFmt(std::int64_t i);
    static std::string VFmt(std::int64_t i) { return UFmt(i); }
    static std::string UUFmt(std::int64_t i);
    static std::string CurrencyFmt(std::int64_t i);
    static float Currency(std::int64_t i);
    static std::string CDFmt(int i, bool shortest);
    // num is not used.
    static std::string padding(int i, int num);  // NOLINT: the name the game calls

    // Texts and letters. Empty texts come back empty (A2One gives 0).
    static std::string Camelize(std::string_view s1);
    static std::string Capitalize(std::string_view s1);
    static std::string Lowerize(std::string_view s1);
    static int A2One(std::string_view str);
    static std::string One2A(int i);
    template <class T>
    static std::string Join(const std::vector<T>& arr, std::string_view sep) {
        std::string out;
        for (std::size_t i = 0; i < arr.size(); ++i) {
            if (i > 0) out += sep;
            out += TextOf(arr[i]);
        }
        return out;
    }

    // Key-value record text.
    template <class K, class T>
    static std::string AddVal(std::string_view str, const K& key, const T& val) {
        return AddValText(str, TextOf(key), TextOf(val));
    }
    template <class K>
    static std::optional<std::string> GetVal(std::string_view str, const K& key) {
        return GetValText(str, TextOf(key));
    }
    // Marker set.
    template <class T>
    static std::string SetVal(std::string_view str, const T& val) {
        return std::string(str) + std::string(kSetMarker) + TextOf(val) + std::string(kSetMarker);
    }
    template <class T>
    static bool HasVal(std::string_view str, const T& val) {
        return str.find(std::string(kSetMarker) + TextOf(val) + std::string(kSetMarker)) != std::string_view::npos;
    }

    // Transform shortcuts; the transform must exist.
    static void SetX(engine::Transform* t, float x);
    static void SetY(engine::Transform* t, float y);
    static void SetZ(engine::Transform* t, float z);
    static void SetLocalX(engine::Transform* t, float x);
    static void SetLocalY(engine::Transform* t, float y);
    static void SetLocalZ(engine::Transform* t, float z);
    static void MoveLocalX(engine::Transform* t, float delta);
    static void MoveLocalY(engine::Transform* t, float delta);
    static void MoveLocalZ(engine::Transform* t, float delta);
    static void MoveLocalXYZ(engine::Transform* t, float deltaX, float deltaY, float deltaZ);
    static void SetLocalScaleX(engine::Transform* t, float x);
    static void SetLocalScaleY(engine::Transform* t, float y);
    static void SetLocalScaleZ(engine::Transform* t, float z);
    static void SetPosition2D(engine::Transform* t, engine::Vector2 target);
    // World rotation about z toward target, plus angle degrees (0 points the object's up at it).
    static void LookAt2D(engine::Transform* t, engine::Vector2 target, float angle);
    static void LookAt2D(engine::Transform* t, const engine::Transform* target, float angle);
    static float GetLookAt2D(const engine::Transform* t, engine::Vector2 target, float angle);
    // Nothing when trans (or its object) is missing.
    static void SetActive(engine::Transform* trans, bool isShow);
    // false rebinds the animator, applies it at zero time and disables it: it rests in its default pose.
    static void SetEnable(engine::Animator* anim, bool isEnable);
    static void SetColorAlpha(engine::Graphic* graphic, float a);

    // UI shortcuts. SetText does nothing without the transform, object or text component.
    static void SetText(engine::Transform* trans, std::string_view str);
    static void SetText(engine::GameObject* obj, std::string_view str);
    // Adds act to the click event of the button at the child path name under trans (trans itself
    // when name is empty); each click plays the tap sound first unless noSound. Without a button
    // a warning is logged and nothing is bound.
    static void OnClick(engine::Transform* trans, std::function<void()> act, std::string_view name = {},
                        bool noSound = false);
    static void OnClick(engine::GameObject* obj, std::function<void()> act, std::string_view name = {});
    // Runs act (after the tap sound) on a click that follows the previous double-click binding
    // click within kDoubleClickSeconds of real time.
    static void OnDoubleClick(engine::Transform* trans, std::function<void()> act, std::string_view name = {});
    static void OnDoubleClick(engine::GameObject* obj, std::function<void()> act, std::string_view name = {});

    // Random, repetition, collections and logging.
    static float Delta(float number, float delta);
    static float DeltaPercent(float number, float percent);
    static void Times(int count, const std::function<void()>& action);
    // Fisher-Yates with a fresh generator, seeded with seed or from the wall clock.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<int> seed = std::nullopt) {
        std::mt19937 generator(seed ? static_cast<std::uint32_t>(*seed)
                                    : static_cast<std::uint32_t>(engine::Clock::Current().UtcNowMs()));
        std::size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            const std::size_t k = pick(generator);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    // The values in the map's order; nothing for an empty map.
    template <class Map>
    static std::optional<std::vector<typename Map::mapped_type>> ToArray(const Map& dictionary) {
        if (dictionary.empty()) return std::nullopt;
        std::vector<typename Map::mapped_type> values;
        values.reserve(dictionary.size());
        for (const auto& entry : dictionary) values.push_back(entry.second);
        return values;
    }
    // One information line: the values' texts joined by kLogSeparator (kNullValueText for a
    // missing value).
    template <class... Ts>
    static void Log2(const Ts&... values) {
        engine::Log::Info(JoinValues(values...));
    }
    template <class... Ts>
    static std::string JoinValues(const Ts&... values) {
        std::string out;
        bool first = true;
        auto add = [&](const auto& value) {
            if (!first) out += kLogSeparator;
            first = false;
            out += IsMissingValue(value) ? std::string(kNullValueText) : TextOf(value);
        };
        (add(values), ...);
        return out;
    }

private:
    static std::string AddValText(std::string_view str, const std::string& key, const std::string& val);
    static std::optional<std::string> GetValText(std::string_view str, const std::string& key);
    static std::string Compact(float v);
    static std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
    static std::int64_t Truncate(float value);
};
