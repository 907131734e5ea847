/*
 * Drives a behaviour's callbacks from two sides: activation of its object and its own enabled
 * flag. Both paths share inUpdateList_, which pairs OnEnable with OnDisable, and both queue Start
 * until it has run.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::GetName() const {
    static const std::string kNoName;
    return gameObject_ ? gameObject_->name() : kNoName;
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Transform::NoteStructureChanged();
    if (IsDestroyed() || !awoken_ || !gameObject()->activeInHierarchy()) return;
    if (value) {
        // Set before OnEnable, so that a callback disabling this behaviour again reaches the
        // removal branch.
        inUpdateList_ = true;
        Engine::AddToUpdate(this);
        OnEnable();
        if (!started_) Engine::QueueStart(this);
    } else if (inUpdateList_) {
        inUpdateList_ = false;
        Engine::RemoveFromUpdate(this);
        OnDisable();
    }
}

void Behaviour::Activate() {
    if (IsDestroyed()) return;
    if (!awoken_) {
        // Set before Awake so that SetEnabled calls made inside it take effect at once; the
        // inUpdateList_ test below then prevents a second OnEnable.
        awoken_ = true;
        Awake();
    }
    // Awake may have deactivated the object, disabled or destroyed this behaviour.
    if (!enabled_ || IsDestroyed() || inUpdateList_ || !gameObject()->activeInHierarchy()) return;
    inUpdateList_ = true;
    Engine::AddToUpdate(this);
    OnEnable();
    if (!started_) Engine::QueueStart(this);
}

void Behaviour::Deactivate() {
    // Comes before the early return because routines keep running while the behaviour is disabled
    // and out of the update list.
    RoutineScheduler::StopAllOf(this);
    if (!inUpdateList_) return;
    inUpdateList_ = false;
    Engine::RemoveFromUpdate(this);
    OnDisable();
}

}  // namespace engine
