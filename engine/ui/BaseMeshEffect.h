#pragma once
// Mesh modifiers: components next to a graphic that rewrite its vertex stream.
#include <vector>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Graphic;

// Base of mesh modifiers. Every enabled modifier on the graphic's object gets the stream in
// component order each time the graphic's mesh is built.
class BaseMeshEffect : public Behaviour {
    ENGINE_COMPONENT(BaseMeshEffect, Behaviour)
public:
    // Reads and rewrites the vertex list (six vertices per quad, any count).
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
    // The graphic on the same object, or null.
    Graphic* graphic() const;

    // Asks the graphic to rebuild its mesh (modifiers call it when their settings change).
    void SetGraphicVerticesDirty();
    void OnEnable() override { SetGraphicVerticesDirty(); }
    void OnDisable() override { SetGraphicVerticesDirty(); }
};

}  // namespace engine
