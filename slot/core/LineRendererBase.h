#pragma once
// Base of the pay-line drawings. A line's Initialize makes one renderer from the lines
// controller's template as the line's child and calls Create once; the lines controller and the
// win presentation then switch it between hidden, burning (lit up for a moment after a
// selection), shown and flashing. The base keeps the line's references for the subclasses, draws
// nothing, and hands out rotating sorting offsets so overlapping lines stack in a stable way.
//
// What a subclass provides: Create calls the base first, builds the drawing (along the line
// creator's handles or the ray casters) and adds NextLineIndex() to its sorting order;
// SetLineVisible stops a running burn, hides the drawing at once and with burn lights it up
// progressively after burnDelay seconds, running the callback when the burn has finished;
// ShowLine shows or hides the whole drawing at once; SetFlashing starts (true) or stops and
// restores (false) a repeating pulse. Tweens run on the renderer's own object, which the base
// cancels when it is destroyed.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class LineBehavior;
class LineCreator;
class LinesController;
class RayCaster;

class LineRendererBase : public engine::Behaviour {
    ENGINE_COMPONENT(LineRendererBase, engine::Behaviour)
public:
    // Running sorting offsets of successive lines: 1, 2, ..., 10, then 0, 1, ... again. Shared by
    // every renderer of the program (the engine's reset starts it over, for tests).
    static int NextLineIndex();

    // burnDelay in seconds; the base does nothing and never runs the callback.
    virtual void SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack);
    // Stores the controller, the line, the line's ray casters and the line object's LineCreator.
    virtual void Create(LinesController* linesController, LineBehavior* lineBehavior);
    virtual void ShowLine(bool show);
    virtual void SetFlashing(bool flashing);

    LinesController* linesController() const { return linesController_.Get(); }
    LineBehavior* lineBehavior() const { return lineBehavior_.Get(); }
    const std::vector<engine::Ref<RayCaster>>& rayCasters() const { return rayCasters_; }
    LineCreator* lineCreator() const { return lineCreator_.Get(); }

    void OnDestroy() override;

protected:
    engine::Ref<LinesController> linesController_;
    engine::Ref<LineBehavior> lineBehavior_;
    std::vector<engine::Ref<RayCaster>> rayCasters_;
    engine::Ref<LineCreator> lineCreator_;

private:
    static inline int lineIndex_ = 0;
};
