#pragma once
// What a renderer draws with: a shader by name, a tint colour (default white) and a main texture.
// Textures are sprite assets in this engine (a named image with a pixel size). Loaded from
// <path>.json by Resources, or made at run time.
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Reflect.h"

namespace engine {

class Material : public Asset {
public:
    std::string shaderName;
    Color color = Color::white();
    std::shared_ptr<Sprite> mainTexture;

    ENGINE_FIELDS(shaderName, color, mainTexture)

    Material() = default;
    explicit Material(std::string shader) : shaderName(std::move(shader)) {}
    // A run-time copy: same settings, no resource path.
    static std::shared_ptr<Material> CopyOf(const Material& original);
};

}  // namespace engine
