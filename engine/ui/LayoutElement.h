/*
 * Holds layout sizes set by hand and reports them through the layout interfaces. LayoutUtility
 * reads the sizes and weighs them by priority against the object's other layout elements, while
 * LayoutGroup reads the ignore flag when it collects children. Setters just store their value, so
 * a change shows once a later layout pass reads it.
 */
#pragma once
// Overrides the sizes a layout group reads for its object, or takes it out of the layout.
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// LayoutElement. Every size defaults to -1 (no opinion, other elements decide); priority 1, so
// its values win over texts' and images' own sizes. ignoreLayout (default false) makes layout
// groups skip the object.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement, Behaviour)
public:
    // Counts only while this component is active and enabled; LayoutGroup passes over disabled
    // ignorers.
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
    float minWidth() const override { return minWidth_; }
    // A minimum also lifts the preferred size: with minimum 100 and preferred 80, LayoutUtility
    // reports 100 as preferred.
    void SetMinWidth(float value) { minWidth_ = value; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { minHeight_ = value; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }
    int layoutPriority() const override { return layoutPriority_; }
    // A higher priority wins even with a smaller size; at equal priority the larger size wins.
    void SetLayoutPriority(int value) { layoutPriority_ = value; }

    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }

private:
    // One template serves the const and non-const visitors, so both see the same fields in the
    // same order.
    template <class Self, class EngineVisitor>
    static void VisitOwnFields(Self& self, EngineVisitor& engineVisitor) {
        engineVisitor("ignoreLayout", self.ignoreLayout_);
        engineVisitor("minWidth", self.minWidth_);
        engineVisitor("minHeight", self.minHeight_);
        engineVisitor("preferredWidth", self.preferredWidth_);
        engineVisitor("preferredHeight", self.preferredHeight_);
        engineVisitor("flexibleWidth", self.flexibleWidth_);
        engineVisitor("flexibleHeight", self.flexibleHeight_);
        engineVisitor("layoutPriority", self.layoutPriority_);
    }
    bool ignoreLayout_ = false;
    // Negative means no opinion, but 0 is a real value: 0 at priority 1 beats 80 at priority 0.
    float minWidth_ = -1.f;
    float minHeight_ = -1.f;
    float preferredWidth_ = -1.f;
    float preferredHeight_ = -1.f;
    float flexibleWidth_ = -1.f;
    float flexibleHeight_ = -1.f;
    int layoutPriority_ = 1;
};

}  // namespace engine
