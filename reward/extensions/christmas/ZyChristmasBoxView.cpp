#include "reward/extensions/christmas/ZyChristmasBoxView.h"

#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/features/popups/ZyRewardView.h"

ENGINE_REGISTER_COMPONENT(ZyChristmasBoxView)

void ZyChristmasBoxView::Start() {
    engine::Ref<ZyChristmasBoxView> self(this);
    if (boxBtn)
        boxBtn->onClick.AddListener([self] {
            if (self) self->OpenBox();
        });
    if (noThanksBtn) {
        noThanksBtn->onClick.AddListener([self] {
            if (self) self->CloseBox(true);
        });
        noThanksBtn->transform()->SetLocalScale({0, 0, 1});
    }
    if (mask) mask->color = engine::Color{0, 0, 0, 0};
    if (boxAni) {
        boxAni->transform()->SetLocalScale({0, 0, 1});
        engine::ScaleTo(boxAni->transform(), 1.f, kGrowSeconds).OnComplete([self] {
            if (!self) return;
            if (self->noThanksBtn)
                engine::ScaleTo(self->noThanksBtn->transform(), 1.f, kNoThanksGrow).SetDelay(kNoThanksDelay);
            if (self->mask) self->mask->color = engine::Color{0, 0, 0, kMaskAlpha};
        });
    }
    if (image && !Sprites.empty()) {
        image->sprite = Sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Sprites.size())))];
        image->SetNativeSize();
    }
    SDKExtendsReport::Report(kPageShowEvent, std::nullopt);
}

void ZyChristmasBoxView::OpenBox() {
    if (isLockView) return;
    SDKExtendsReport::Report(kClickEvent, std::nullopt);
    isLockView = true;
    if (boxAni) boxAni->Stop(kIdleClip);
    engine::Ref<ZyChristmasBoxView> self(this);
    auto afterOpen = [self] {
        if (!self) return;
        ZyRewardView::ShowChristmasReward([self] {
            if (self) self->CloseBox(false);
        });
        if (self->boxBtn) engine::Tweens::Kill(self->boxBtn->transform());
        self->isLockView = false;
    };
    if (!boxBtn) return afterOpen();
    engine::Transform* box = boxBtn->transform();
    engine::Sequence open = engine::Tweens::Sequence();
    open.Append(engine::ScaleTo(box, 1.05f, 0.2f));
    open.Append(engine::ScaleTo(box, 0.7f, 0.3f));
    open.Append(engine::ScaleTo(box, 1.2f, 0.3f));
    open.SetTarget(box);
    open.OnComplete(afterOpen);
}

void ZyChristmasBoxView::CloseBox(bool cancel) {
    if (isLockView) return;
    if (boxBtn) engine::Tweens::Kill(boxBtn->transform());
    const ExtendsSceneType scene = sceneType;
    Destroy();
    if (cancel) ZySDKExtends::ReportPage(ZySDKExtends::kCancelEvent, scene);
}
