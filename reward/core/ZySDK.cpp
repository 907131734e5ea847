#include "reward/core/ZySDK.h"

#include "reward/core/FrameConst.h"

bool ZySDK::SceneEntrance(SceneType type) {
    const auto& login = FrameConst::loginInfo();
    if (!login) return false;
    const GameScenesMap& map = login->configDto.gameScenesMap;
    switch (type) {
        case SceneType::FloatBox:
            return map.Openbox__float == 1;
        case SceneType::BubbleBox:
            return map.Openbox__bubble == 1;
        case SceneType::PopupBox:
            return map.Openbox__popup == 1;
        case SceneType::OfflineBox:
            return map.Openbox__offline == 1;
        case SceneType::Slot:
            return map.Slot == 1;
        case SceneType::ScratchCard:
            return map.LuckyScratch == 1;
        default:
            return false;
    }
}
