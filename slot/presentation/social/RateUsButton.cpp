/*
 * Opens the Android rating address, or nothing if it is empty.
 */
#include "slot/presentation/social/RateUsButton.h"

#include "engine/Application.h"

ENGINE_REGISTER_COMPONENT(RateUsButton)

void RateUsButton::Click() {
    if (!ANDROID_RATE_URL.empty()) engine::Application::OpenURL(ANDROID_RATE_URL);
}
