/*
 * Finds the graphic beside a mesh modifier and marks its vertices dirty, doing nothing without
 * one.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BaseMeshEffect)

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::SetGraphicVerticesDirty() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
