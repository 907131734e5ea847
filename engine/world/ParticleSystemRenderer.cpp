/*
 * Builds the world box of the live particles from a copy of the list, converting each position out
 * of the simulation space, and uses the base renderer's bounds when there are none.
 */
#include "engine/world/ParticleSystemRenderer.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystemRenderer)

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = gameObject() ? GetComponent<ParticleSystem>() : nullptr;
    if (!system || system->particleCount() == 0) return Renderer::bounds();
    std::vector<Particle> particles;
    system->GetParticles(particles);
    Bounds out(system->WorldPosition(particles.front()), Vector3{});
    for (const Particle& p : particles) {
        // The size's magnitude is used, so a negative start size cannot turn the cube inside out.
        Bounds one(system->WorldPosition(p), Vector3::one() * std::fabs(p.startSize));
        out.Encapsulate(one);
    }
    return out;
}

}  // namespace engine
