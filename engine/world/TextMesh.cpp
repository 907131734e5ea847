/*
 * Registers TextMesh as a component; its data is in the header.
 */
#include "engine/world/TextMesh.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextMesh)

}  // namespace engine
