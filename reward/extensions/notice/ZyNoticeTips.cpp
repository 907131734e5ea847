#include "reward/extensions/notice/ZyNoticeTips.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "reward/extensions/notice/ZyNoticeTipsModel.h"

ENGINE_REGISTER_COMPONENT(ZyNoticeTips)

void ZyNoticeTips::Awake() {
    instance_.Reset(this);
    content.clear();
}

void ZyNoticeTips::OnEnable() {
    const ZyNoticeTipsModel& model = ZyNoticeTipsModel::Instance();
    if (!model.content.empty() && model.interval > 0) Init(model.content, model.interval);
}

void ZyNoticeTips::Start() {
    // The strip starts hidden, except behind a pass that began when it was enabled.
    if (!loop_) SetStripShown(false);
}

void ZyNoticeTips::OnDisable() {
    // Disabling the behaviour alone does not stop its routines: the loop ends here.
    StopAllCoroutines();
    loop_ = {};
    if (engine::Text* label = text.Get()) engine::Tweens::Pause(label->transform());
}

void ZyNoticeTips::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void ZyNoticeTips::Init(const std::string& _content, std::int64_t _interval) {
    // A negative interval would restart the pass every frame, so the text would never move.
    if (_interval <= 0 || _content.empty()) return;
    content = _content;
    interval = _interval;
    engine::Text* label = text.Get();
    if (!label) return;
    label->SetText(content);
    const float width = label->preferredWidth();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(label->transform()))
        rect->SetSizeDelta({width, rect->sizeDelta().y});
    formPos = {width / 2.f + kMargin, 0.f, 0.f};
    toPos = {-(width / 2.f + kMargin), 0.f, 0.f};
    // One loop at a time: a new text (the login's marquee while the strip is up) replaces the pass.
    if (loop_) StopCoroutine(loop_);
    loop_ = {};
    if (gameObject()->activeInHierarchy() && enabled()) loop_ = StartCoroutine(PassLoop());
}

void ZyNoticeTips::SetStripShown(bool shown) {
    if (engine::GameObject* strip = bg.Get()) strip->SetActive(shown);
}

engine::Routine ZyNoticeTips::PassLoop() {
    while (true) {
        engine::Text* label = text.Get();
        if (!label) co_return;
        engine::Transform* moving = label->transform();
        SetStripShown(true);
        engine::Tweens::Pause(moving);
        engine::Tweens::Kill(moving);
        moving->SetLocalPosition(formPos);
        const float seconds = (formPos.x - toPos.x) / kSpeed;
        engine::Ref<ZyNoticeTips> self(this);
        engine::LocalMoveTo(moving, toPos, seconds).SetEase(engine::Ease::Linear).OnComplete([self] {
            if (ZyNoticeTips* tips = self.Get()) tips->SetStripShown(false);
        });
        co_await engine::WaitForSeconds(static_cast<double>(interval));
    }
}
