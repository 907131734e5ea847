/*
 * Lays out one wheel sector, writes its prize text and flashes it when asked. Layout sets index
 * and data first, because the sector's colour and the text are derived from them. AwardEffect and
 * ResetColor share the background image as tween target, which lets a reset stop a running flash.
 */
#include "reward/extensions/newwheel/ZyNewWheelItem.h"

#include <cmath>
#include <cstdio>

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "reward/core/NetUtils.h"

ENGINE_REGISTER_COMPONENT(ZyNewWheelItem)

namespace {
constexpr float kEffectIn = 0.3f;
constexpr float kEffectBack = 0.7f;
}  // namespace

std::string ZyNewWheelItem::AwardText(double rate) {
    // Invariant: the value is formatted by hand, never through the locale.
    const long long hundredths = std::llround(rate * 100.0 * 100.0);
    const long long whole = hundredths / 100;
    long long part = std::llabs(hundredths % 100);
    // A whole part of 0 carries no sign, so -0.5 needs its minus added by hand.
    std::string number = (hundredths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (part != 0) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02lld", part);
        std::string fraction = digits;
        if (fraction.back() == '0') fraction.pop_back();
        number += "." + fraction;
    }
    return std::string(kAwardPrefix) + number + std::string(kAwardSuffix);
}

engine::Color ZyNewWheelItem::OwnColor() const { return NetUtils::HexToColor(index % 2 != 0 ? kYColor : kXColor); }

void ZyNewWheelItem::Layout(float angle, int at, const ZyNewWheelInfo& itemInfo) {
    index = at;
    data = itemInfo;
    if (bgImage) bgImage->fillAmount = angle / 360.f;
    // Turns the slice by half a span more than its start: with 60 degrees, sector 0 stands at 30
    // and sector 1 at 90.
    transform()->SetLocalEulerAngles({0, 0, (static_cast<float>(index) + 0.5f) * angle});
    if (containerTrans) containerTrans->SetLocalEulerAngles({0, 0, -angle / 2.f});
    if (angle < kFullSizeAngle && iconImage) {
        const float scale = angle / kFullSizeAngle;
        iconImage->transform()->SetLocalScale({scale, scale, 1});
        if (awardText) awardText->transform()->SetLocalScale(iconImage->transform()->localScale());
    }
    ResetColor();
    if (awardText) awardText->SetText(AwardText(data.rate));
    // Types count from 1; one outside the icon list leaves the sprite unchanged.
    if (iconImage && data.type >= 1 && static_cast<std::size_t>(data.type) <= icons.size())
        iconImage->sprite = icons[static_cast<std::size_t>(data.type - 1)];
}

void ZyNewWheelItem::ResetColor() {
    if (!bgImage) return;
    // Stopped first, or a running flash would overwrite the colour set next.
    engine::Tweens::Kill(bgImage.Get());
    bgImage->color = OwnColor();
}

void ZyNewWheelItem::AwardEffect() {
    if (!bgImage) return;
    const engine::Color reward = NetUtils::HexToColor(kRewardColor);
    bgImage->color = reward;
    engine::Sequence sequence = engine::Tweens::Sequence();
    // Starts and ends on the same colour, so it holds the highlight for 0.3 seconds. The last step
    // ends on the reward colour too, and the sector stays lit until ResetColor.
    sequence.Append(engine::ColorTo(bgImage.Get(), reward, kEffectIn));
    sequence.Append(engine::ColorTo(bgImage.Get(), OwnColor(), kEffectBack));
    sequence.Append(engine::ColorTo(bgImage.Get(), reward, kEffectIn));
    sequence.SetTarget(bgImage.Get());
}
