#pragma once
// Sizes its own RectTransform to the min or preferred size of the layout elements on its object.
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

// ContentSizeFitter. Both axes default to Unconstrained (the size is left alone).
class ContentSizeFitter : public Behaviour, public ILayoutController {
    ENGINE_COMPONENT(ContentSizeFitter, Behaviour)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(horizontalFit, verticalFit)

private:
    void FitAlongAxis(int axis);
};

}  // namespace engine
