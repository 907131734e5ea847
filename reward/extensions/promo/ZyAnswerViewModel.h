#pragma once
// The FAQ answer page's model: no request; opens at once while the points mall is on.
#include "reward/extensions/core/ZySDKExtends.h"

class ZyAnswerViewModel : public ZySDKExtends::ViewModel<ZyAnswerViewModel> {
public:
    void Show(Listener caller) override;
    void ReqStar(Action, Action) override {}
};
