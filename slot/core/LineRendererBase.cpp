/*
 * Stores what a pay line's drawing needs and deals out sorting offsets, while the show, burn and
 * flash methods stay empty for subclasses to override. Destruction cancels the tweens of the
 * renderer's object.
 */
#include "slot/core/LineRendererBase.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/RayCaster.h"
#include "slot/presentation/lines/LineCreator.h"
#include "slot/presentation/lines/LinesController.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(LineRendererBase)

int LineRendererBase::NextLineIndex() {
    // A function-local static runs its initializer once, so the reset hook is added on the first
    // call and never piles up.
    static const bool resetHooked = [] {
        engine::Engine::AddResetHook([] { lineIndex_ = 0; });
        return true;
    }();
    (void)resetHooked;
    // The test reads the old value: 9 still steps to 10, and 10 wraps to 0, giving eleven distinct
    // offsets.
    lineIndex_ = lineIndex_ > 9 ? 0 : lineIndex_ + 1;
    return lineIndex_;
}

void LineRendererBase::SetLineVisible(bool /*burn*/, float /*burnDelay*/, std::function<void()> /*completeCallBack*/) {}

void LineRendererBase::Create(LinesController* linesController, LineBehavior* lineBehavior) {
    linesController_.Reset(linesController);
    lineBehavior_.Reset(lineBehavior);
    rayCasters_ = lineBehavior ? lineBehavior->rayCasters : std::vector<engine::Ref<RayCaster>>{};
    lineCreator_.Reset(lineBehavior ? lineBehavior->GetComponent<LineCreator>() : nullptr);
}

void LineRendererBase::ShowLine(bool /*show*/) {}

void LineRendererBase::SetFlashing(bool /*flashing*/) {}

void LineRendererBase::OnDestroy() { SimpleTween::Cancel(gameObject(), false); }
