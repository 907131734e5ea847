#include "reward/extensions/christmas/ZyChristmasTaskEntrance.h"

#include "engine/ui/Button.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/core/SDKExtendsReport.h"

ENGINE_REGISTER_COMPONENT(ZyChristmasTaskEntrance)

void ZyChristmasTaskEntrance::Awake() {
    showTips = true;
    engine::Ref<ZyChristmasTaskEntrance> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
}

void ZyChristmasTaskEntrance::Start() { FlushUI(); }

void ZyChristmasTaskEntrance::OnEnable() {
    engine::Ref<ZyChristmasTaskEntrance> self(this);
    shakeToken = ZyChristmasTaskModel::ShakeTimeUpdate().Subscribe([self](int times) {
        if (self) self->UpdateShakeTime(times);
    });
}

void ZyChristmasTaskEntrance::OnDisable() {
    ZyChristmasTaskModel::ShakeTimeUpdate().Unsubscribe(shakeToken);
    shakeToken = 0;
}

void ZyChristmasTaskEntrance::FlushUI() {
    const bool on = ZySDKExtends::SceneEntrance(ExtendsSceneType::ChristmasTask);
    gameObject()->SetActive(on);
    if (on) SDKExtendsReport::Report(kShowEvent, std::nullopt);
    CheckTips();
}

void ZyChristmasTaskEntrance::CheckTips() {
    if (!showTips) return;
    showTips = ZyChristmasTaskModel::Instance().CanShakeTimes() > 0;
    if (!showTips) return;
    if (light) light->SetEnabled(true);
    if (tips) tips->SetActive(true);
}

void ZyChristmasTaskEntrance::UpdateShakeTime(int) {
    showTips = true;
    CheckTips();
}

void ZyChristmasTaskEntrance::OnClick() {
    SDKExtendsReport::Report(kClickEvent, std::nullopt);
    ZyChristmasTaskModel::Instance().Show(nullptr);
    if (!showTips) return;
    showTips = false;
    if (light) light->SetEnabled(false);
    if (tips) tips->SetActive(false);
}
