/*
 * Opens the answer page without a request, or calls OnFail when the mall is off or a page shows.
 */
#include "reward/extensions/promo/ZyAnswerViewModel.h"

#include <string>

void ZyAnswerViewModel::Show(Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::PointsMall) || ViewIsShow(ExtendsSceneType::Answer)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::Answer;
    ShowView();
}
