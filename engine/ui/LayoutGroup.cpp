/*
 * Supplies what concrete layout groups share: finding the children to arrange, storing the group's
 * own sizes and placing children. An enabled group is registered with CanvasUpdateRegistry and
 * removed again when disabled. In a pass, CalculateLayoutInputHorizontal must run first because it
 * fills rectChildren_; totals then go in through SetLayoutInputForAxis, and GetStartOffset and
 * SetChildAlongAxis turn them into positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One active ignorer that says yes is enough, whatever the object's other components answer.
bool IgnoresLayout(const GameObject* go) {
    for (const auto& component : go->components()) {
        Component* c = component.get();
        if (c->IsDestroyed()) continue;
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c);
        if (!ignorer) continue;
        if (const Behaviour* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        if (ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(LayoutGroup)

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::Awake() { EnsureRectTransform(*this); }
void LayoutGroup::OnEnable() { CanvasUpdateRegistry::AddLayout(this); }
void LayoutGroup::OnDisable() { CanvasUpdateRegistry::RemoveLayout(this); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the early return, so a group without a transform ends up with no children
    // rather than those of the last pass. The pointers are not owned.
    rectChildren_.clear();
    const Transform* t = transform();
    if (!t) return;
    for (Transform* child : t->children()) {
        if (child->IsDestroyed()) continue;
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !child->gameObject()->activeInHierarchy() || IgnoresLayout(child->gameObject())) continue;
        rectChildren_.push_back(rt);
    }
}

// Axis 0 is horizontal; any other value is treated as vertical.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    if (axis == 0) {
        totalMin_.x = totalMin;
        totalPreferred_.x = totalPreferred;
        totalFlexible_.x = totalFlexible;
    } else {
        totalMin_.y = totalMin;
        totalPreferred_.y = totalPreferred;
        totalFlexible_.y = totalFlexible;
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorColumn(childAlignment) : AnchorRow(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float padded =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.f;
    // With width 200, padding 10 left and 20 right and content 100, the surplus is 70, so centring
    // starts at 10 + 35 = 45. Content that is too large gives a negative surplus, and centred
    // content then spills over both sides.
    const float surplus = available - padded;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    // The size comes from sizeDelta and is passed straight back as the child's size.
    const float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size);
}

}  // namespace engine
