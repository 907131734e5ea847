/*
 * Registers the LayoutElement component; its methods are defined inline in the header.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutElement)

}  // namespace engine
