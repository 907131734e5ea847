#pragma once
#include "slot/presentation/wheel/WheelController.h"

namespace VantorFW {

// Lands the wheel on a sector without spinning it.
class WheelControllerTestPeer {
public:
    static void Land(WheelController& wheel, int index) {
        wheel.currentIndex_ = index;
        wheel.ShowSpinResult();
    }
};

}  // namespace VantorFW
