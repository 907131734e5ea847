/*
 * Makes run-time material copies with the resource path cleared, and looks up named shader values,
 * reading a missing name as zero without adding an entry.
 */
#include "engine/world/Material.h"

namespace engine {

std::shared_ptr<Material> Material::CopyOf(const Material& original) {
    auto copy = std::make_shared<Material>(original);
    copy->path.clear();
    return copy;
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.f : it->second;
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors.find(name);
    return it == vectors.end() ? Vector4{} : it->second;
}

}  // namespace engine
