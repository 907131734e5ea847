#pragma once
// Draws the particles of the ParticleSystem on the same object (material, sorting layer and order
// as every renderer).
#include "engine/world/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
    ENGINE_COMPONENT(ParticleSystemRenderer, Renderer)
public:
    ENGINE_FIELDS()

    // Box around the live particles (each as a cube of its start size); a point at the object
    // when there are none.
    Bounds bounds() const override;
};

}  // namespace engine
