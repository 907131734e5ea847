#pragma once
#include "engine/input/Device.h"

class DeviceUtil {
public:
    // True only for handheld devices (desktops, consoles and unknown types are not).
    static bool IsMobileDevice() { return engine::Device::deviceType() == engine::DeviceType::Handheld; }
};
