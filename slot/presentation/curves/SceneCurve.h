#pragma once
// A Catmull-Rom path owned by a scene object, in that object's local space, that moves other
// objects along it: in a fixed time with an ease, or with a speed changing steadily from a start
// value. The handles are the saved data; the curve is rebuilt over them when the component wakes.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/UiEvent.h"
#include "slot/presentation/curves/CRCurve.h"
#include "slot/presentation/tween/EaseAnim.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SceneCurve : public engine::Behaviour {
    ENGINE_COMPONENT(SceneCurve, engine::Behaviour)
public:
    enum class DisplayMode { None = 0, Display = 1, DisplaySelected = 2 };
    using Callback = std::function<void()>;

    static constexpr std::string_view kCreatedLog = "SceneCurve: default curve, created = ";
    static constexpr std::string_view kMoveStepLog = "SceneCurve: move at distance ";

    // The curve's handles, local space; saved with the scene.
    std::vector<engine::Vector3> handlesPositions;
    DisplayMode displayMode = DisplayMode::Display;
    engine::Color color = engine::Color::white();  // editor drawing colour
    bool created = false;
    // Raised after every change of the curve.
    engine::UiEvent<> ChangeCurveEvent;

    ENGINE_FIELDS(handlesPositions, displayMode, color, created)

    void Awake() override;

    bool Created() const { return created; }
    CRCurve* Curve() const { return curve_.get(); }
    int HandlesCount() const { return created && curve_ ? curve_->HandlesCount() : 0; }
    float Length() const { return created && curve_ ? curve_->Length() : 0.f; }
    // Local space; the zero vector without a curve or for an index outside the handles.
    engine::Vector3 GetHandlePosition(int index) const;

    // Replaces the curve by the default one: a vertical line through a UI rectangle's centre as
    // high as the rectangle, else three handles around the origin.
    void SetInitial();
    // The curve's edits, each followed by ChangeCurveEvent; nothing without a curve.
    void AddPoint(int selectedIndex);
    void AddPoint(engine::Vector3 position);
    void ChangePoint(int selectedIndex, engine::Vector3 position);
    void RemovePoint(int selectedIndex);

    // Moves gObject over the whole curve in time seconds after delay seconds; the curve's points
    // are taken in relativeTo's local space (world space without it). The tween is gObject's, so
    // cancelling its tweens stops the move.
    void MoveAlongPath(engine::GameObject* gObject, engine::Transform* relativeTo, float time, float delay,
                       EaseAnim easeAnim, Callback completeCallBack);
    // Moves gObject from startSpeed with the steady acceleration (endSpeed - startSpeed)^2 / Length
    // until it has covered the curve's length (units per second). With both speeds 0 it never
    // arrives.
    void MoveAlongPath(engine::GameObject* gObject, engine::Transform* relativeTo, float startSpeed, float endSpeed,
                       float delay, Callback completeCallBack);

    // Editor drawing hooks; the engine draws nothing in the game.
    void OnDrawGizmos();
    void OnDrawGizmosSelected();
    engine::Color GizmoColor() const { return gizmoColor_; }

private:
    void RebuildCurve();
    void Draw();
    engine::Routine SpeedMove(engine::Ref<engine::GameObject> gObject, engine::Ref<engine::Transform> relativeTo,
                              float startSpeed, float endSpeed, float delay, Callback completeCallBack);
    static void Place(engine::GameObject* gObject, engine::Transform* relativeTo, engine::Vector3 point);

    std::unique_ptr<CRCurve> curve_;
    engine::Color gizmoColor_ = engine::Color::white();
};
