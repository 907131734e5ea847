#pragma once
// Draws the mesh of the object's MeshFilter. Shadow and probe settings are kept for the drawing
// back end (all off for this 2D game's meshes unless a scene says otherwise).
#include "engine/world/Renderer.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class LightProbeUsage { Off, BlendProbes };
enum class ReflectionProbeUsage { Off, BlendProbes };

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer, Renderer)
public:
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::Off;
    bool receiveShadows = false;
    LightProbeUsage lightProbeUsage = LightProbeUsage::Off;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::Off;

    ENGINE_FIELDS(shadowCastingMode, receiveShadows, lightProbeUsage, reflectionProbeUsage)

    // The mesh's box in world units; a point at the object without a mesh.
    Bounds bounds() const override;
};

}  // namespace engine
