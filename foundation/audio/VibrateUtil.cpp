/*
 * Asks AuManager for the switch first, so with vibration off neither the platform nor the haptics
 * are touched; outside Apple players duration is passed on unchanged.
 */
#include "foundation/audio/VibrateUtil.h"

#include "engine/audio/Haptics.h"
#include "engine/input/Device.h"
#include "foundation/audio/AuManager.h"

void VibrateUtil::Vibrate(int duration) {
    if (!AuManager::IsVibrate()) return;
    const engine::RuntimePlatform platform = engine::Device::platform();
    if (platform == engine::RuntimePlatform::IPhonePlayer || platform == engine::RuntimePlatform::OSXPlayer) {
        engine::Haptics::DefaultVibrate();
    } else {
        engine::Haptics::Vibrate(duration);
    }
}
