#pragma once
// Makes copies of a template object as children of its own object, on request.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class TemplateInstantiator : public engine::Behaviour {
    ENGINE_COMPONENT(TemplateInstantiator, engine::Behaviour)
public:
    // Stored as "template" in scene documents (a keyword in code).
    engine::Ref<engine::GameObject> template_;

    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        engineVisitor("template", template_);
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        engineVisitor("template", template_);
    }

    // Nothing without a template.
    void InstantiateTemplate();
};
