#pragma once
// The settlement popup of a granted reward: the amount, the new balance and, when the reward may
// be doubled, a get button that doubles it after a watched rewarded advert.
#include <cstdint>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyView.h"
#include "reward/core/views/ButtonCustom.h"

class ZySettlementView : public ZyView {
    ENGINE_COMPONENT(ZySettlementView, ZyView)
public:
    static constexpr std::string_view kSkippedLog = "ZySettlementView: advert not watched; no double";

    engine::Ref<engine::Transform> root;
    engine::Ref<ButtonCustom> getBtn;
    engine::Ref<engine::Transform> getLayout;
    engine::Ref<engine::GameObject> playIcon;
    engine::Ref<engine::GameObject> doubleIcon;
    engine::Ref<engine::Transform> awardLayout;
    engine::Ref<engine::Image> awardIcon;
    engine::Ref<engine::Text> awardTxt;
    engine::Ref<engine::Transform> balanceLayout;
    engine::Ref<engine::Image> balanceIcon;
    engine::Ref<engine::Text> balanceTxt;
    engine::Ref<engine::Button> closeBtn;
    ENGINE_FIELDS(root, getBtn, getLayout, playIcon, doubleIcon, awardLayout, awardIcon, awardTxt, balanceLayout,
                  balanceIcon, balanceTxt, closeBtn)

    void Layout(bool success);
    void UpdatePlayBtn(bool isPlay, bool success);
    void GetAward();
    void CloseView();
    void DestroySelf();
    void DoubleReqSuccess();
    void DoubleReqFail() { isLockView = false; }

    void Awake() override;

private:
    // Unscaled seconds when the double advert closed.
    double adClosedAt_ = 0;
};
