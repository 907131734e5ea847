/*
 * Plays the box opening and then swaps this page for the novice reward page. A tap runs OpenBox,
 * which locks the view and starts a tween sequence; its completion calls Opened, which unlocks,
 * closes and shows the reward page. Nothing is requested here, so the novice model must already
 * hold the envelope.
 */
#include "reward/extensions/novice/ZyNoviceTaskView.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "reward/core/AudioManager.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/novice/NoviceTaskModel.h"

ENGINE_REGISTER_COMPONENT(ZyNoviceTaskView)

void ZyNoviceTaskView::Start() {
    engine::Ref<ZyNoviceTaskView> self(this);
    if (auto* b = root.Get()) b->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->OpenBox();
        });
    if (auto* image = title.Get()) {
        const bool indonesia = SDKLanguageManager::Ins().GetCountryCode() == ECountryCode::ID;
        image->sprite = indonesia ? titleImgId : titleImgEn;
        image->SetNativeSize();
    }
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_page_show, std::nullopt);
}

void ZyNoviceTaskView::OpenBox() {
    if (isLockView) return;
    isLockView = true;
    if (auto* audio = AudioManager::Instance()) audio->SoundPlay(kOpenSound, 1);
    if (auto* animation = boxAni.Get()) animation->Stop(kIdleClip);
    engine::Ref<ZyNoviceTaskView> self(this);
    // The steps run one after another: 1.1 seconds for the box, 0.3 for the opened box and a pause
    // of 1, so 2.4 in all. Without either transform the pause alone still leads to Opened.
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (auto* box = boxBtn.Get()) {
        sequence.Append(engine::ScaleTo(box, 1.05f, 0.2f))
            .Append(engine::ScaleTo(box, 0.7f, 0.3f))
            .Append(engine::ScaleTo(box, 1.2f, 0.3f))
            .Append(engine::ScaleTo(box, 0.f, 0.3f));
    }
    if (auto* opened = openBox.Get()) sequence.Append(engine::ScaleTo(opened, 1.f, 0.3f));
    sequence.AppendInterval(1.f).SetTarget(gameObject()).OnComplete([self] {
        if (auto* view = self.Get()) view->Opened();
    });
}

void ZyNoviceTaskView::Opened() {
    if (auto* box = boxBtn.Get()) engine::Tweens::Kill(box);
    // CloseView returns at once while the lock is set, so it must be lifted first.
    isLockView = false;
    CloseView(false);
    // The novice reward page with the model's envelope.
    NoviceTaskModel& model = NoviceTaskModel::Instance();
    // The model is shared, so the scene is set again before ShowView.
    model.sceneType = ExtendsSceneType::NoviceTaskReward;
    model.ShowView();
}

void ZyNoviceTaskView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    if (auto* box = boxBtn.Get()) engine::Tweens::Kill(box);
    // Copied first because the report follows Destroy. The hand-over passes false, so opening the
    // box is not counted as a cancel.
    const ExtendsSceneType scene = sceneType;
    Destroy();
    if (isClickQuit) ZySDKExtends::ReportPage(ZySDKExtends::kCancelEvent, scene);
}
