/*
 * Turns numbers, prices and countdowns into display text, edits a small key-value record text, and
 * wraps common transform, animator and button calls. Fmt is the hub for numbers: it picks a branch
 * by selector and hands the value to NumberFormatter or, for cash, to the current CurrencySource,
 * which is looked up again on each call. The record functions leave their input alone and return a
 * new text, so the caller has to keep the result. The state held between calls is lastClickTime,
 * which the double-click handlers read and then overwrite.
 */
#include "foundation/text/CommonExtensions.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "foundation/audio/AuManager.h"
#include "foundation/locale/CurrencySource.h"
#include "foundation/text/NumberFormatter.h"

namespace {
constexpr std::int64_t kThousand = 1000;
constexpr std::int64_t kMillion = 1000000;
constexpr std::int64_t kBillion = 1000000000;
constexpr int kLastPaddedMinutesSeconds = 599;  // up to 9:59 the minutes get a leading pad
constexpr int kSecondsPerMinute = 60;
constexpr int kLetterOffset = 64;  // 'A' is 65
}  // namespace

// Drops the fraction toward zero: 12.9 gives 12 and -12.9 gives -12. NaN fails both range tests
// below, so it has to be caught before them.
std::int64_t CommonExtensions::Truncate(float value) {
    // Saturates instead of the undefined conversion of values outside the 64-bit range.
    if (std::isnan(value)) return 0;
    // As a float this literal rounds to 2^63, the first value that no longer fits; the next
    // smaller float is well inside the range, so >= catches no convertible value.
    if (value >= 9.2233720e18f) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2233720e18f) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string CommonExtensions::ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty search text is found at every position, so the loop below would never end without
    // this return.
    if (what.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        // The search goes on behind the inserted text, so a replacement that itself contains what
        // is not replaced again.
        at += with.size();
    }
    return text;
}

// The branch is chosen on the unrounded value, and each format needs its own trim text: 9.999 is
// still below 10, becomes "10.00" and so has to be trimmed with the two-decimal form. Only an
// all-zero fraction is trimmed, so 1.5 stays "1.50".
std::string CommonExtensions::Compact(float v) {
    if (v < 10.f) return ReplaceAll(NumberFormatter::Format(v, kShortFormatBelowTen), kShortTrimBelowTen, kStartText);
    return ReplaceAll(NumberFormatter::Format(v, kShortFormatFromTen), kShortTrimFromTen, kStartText);
}

// The selectors are compared before type is used as a format, because NumberFormatter would read a
// word such as "cash" as a custom pattern and write its letters out.
std::string CommonExtensions::Fmt(std::int64_t i, std::string_view type) {
    if (type == kFmtPlain || type == kFmtPlainAlt) return UFmt(i);
    if (type == kFmtC) return CFmt(i);
    // The value already counts percents: 15 gives "15%". The P format would multiply by 100 first.
    if (type == kFmtPercent) return UFmt(i) + std::string(kPercentSuffix);
    if (type == kFmtCash) return CurrencyFmt(i);
    if (!type.empty()) return NumberFormatter::Format(i, type);
    return UFmt(i);
}

// Selectors for whole numbers cut the fraction and reuse the integer overload, so 1234.9 with
// kFmtC gives "1,234".
std::string CommonExtensions::Fmt(float i, std::string_view type) {
    if (type == kFmtPlain || type == kFmtC || type == kFmtPlainAlt) return Fmt(Truncate(i), type);
    if (type == kFmtPercent) {
        // Two decimals are used at any size, so 12.5 gives "12.50%"; Compact would fall back to
        // one decimal from 10 up.
        return ReplaceAll(NumberFormatter::Format(i, kShortFormatBelowTen), kShortTrimBelowTen, kStartText) +
               std::string(kPercentSuffix);
    }
    if (type == kFmtCash) return CurrencyFmt(Truncate(i));
    return NumberFormatter::Format(i, type);
}

std::string CommonExtensions::CFmt(std::int64_t i) { return NumberFormatter::Composite(kCFormat, i); }

