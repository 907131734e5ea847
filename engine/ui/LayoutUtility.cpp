/*
 * Answers how large an object wants to be on one axis by asking the layout elements among its
 * components. Each public query maps axis 0 to a width and any other axis to a height, and
 * GetLayoutProperty picks the winner. Nothing is cached, so every call reads the current values.
 */
#include "engine/ui/LayoutUtility.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

enum class Property { MinWidth, PreferredWidth, FlexibleWidth, MinHeight, PreferredHeight, FlexibleHeight };

float Read(const ILayoutElement& e, Property p) {
    switch (p) {
        case Property::MinWidth:
            return e.minWidth();
        case Property::PreferredWidth:
            return e.preferredWidth();
        case Property::FlexibleWidth:
            return e.flexibleWidth();
        case Property::MinHeight:
            return e.minHeight();
        case Property::PreferredHeight:
            return e.preferredHeight();
        case Property::FlexibleHeight:
            return e.flexibleHeight();
    }
    return -1.f;
}

// Highest priority wins; among equal priorities the largest value; negative values abstain.
float GetLayoutProperty(const RectTransform* rect, Property p) {
    // A missing rectangle and an object where no element has an opinion both give 0.
    if (!rect) return 0.f;
    float value = 0.f;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& component : rect->gameObject()->components()) {
        Component* c = component.get();
        if (c->IsDestroyed()) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(c);
        if (!element) continue;
        // Disabled behaviours have no say in the size.
        if (const Behaviour* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float v = Read(*element, p);
        // Tested before bestPriority is raised, so an abstaining element does not block lower
        // ones: -1 at priority 1 leaves 80 at priority 0 in force.
        if (v < 0.f) continue;
        if (priority > bestPriority) {
            // A higher priority replaces the value even if it is smaller, so 50 at priority 1
            // beats 80 at priority 0 in either component order.
            value = v;
            bestPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? Property::MinWidth : Property::MinHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = GetLayoutProperty(rect, axis == 0 ? Property::PreferredWidth : Property::PreferredHeight);
    // Preferred never falls below the minimum, even if the two come from different components.
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? Property::FlexibleWidth : Property::FlexibleHeight);
}

}  // namespace engine
