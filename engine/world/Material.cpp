#include "engine/world/Material.h"

namespace engine {

std::shared_ptr<Material> Material::CopyOf(const Material& original) {
    auto copy = std::make_shared<Material>(original);
    copy->path.clear();
    return copy;
}

}  // namespace engine
