#include "reward/extensions/christmas/ZyChristmasBoxModel.h"

void ZyChristmasBoxModel::Show(Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::ChristmasReward) || ViewIsShow(sceneType)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    ShowView();
}
