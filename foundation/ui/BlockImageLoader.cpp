/*
 * Turns the block type into a sprite path, loads that sprite and puts it on the image beside this
 * component.
 */
#include "foundation/ui/BlockImageLoader.h"

#include "engine/Assets.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "foundation/util/GameLog.h"

ENGINE_REGISTER_COMPONENT(BlockImageLoader)

namespace {
// Indexed by the value of Block_Type, so the order must match the enum.
constexpr std::string_view kTypeNames[] = {"green", "blue", "orange", "red", "purple", "yellow"};
}  // namespace

std::string BlockImageLoader::SpritePath(Block_Type type) {
    const auto index = static_cast<std::size_t>(type);
    // A value outside the table falls back to the first name: 2 gives orange, 6 gives green.
    const std::string_view name = index < std::size(kTypeNames) ? kTypeNames[index] : kTypeNames[0];
    return std::string(kSpritePrefix) + std::string(name) + std::string(kSpriteSuffix);
}

void BlockImageLoader::loadImage() {
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        GameLog::LogWarning(kNoImage, gameObject()->name());
        return;
    }
    if (auto sprite = engine::Resources::Load<engine::Sprite>(SpritePath(blockType))) image->sprite = sprite;
}
