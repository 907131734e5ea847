#pragma once
// Shows the sprite of the current language (by language index) on the image of its object.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "foundation/locale/LocalizeBase.h"

class LocalizeSprite : public LocalizeBase {
    ENGINE_COMPONENT(LocalizeSprite, LocalizeBase)
public:
    std::int32_t TotalSprite = 0;                      // set on the scene, not read
    std::vector<std::shared_ptr<engine::Sprite>> key;  // one per language index
    ENGINE_FIELDS(TotalSprite, key)

    void Awake() override;
    // Sprite of the language index, sprite 0 when there are fewer; nothing without sprites.
    void applyLocalize() override;
    void doLocalize() override { applyLocalize(); }
    void TestLocalize(const std::shared_ptr<engine::Sprite>& sprite);
};
