/*
 * A click hands SUPPORT_URL to the engine's opener; an empty address does nothing.
 */
#include "slot/presentation/social/SupportButton.h"

#include "engine/Application.h"

ENGINE_REGISTER_COMPONENT(Vantor::SupportButton)

namespace Vantor {

void SupportButton::Click() {
    if (!SUPPORT_URL.empty()) engine::Application::OpenURL(SUPPORT_URL);
}

}  // namespace Vantor