std::string CommonExtensions::UFmt(std::int64_t i) { return NumberFormatter::Format(i); }

std::string CommonExtensions::UUFmt(std::int64_t i) {
    if (i >= kBillion)
        return Compact(static_cast<float>(i) / static_cast<float>(kBillion)) + std::string(kBillionsSuffix);
    if (i >= kMillion)
        return Compact(static_cast<float>(i) / static_cast<float>(kMillion)) + std::string(kMillionsSuffix);
    if (i >= kThousand)
        return Compact(static_cast<float>(i) / static_cast<float>(kThousand)) + std::string(kThousandsSuffix);
    return UFmt(i);
}

// The source converts the amount and also supplies the symbol and the number format. Without a
// source the text is kPadText, so callers get a plain "0" with no symbol.
std::string CommonExtensions::CurrencyFmt(std::int64_t i) {
    const CurrencySource* sdk = CurrencySource::Current();
    if (!sdk) return std::string(kPadText);
    return sdk->GetCurrencySymbol() + NumberFormatter::Format(sdk->GetCurrency(i), sdk->GetCurrencyFmt());
}

float CommonExtensions::Currency(std::int64_t i) {
    const CurrencySource* sdk = CurrencySource::Current();
    return sdk ? sdk->GetCurrency(i) : 0.f;
}

// shortest leaves the count undivided and pads it below 10. The other form splits it into minutes
// and seconds: 75 gives "01:15" and 600 gives "10:00".
std::string CommonExtensions::CDFmt(int i, bool shortest) {
    if (shortest) return std::string(kStartText) + (i <= 9 ? std::string(kPadText) : std::string()) + UFmt(i);
    const int m = i / kSecondsPerMinute;
    const int s = i % kSecondsPerMinute;
    std::string out = i <= kLastPaddedMinutesSeconds ? std::string(kPadText) + UFmt(m) : UFmt(m);
    out += kTimeSeparator;
    if (s <= 9) out += kPadText;
    return out + UFmt(s);
}

// Pads to three digits: 7 gives "007", 42 gives "042", and longer numbers are left whole.
std::string CommonExtensions::padding(int i, int /*num*/) {
    if (i <= 9) return std::string(kDoublePadText) + UFmt(i);
    if (i <= 99) return std::string(kPadText) + UFmt(i);
    return UFmt(i);
}

// Everything is lowercased first, so capitals come only from the letter after an underscore:
// "FOO_BAR" gives "fooBar" and "_foo" gives "Foo".
std::string CommonExtensions::Camelize(std::string_view s1) {
    std::string lower(s1);
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which bytes above 127 can be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string out;
    std::size_t i = 0;
    // The loop looks one character ahead, so the last one is left to the line after it. A trailing
    // underscore has no letter to raise and is kept.
    while (i + 1 < lower.size()) {
        if (lower[i] == '_') {
            out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(lower[i + 1]))));
            i += 2;
        } else {
            out.push_back(lower[i]);
            ++i;
        }
    }
    if (i < lower.size()) out.push_back(lower[i]);
    return out;
}

