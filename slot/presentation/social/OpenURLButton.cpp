/*
 * Opens the address set in the scene, if there is one.
 */
#include "slot/presentation/social/OpenURLButton.h"

#include "engine/Application.h"

ENGINE_REGISTER_COMPONENT(OpenURLButton)

void OpenURLButton::Click() {
    if (!URL.empty()) engine::Application::OpenURL(URL);
}
