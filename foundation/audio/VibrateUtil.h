#pragma once
// Device vibration under the player's vibration switch.
class VibrateUtil {
public:
    // duration in milliseconds; nothing when the switch is off. iOS and macOS players use the
    // platform's standard buzz, which has no duration.
    static void Vibrate(int duration);
    static void VibrateLong(int duration) { Vibrate(duration); }
};
