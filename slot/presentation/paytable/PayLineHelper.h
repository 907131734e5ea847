#pragma once
// The small picture of one pay line: a grid with one column per reel and one row per ray-caster
// position, in which the cells the line passes through take its line colour and the others its
// background colour. Sits on a UI rectangle of a picture template; its two templates are one cell
// and one row of cells.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class LineBehavior;
class SlotGroupBehavior;

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class PayLineHelper : public engine::Behaviour {
    ENGINE_COMPONENT(PayLineHelper, engine::Behaviour)
public:
    // Template of one cell.
    engine::Ref<engine::Image> imagePanel;
    // Template of one row of cells.
    engine::Ref<engine::RectTransform> Line;
    ENGINE_FIELDS(imagePanel, Line)

    // Adds the rows of line lb's picture over the reels sGB, top row first. Nothing without a line,
    // reels or the line's ray casters.
    void Create(const LineBehavior* lb, const std::vector<engine::Ref<SlotGroupBehavior>>& sGB);
};
