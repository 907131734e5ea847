#include "slot/presentation/effects/TemplateInstantiator.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"

ENGINE_REGISTER_COMPONENT(TemplateInstantiator)

void TemplateInstantiator::InstantiateTemplate() {
    engine::GameObject* original = template_.Get();
    if (!original) return;
    // Templates are kept inactive; the copy is meant to be seen.
    if (engine::GameObject* copy = engine::Instantiate(original, transform())) copy->SetActive(true);
}