std::string CommonExtensions::Capitalize(std::string_view s1) {
    std::string out(s1);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string CommonExtensions::Lowerize(std::string_view s1) {
    std::string out(s1);
    if (!out.empty()) out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

// Only the first byte counts and case is not folded: "A" gives 1, "Z" gives 26, "a" gives 33.
int CommonExtensions::A2One(std::string_view str) {
    return str.empty() ? 0 : static_cast<unsigned char>(str[0]) - kLetterOffset;
}

std::string CommonExtensions::One2A(int i) { return std::string(1, static_cast<char>(i + kLetterOffset)); }

// Replaces the value of key, or appends a new entry when there is none: setting a to 9 in
// ";a=1;b=2" gives ";a=9;b=2". The opening ';' is part of the search text, so key "b" does not
// match inside ";ab=1". A value must not hold ';', since reading stops there.
std::string CommonExtensions::AddValText(std::string_view str, const std::string& key, const std::string& val) {
    const std::string head = std::string(kRecordOpening) + key + std::string(kKeySeparator);
    const std::size_t at = str.find(head);
    if (at == std::string_view::npos) return std::string(str) + head + val;
    std::string out(str.substr(0, at));
    out += head;
    out += val;
    // Starting at at + 1 steps over the entry's own opening ';'; from at itself the old entry
    // would be found again and kept.
    const std::size_t rest = str.find(kValueEnd, at + 1);
    if (rest != std::string_view::npos) out += str.substr(rest);
    return out;
}

// nullopt means the key is absent, while an entry such as ";a=" gives an empty text. The last
// entry has no closing ';' and runs to the end.
std::optional<std::string> CommonExtensions::GetValText(std::string_view str, const std::string& key) {
    const std::string head = std::string(kRecordOpening) + key + std::string(kKeySeparator);
    const std::size_t at = str.find(head);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + head.size();
    const std::size_t end = str.find(kValueEnd, start);
    return std::string(str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// Reads the whole vector, changes one component and writes it back, so the other two keep their
// current values. The setters below follow the same pattern on position, local position or local
// scale.
void CommonExtensions::SetX(engine::Transform* t, float x) {
    engine::Vector3 p = t->position();
    p.x = x;
    t->SetPosition(p);
}
void CommonExtensions::SetY(engine::Transform* t, float y) {
    engine::Vector3 p = t->position();
    p.y = y;
    t->SetPosition(p);
}
void CommonExtensions::SetZ(engine::Transform* t, float z) {
    engine::Vector3 p = t->position();
    p.z = z;
    t->SetPosition(p);
}
void CommonExtensions::SetLocalX(engine::Transform* t, float x) {
    engine::Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
}
void CommonExtensions::SetLocalY(engine::Transform* t, float y) {
    engine::Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}
void CommonExtensions::SetLocalZ(engine::Transform* t, float z) {
    engine::Vector3 p = t->localPosition();
    p.z = z;
    t->SetLocalPosition(p);
}
void CommonExtensions::MoveLocalX(engine::Transform* t, float delta) { MoveLocalXYZ(t, delta, 0.f, 0.f); }
void CommonExtensions::MoveLocalY(engine::Transform* t, float delta) { MoveLocalXYZ(t, 0.f, delta, 0.f); }
void CommonExtensions::MoveLocalZ(engine::Transform* t, float delta) { MoveLocalXYZ(t, 0.f, 0.f, delta); }
void CommonExtensions::MoveLocalXYZ(engine::Transform* t, float deltaX, float deltaY, float deltaZ) {
    t->SetLocalPosition(t->localPosition() + engine::Vector3{deltaX, deltaY, deltaZ});
}
void CommonExtensions::SetLocalScaleX(engine::Transform* t, float x) {
    engine::Vector3 s = t->localScale();
    s.x = x;
    t->SetLocalScale(s);
}
void CommonExtensions::SetLocalScaleY(engine::Transform* t, float y) {
    engine::Vector3 s = t->localScale();
    s.y = y;
    t->SetLocalScale(s);
}
void CommonExtensions::SetLocalScaleZ(engine::Transform* t, float z) {
    engine::Vector3 s = t->localScale();
    s.z = z;
    t->SetLocalScale(s);
}

void CommonExtensions::SetPosition2D(engine::Transform* t, engine::Vector2 target) {
    t->SetPosition({target.x, target.y, t->position().z});
}

// atan2 measures from the +x axis, and taking off 90 degrees measures from +y instead. With angle
// 0, a target straight above gives 90 - 90 = 0 and one to the right gives -90.
float CommonExtensions::GetLookAt2D(const engine::Transform* t, engine::Vector2 target, float angle) {
    const engine::Vector3 p = t->position();
    return std::atan2(target.y - p.y, target.x - p.x) * kRadToDeg + angle - kLookAtOffsetDegrees;
}

// Replaces the whole rotation, so any tilt about x or y is lost.
void CommonExtensions::LookAt2D(engine::Transform* t, engine::Vector2 target, float angle) {
    t->SetRotation(engine::Quaternion::Euler(0.f, 0.f, GetLookAt2D(t, target, angle)));
}

void CommonExtensions::LookAt2D(engine::Transform* t, const engine::Transform* target, float angle) {
    LookAt2D(t, engine::Vector2(target->position()), angle);
}

void CommonExtensions::SetActive(engine::Transform* trans, bool isShow) {
    if (trans && trans->gameObject()) trans->gameObject()->SetActive(isShow);
}

// anim is used unchecked and must exist.
void CommonExtensions::SetEnable(engine::Animator* anim, bool isEnable) {
    if (isEnable) {
        anim->SetEnabled(true);
        return;
    }
    anim->Rebind();
    anim->Update(0.f);
    anim->SetEnabled(false);
}

// color is assigned as a plain member, so the graphic is marked dirty explicitly afterwards.
void CommonExtensions::SetColorAlpha(engine::Graphic* graphic, float a) {
    engine::Color c = graphic->color;
    c.a = a;
    graphic->color = c;
    graphic->SetVerticesDirty();
}

void CommonExtensions::SetText(engine::Transform* trans, std::string_view str) {
    if (!trans) return;
    if (auto* text = trans->GetComponent<engine::Text>()) text->SetText(std::string(str));
}

void CommonExtensions::SetText(engine::GameObject* obj, std::string_view str) {
    if (obj) SetText(obj->transform(), str);
}

// A null trans, a child that is not found and a child without a button all end in the same
// warning. Binding twice adds two listeners, so both actions run on a click.
void CommonExtensions::OnClick(engine::Transform* trans, std::function<void()> act, std::string_view name,
                               bool noSound) {
    engine::Transform* target = trans;
    if (target && !name.empty()) target = target->Find(name);
    engine::Button* button = target ? target->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Warning(std::string(kMissingButtonBefore) + std::string(name) + std::string(kMissingButtonAfter));
        return;
    }
    button->onClick.AddListener([act = std::move(act), noSound]() {
        if (!noSound) AuManager::PlaySoundTap();
        if (act) act();
    });
}

// A missing object is skipped silently here, whereas the transform overload would log a warning.
void CommonExtensions::OnClick(engine::GameObject* obj, std::function<void()> act, std::string_view name) {
    if (obj && obj->transform()) OnClick(obj->transform(), std::move(act), name, false);
}

void CommonExtensions::OnDoubleClick(engine::Transform* trans, std::function<void()> act, std::string_view name) {
    // The binding is made with noSound set, so a single click stays silent and the handler plays
    // the tap itself once the second click counts.
    OnClick(
        trans,
        [act = std::move(act)]() {
            const float t = static_cast<float>(engine::Time::time());
            // Dividing by the time scale turns a gap in game time into real seconds: at scale 2, a
            // gap of 0.6 is 0.3 real seconds and counts as a double click.
            if ((t - lastClickTime) / engine::Time::timeScale() < kDoubleClickSeconds) {
                AuManager::PlaySoundTap();
                if (act) act();
            }
            // Stored after a firing click too, so a third quick click runs act again.
            lastClickTime = t;
        },
        name, true);
}

void CommonExtensions::OnDoubleClick(engine::GameObject* obj, std::function<void()> act, std::string_view name) {
    if (obj) OnDoubleClick(obj->transform(), std::move(act), name);
}

float CommonExtensions::Delta(float number, float delta) { return number + engine::Random::Range(-delta, delta); }

// percent is a fraction of number: 200 with 0.1 gives a spread of 20 and a result between 180 and
// 220.
float CommonExtensions::DeltaPercent(float number, float percent) {
    const float spread = number * percent;
    return number + engine::Random::Range(-spread, spread);
}

// A zero or negative count runs nothing. Otherwise action must hold a callable, since calling an
// empty std::function throws.
void CommonExtensions::Times(int count, const std::function<void()>& action) {
    for (int i = 0; i < count; ++i) action();
}
