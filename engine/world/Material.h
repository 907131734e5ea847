#pragma once
// What a renderer draws with: a shader by name, a tint colour (default white), a main texture and
// named float and vector values the shader reads. Textures are sprite assets in this engine (a
// named image with a pixel size). Loaded from <path>.json by Resources, or made at run time.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Reflect.h"

namespace engine {

class Material : public Asset {
public:
    std::string shaderName;
    Color color = Color::white();
    std::shared_ptr<Sprite> mainTexture;

    // Shader values set at run time (not part of the document).
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;

    ENGINE_FIELDS(shaderName, color, mainTexture)

    void SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }
    // 0 when the material has no such value.
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { vectors.insert_or_assign(std::string(name), value); }
    // Zero when the material has no such value.
    Vector4 GetVector(std::string_view name) const;

    Material() = default;
    explicit Material(std::string shader) : shaderName(std::move(shader)) {}
    // A run-time copy: same settings, no resource path.
    static std::shared_ptr<Material> CopyOf(const Material& original);
};

}  // namespace engine
