#pragma once
// The tree event's reward box: opened after each shake while the event is on, with no request.
#include "reward/extensions/core/ZySDKExtends.h"

class ZyChristmasBoxModel : public ZySDKExtends::ViewModel<ZyChristmasBoxModel> {
public:
    ZyChristmasBoxModel() { sceneType = ExtendsSceneType::ChristmasReward; }

    void Show(Listener listener) override;
    // The box needs no request.
    void ReqStar(Action, Action) override {}
};
