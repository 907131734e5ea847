#pragma once
// An on/off switch; in a ToggleGroup at most one member is on.
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Toggle. Defaults: on, fade transition, no graphic, no group. The graphic (the check mark) is
// enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle, Selectable)
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    class ToggleEvent : public UiEvent<bool> {};

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    // Raised with the new state whenever SetIsOn (or a click) sets it.
    ToggleEvent onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; in a group, turning on turns the others off and a group that does not
    // allow switching off keeps this one on. Raises onValueChanged.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const;
    // Leaves the old group and joins the new one (null: none).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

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
    template <class Self, class EngineVisitor>
    static void VisitOwnFields(Self& self, EngineVisitor& engineVisitor) {
        engineVisitor("toggleTransition", self.toggleTransition);
        engineVisitor("graphic", self.graphic);
        engineVisitor("group", self.group_);
        engineVisitor("isOn", self.isOn_);
    }
    void Set(bool value, bool sendCallback);
    void ShowState();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> registeredIn_;
};

}  // namespace engine
