#pragma once
// A pay line of a machine: one ray caster per reel (the window position the line passes through),
// a selection for play, and the line's drawing and win label.
//
// Built so far: the number, casters and colours, the selection with its event, the line button's
// wiring and the hiding the lines controller asks for. The drawing, the win label and the win
// search come with the pay lines.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/TouchPadEventArgs.h"

namespace engine {
class TextMesh;
}
class LineButtonBehavior;
class LineRendererBase;
class LinesController;
class RayCaster;
class SlotController;

class LineBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(LineBehavior, engine::Behaviour)
public:
    int number = 0;
    std::vector<engine::Ref<RayCaster>> rayCasters;  // one per reel, in reel order
    engine::Color lineInfoColor = engine::Color::white();
    engine::Color lineInfoBGColor{0.f, 0.f, 1.f, 1.f};
    ENGINE_FIELDS(number, rayCasters, lineInfoColor, lineInfoBGColor)

    // Raised after every Select (true) and DeSelect (false).
    engine::Event<bool> ChangeSelectionEvent;

    LineButtonBehavior* LineButton() const { return lineButton_.Get(); }
    bool IsSelected() const { return isSelected_; }
    LinesController* linesController() const { return linesController_.Get(); }

    // Wires the line to its controllers and its button (found on the line or its active children).
    void Initialize(SlotController* slot, LinesController* linesController, LineRendererBase* rendererTemplate,
                    bool createAllPossibleLines);
    void Select(bool burn, float burnDelay);
    void DeSelect();
    // Without a drawing the completion runs at once.
    void SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack);
    void ShowLine(bool show);
    // Without a win to label, a label left from before is hidden.
    void SetFlashing(bool flashing);

    void OnDestroy() override;

private:
    void OnLineButtonDown(TouchPadEventArgs& args);

    engine::Ref<LinesController> linesController_;
    engine::Ref<SlotController> slot_;
    engine::Ref<LineButtonBehavior> lineButton_;
    engine::Ref<engine::TextMesh> winText_;
    bool isSelected_ = false;
    engine::EventToken buttonDownToken_ = 0;
    engine::EventToken selectionToken_ = 0;
};
