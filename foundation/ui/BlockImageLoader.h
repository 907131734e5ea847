#pragma once
// Shows the sprite of a block colour on the image of its object.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"

enum class Block_Type { Green = 0, Blue = 1, Orange = 2, Red = 3, Purple = 4, Yellow = 5 };

class BlockImageLoader : public engine::Behaviour {
    ENGINE_COMPONENT(BlockImageLoader, engine::Behaviour)
public:
    // Sprite path: prefix, the colour's name in lower case, suffix.
    static constexpr std::string_view kSpritePrefix = "sprites/blocks/block_";
    static constexpr std::string_view kSpriteSuffix = "";
    static constexpr std::string_view kNoImage = "BlockImageLoader: no image on ";

    Block_Type blockType = Block_Type::Green;  // set on the scene
    ENGINE_FIELDS(blockType)

    // Sets the image of this object to the colour's sprite (a missing sprite leaves it unchanged).
    void loadImage();

    static std::string SpritePath(Block_Type type);
};
