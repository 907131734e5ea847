#pragma once
// One symbol of a machine: its picture, the blurred picture shown while a tile moves fast, whether
// a wild may stand in for it, and its own win animation templates. A symbol id is an index into
// the controller's icon array.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class WinSymbolBehavior;

class SlotIcon {
public:
    static constexpr std::string_view kNoSprite = "no sprite";

    SlotIcon() = default;
    SlotIcon(std::shared_ptr<engine::Sprite> iconSprite,
             std::vector<engine::Ref<WinSymbolBehavior>> privateWinBehaviors, bool useWildSubstitute)
        : iconSprite(std::move(iconSprite)),
          useWildSubstitute(useWildSubstitute),
          privateWinBehaviors(std::move(privateWinBehaviors)) {}

    // The first own template whose tag contains tag; null when there is none.
    WinSymbolBehavior* GetWinTemplate(std::string_view tag) const;
    // The sprite's name, or kNoSprite.
    std::string ToString() const;

    std::shared_ptr<engine::Sprite> iconSprite;
    bool useWildSubstitute = true;
    std::shared_ptr<engine::Sprite> iconBlur;  // optional

private:
    std::vector<engine::Ref<WinSymbolBehavior>> privateWinBehaviors;

public:
    ENGINE_FIELDS(iconSprite, useWildSubstitute, iconBlur, privateWinBehaviors)
};
