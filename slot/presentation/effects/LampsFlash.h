#pragma once
// Modes of the cabinet lamps, shared by the sprite lamps, the interface lamps and the fortune wheel.

enum class LampsFlash {
    Random = 0,        // random sparkles, at most five glows at once
    All = 1,           // all glows together, 1.2 s of every 1.5 s
    Sequence = 2,      // a running chase from the first glow to the last
    NoneEnabled = 3,   // all glows steadily on
    NoneDisabled = 4,  // all glows off
};
