/*
 * Activates the children whose name equals the country code and deactivates the others, falling
 * back to the first child.
 */
#include "foundation/locale/localizeCountryImg.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/locale/CurrencySource.h"
#include "foundation/util/GameLog.h"

ENGINE_REGISTER_COMPONENT(localizeCountryImg)

void localizeCountryImg::applyLocalize() {
    std::string code;
    if (const CurrencySource* sdk = CurrencySource::Current()) {
        code = sdk->GetCountryCode();
    } else {
        GameLog::LogWarning(kNoSdkManager);
    }
    engine::Transform* self = transform();
    bool matched = false;
    for (int i = 0; i < self->childCount(); ++i) {
        engine::GameObject* child = self->GetChild(i)->gameObject();
        // Names are compared exactly, case included. An empty code matches no child, not even an
        // unnamed one.
        const bool show = !code.empty() && child->name() == code;
        child->SetActive(show);
        matched = matched || show;
    }
    // The loop has just switched the first child off, so it must be switched on again here.
    if (!matched && self->childCount() > 0) self->GetChild(0)->gameObject()->SetActive(true);
}
