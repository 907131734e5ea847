/*
 * Owns a curve over this component's handle list and moves objects along it by distance. Awake
 * provides the curve, and edits pass through it before ChangeCurveEvent is raised. A timed move is
 * a tween from distance 0 to Length, while a speed move is a coroutine that computes the distance
 * from elapsed time. Both check their references on every step, because the moved object or its
 * frame of reference may be destroyed on the way.
 */
#include "slot/presentation/curves/SceneCurve.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/TextOf.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(SceneCurve)

void SceneCurve::Awake() {
    if (!created) {
        SetInitial();
        return;
    }
    // A curve shaped in the editor keeps its handles; only the curve object is rebuilt over them.
    if (!curve_) RebuildCurve();
}

// The curve receives the address of the member vector, so the handles stay in this component when
// the curve object is replaced.
void SceneCurve::RebuildCurve() { curve_ = std::make_unique<CRCurve>(&handlesPositions); }

engine::Vector3 SceneCurve::GetHandlePosition(int index) const {
    return curve_ ? curve_->GetHandlePosition(index) : engine::Vector3{};
}

void SceneCurve::SetInitial() {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(transform())) {
        const float h = rect->sizeDelta().y;
        // Four handles spaced a third of the height apart: a height of 300 gives y = -150, -50, 50
        // and 150.
        handlesPositions = {{0.f, -h / 2.f, 0.f}, {0.f, -h / 6.f, 0.f}, {0.f, h / 6.f, 0.f}, {0.f, h / 2.f, 0.f}};
    } else {
        handlesPositions = {{-1.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, {1.f, 0.f, 0.f}};
    }
    RebuildCurve();
    ChangeCurveEvent.Invoke();
    created = true;
    engine::Log::Info(std::string(kCreatedLog) + TextOf(created));
}

void SceneCurve::AddPoint(int selectedIndex) {
    if (!curve_) return;
    curve_->AddPoint(selectedIndex);
    // Raised whatever the curve did with the index, so listeners can't take it as proof of a
    // change.
    ChangeCurveEvent.Invoke();
}

void SceneCurve::AddPoint(engine::Vector3 position) {
    if (!curve_) return;
    curve_->AddPoint(position);
    ChangeCurveEvent.Invoke();
}

void SceneCurve::ChangePoint(int selectedIndex, engine::Vector3 position) {
    if (!curve_) return;
    curve_->ChangePoint(selectedIndex, position);
    ChangeCurveEvent.Invoke();
}

void SceneCurve::RemovePoint(int selectedIndex) {
    if (!curve_) return;
    curve_->RemovePoint(selectedIndex);
    ChangeCurveEvent.Invoke();
}

void SceneCurve::Place(engine::GameObject* gObject, engine::Transform* relativeTo, engine::Vector3 point) {
    gObject->transform()->SetPosition(relativeTo ? relativeTo->TransformPoint(point) : point);
}

void SceneCurve::MoveAlongPath(engine::GameObject* gObject, engine::Transform* relativeTo, float time, float delay,
                               EaseAnim easeAnim, Callback completeCallBack) {
    if (!curve_) return;
    engine::Ref<engine::GameObject> target(gObject);
    engine::Ref<engine::Transform> space(relativeTo);
    // Remembered separately, because a destroyed space also reads as null and the local points
    // would then be taken as world positions.
    const bool hasSpace = relativeTo != nullptr;
    engine::Ref<SceneCurve> self(this);
    // The tweened value is a distance along the curve, so the ease shapes the speed along the
    // path.
    SimpleTween::Value(gObject, 0.f, curve_->Length(), time)
        .SetEase(easeAnim)
        .SetDelay(delay)
        .SetOnUpdate([self, target, space, hasSpace](float d) {
            SceneCurve* curve = self.Get();
            engine::GameObject* moved = target.Get();
            // A destroyed frame of reference leaves the object where it is.
            if (!curve || !curve->curve_ || !moved || (hasSpace && !space)) return;
            Place(moved, space.Get(), curve->curve_->GetPosition(d));
        })
        .AddCompleteCallBack(std::move(completeCallBack));
}

void SceneCurve::MoveAlongPath(engine::GameObject* gObject, engine::Transform* relativeTo, float startSpeed,
                               float endSpeed, float delay, Callback completeCallBack) {
    if (!curve_) return;
    StartCoroutine(SpeedMove(gObject, relativeTo, startSpeed, endSpeed, delay, std::move(completeCallBack)));
}

engine::Routine SceneCurve::SpeedMove(engine::Ref<engine::GameObject> gObject,
                                      engine::Ref<engine::Transform> relativeTo, float startSpeed, float endSpeed,
                                      float delay, Callback completeCallBack) {
    // Noted before the wait, for the same reason as in the tweened move: a space lost later must
    // not pass for none.
    const bool hasSpace = relativeTo.IsSet();
    co_await engine::WaitForSeconds(delay);
    // Read after the delay and then fixed, so edits during the move don't shift the distance at
    // which the loop ends.
    const float length = curve_ ? curve_->Length() : 0.f;
    const float speedChange = endSpeed - startSpeed;
    // Never negative, so a falling speed still accelerates; a curve of length 0 never steps.
    const float a = length > 0.f ? speedChange * speedChange / length : 0.f;
    float t = 0.f;
    float s = 0.f;
    while (s < length) {
        engine::Log::Info(std::string(kMoveStepLog) + TextOf(s));
        t += engine::Time::deltaTime();
        // Computed from the total time and not added up per frame. With startSpeed 1, endSpeed 5
        // and length 8, a is 16 / 8 = 2, and after one second s is 1 + 1 = 2. The last step can
        // overshoot length.
        s = startSpeed * t + a * t * t / 2.f;
        engine::GameObject* moved = gObject.Get();
        // A lost object only skips the placing; the loop still runs to its end, so the callback
        // comes regardless.
        if (moved && curve_ && (!hasSpace || relativeTo)) Place(moved, relativeTo.Get(), curve_->GetPosition(s));
        co_await engine::WaitForEndOfFrame{};
    }
    if (completeCallBack) completeCallBack();
}

void SceneCurve::OnDrawGizmos() {
    if (displayMode == DisplayMode::Display) Draw();
}

// Each hook answers to its own mode only, so a selected curve isn't drawn twice.
void SceneCurve::OnDrawGizmosSelected() {
    if (displayMode == DisplayMode::DisplaySelected) Draw();
}

void SceneCurve::Draw() {
    gizmoColor_ = color;
    if (created && curve_) curve_->Display(transform());
}
