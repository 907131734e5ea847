#include "slot/core/LineBehavior.h"

#include "engine/GameObject.h"
#include "engine/world/TextMesh.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotSymbol.h"
#include "slot/core/SlotController.h"
#include "slot/presentation/LineButtonBehavior.h"
#include "slot/presentation/LinesController.h"

ENGINE_REGISTER_COMPONENT(LineBehavior)

void LineBehavior::Initialize(SlotController* slot, LinesController* linesController,
                              LineRendererBase* /*rendererTemplate*/, bool /*createAllPossibleLines*/) {
    linesController_.Reset(linesController);
    slot_.Reset(slot);
    if (LineButtonBehavior* old = lineButton_.Get()) {
        old->PointerDownEvent.Unsubscribe(buttonDownToken_);
        ChangeSelectionEvent.Unsubscribe(selectionToken_);
    }
    lineButton_.Reset(gameObject()->GetComponentInChildren<LineButtonBehavior>(false));
    LineButtonBehavior* button = lineButton_.Get();
    if (!button) return;
    engine::Ref<LineBehavior> self(this);
    buttonDownToken_ = button->PointerDownEvent.Subscribe([self](TouchPadEventArgs& args) {
        if (self) self->OnLineButtonDown(args);
    });
    engine::Ref<LineButtonBehavior> buttonRef(button);
    selectionToken_ = ChangeSelectionEvent.Subscribe([buttonRef](bool selected) {
        if (buttonRef) buttonRef->ShowSelected(selected);
    });
}

void LineBehavior::OnLineButtonDown(TouchPadEventArgs& /*args*/) {
    if (LinesController* controller = linesController_.Get()) controller->OnLineButtonClick(this);
}

void LineBehavior::Select(bool burn, float burnDelay) {
    isSelected_ = true;
    SetLineVisible(burn, burnDelay, {});
    ChangeSelectionEvent.Invoke(true);
}

void LineBehavior::DeSelect() {
    isSelected_ = false;
    SetLineVisible(false, 0.f, {});
    ChangeSelectionEvent.Invoke(false);
}

void LineBehavior::SetLineVisible(bool /*burn*/, float /*burnDelay*/, std::function<void()> completeCallBack) {
    if (completeCallBack) completeCallBack();
}

void LineBehavior::ShowLine(bool /*show*/) {}

void LineBehavior::SetFlashing(bool /*flashing*/) {
    if (engine::TextMesh* label = winText_.Get()) label->gameObject()->SetActive(false);
}

void LineBehavior::OnDestroy() {
    if (LineButtonBehavior* button = lineButton_.Get()) {
        button->PointerDownEvent.Unsubscribe(buttonDownToken_);
        ChangeSelectionEvent.Unsubscribe(selectionToken_);
    }
}
