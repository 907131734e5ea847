/*
 * Builds a tween from a transform, an end value and a duration. A shortcut refuses a null
 * transform, wraps the rest in a handle, makes a getter and a setter around that handle and gives
 * both to a tweener, which reads and writes the transform only through them. The finished core
 * then goes through one helper that sets its target and registers it. The shortcuts therefore
 * differ just in the property they bind and the tweener they choose.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweener.h"
#include "engine/tween/WaypointTweener.h"

namespace engine {
namespace {

constexpr const char* kNoTarget = "Tween shortcut called without a transform";

using TransformRef = Ref<Transform>;

// The target must be set before registering, because the move leaves core empty. Every shortcut
// ends here, so no tween from this code runs without its transform as target.
Tween Start(Transform* target, std::shared_ptr<detail::TweenCore> core) {
    core->SetTarget(target);
    return Tweens::Register(std::move(core));
}

// On false the caller returns an empty handle. Settings chained onto that handle do nothing, since
// TweenApi tests for a missing core first.
bool Check(Transform* target) {
    if (target) return true;
    Log::Warning(kNoTarget);
    return false;
}

// Getters and setters hold handles: they never touch a transform that has gone.
auto GetPosition(TransformRef t) {
    // A transform that has gone reads as zero. That value reaches no object, because the matching
    // setter tests the handle too.
    return [t] { return t ? t->position() : Vector3{}; };
}
auto SetPosition(TransformRef t) {
    return [t](Vector3 v) {
        if (t) t->SetPosition(v);
    };
}
auto GetLocalPosition(TransformRef t) {
    return [t] { return t ? t->localPosition() : Vector3{}; };
}
auto SetLocalPosition(TransformRef t) {
    return [t](Vector3 v) {
        if (t) t->SetLocalPosition(v);
    };
}
auto GetLocalScale(TransformRef t) {
    return [t] { return t ? t->localScale() : Vector3{}; };
}
auto SetLocalScale(TransformRef t) {
    return [t](Vector3 v) {
        if (t) t->SetLocalScale(v);
    };
}
// Here the Euler angles are handled as three plain numbers in degrees. Rotate works on quaternions
// instead.
auto GetLocalEuler(TransformRef t) {
    return [t] { return t ? t->localEulerAngles() : Vector3{}; };
}
auto SetLocalEuler(TransformRef t) {
    return [t](Vector3 v) {
        if (t) t->SetLocalEulerAngles(v);
    };
}

// One axis of a position; the other axes keep whatever they are at each step.
Tween MoveAxis(Transform* target, int axis, float to, float duration, bool local) {
    if (!Check(target)) return {};
    TransformRef t(target);
    // Everything is captured by value, as the lambdas run long after this call has returned.
    auto get = [t, axis, local]() -> float {
        if (!t) return 0.f;
        Vector3 p = local ? t->localPosition() : t->position();
        // Axis 0 is x, 1 is y and any other value is z; the setter below must choose in the same
        // way.
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    // The whole position is read again at each step and one component replaced: with axis 1 and v
    // = 5, (1, 2, 3) becomes (1, 5, 3). So an x tween and a y tween can run on one transform
    // together; values captured at the start would make each undo the other.
    auto set = [t, axis, local](float v) {
        if (!t) return;
        Vector3 p = local ? t->localPosition() : t->position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local) {
            t->SetLocalPosition(p);
        } else {
            t->SetPosition(p);
        }
    };
    return Start(target, detail::MakeTween<detail::ValueTweener<float>>(get, set, to, duration));
}

Tween Rotate(Transform* target, Vector3 toEuler, float duration, RotateMode mode, bool local) {
    if (!Check(target)) return {};
    TransformRef t(target);
    // The handle is tested before local, so neither rotation is read from a transform that has
    // gone.
    auto get = [t, local] { return !t ? Quaternion{} : local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](Quaternion q) {
        if (!t) return;
        if (local) {
            t->SetLocalRotation(q);
        } else {
            t->SetRotation(q);
        }
    };
    // The end stays in Euler angles: a quaternion could not tell 360 degrees from 0, which the
    // modes with full turns need.
    return Start(target, detail::MakeTween<detail::RotationTweener>(get, set, toEuler, duration, mode));
}

// Shared by the world and local path shortcuts. The waypoints come by value and are moved on, so a
// caller's temporary list is not copied.
Tween Path(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
           bool local) {
    if (!Check(target)) return {};
    TransformRef t(target);
    // Two full branches, since the getters are lambdas of different types and a conditional
    // expression could not choose between them. Only one branch runs, so the waypoints are moved
    // once.
    if (local) {
        return Start(target, detail::MakeTween<detail::PathTweener>(GetLocalPosition(t), SetLocalPosition(t),
                                                                    std::move(waypoints), duration, type, resolution));
    }
    return Start(target, detail::MakeTween<detail::PathTweener>(GetPosition(t), SetPosition(t), std::move(waypoints),
                                                                duration, type, resolution));
}

}  // namespace

Tween MoveTo(Transform* target, Vector3 to, float duration) {
    if (!Check(target)) return {};
    TransformRef t(target);
    return Start(target,
                 detail::MakeTween<detail::ValueTweener<Vector3>>(GetPosition(t), SetPosition(t), to, duration));
}
// The last argument chooses world (false) or local (true) space.
Tween MoveXTo(Transform* target, float to, float duration) { return MoveAxis(target, 0, to, duration, false); }
Tween MoveYTo(Transform* target, float to, float duration) { return MoveAxis(target, 1, to, duration, false); }
Tween MoveZTo(Transform* target, float to, float duration) { return MoveAxis(target, 2, to, duration, false); }

Tween LocalMoveTo(Transform* target, Vector3 to, float duration) {
    if (!Check(target)) return {};
    TransformRef t(target);
    return Start(target, detail::MakeTween<detail::ValueTweener<Vector3>>(GetLocalPosition(t), SetLocalPosition(t), to,
                                                                          duration));
}
Tween LocalMoveXTo(Transform* target, float to, float duration) { return MoveAxis(target, 0, to, duration, true); }
Tween LocalMoveYTo(Transform* target, float to, float duration) { return MoveAxis(target, 1, to, duration, true); }
Tween LocalMoveZTo(Transform* target, float to, float duration) { return MoveAxis(target, 2, to, duration, true); }

Tween ScaleTo(Transform* target, Vector3 to, float duration) {
    if (!Check(target)) return {};
    TransformRef t(target);
    return Start(target,
                 detail::MakeTween<detail::ValueTweener<Vector3>>(GetLocalScale(t), SetLocalScale(t), to, duration));
}
// Uniform scale: 2 becomes (2, 2, 2). The null check is left to the Vector3 overload.
Tween ScaleTo(Transform* target, float to, float duration) { return ScaleTo(target, Vector3{to, to, to}, duration); }

Tween RotateTo(Transform* target, Vector3 toEuler, float duration, RotateMode mode) {
    return Rotate(target, toEuler, duration, mode, false);
}
Tween LocalRotateTo(Transform* target, Vector3 toEuler, float duration, RotateMode mode) {
    return Rotate(target, toEuler, duration, mode, true);
}

Tween PathTo(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return Path(target, std::move(waypoints), duration, type, resolution, false);
}
Tween LocalPathTo(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return Path(target, std::move(waypoints), duration, type, resolution, true);
}

// The punches act on local values, so a moving parent does not disturb them. punch is an offset,
// not an end value.
Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(target)) return {};
    TransformRef t(target);
    return Start(target, detail::WaypointTweener::MakePunch(GetLocalPosition(t), SetLocalPosition(t), punch, duration,
                                                            vibrato, elasticity));
}
Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(target)) return {};
    TransformRef t(target);
    return Start(target, detail::WaypointTweener::MakePunch(GetLocalScale(t), SetLocalScale(t), punch, duration,
                                                            vibrato, elasticity));
}
// The punch is in degrees for each local Euler axis: (0, 0, 30) swings about z alone.
Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(target)) return {};
    TransformRef t(target);
    return Start(target, detail::WaypointTweener::MakePunch(GetLocalEuler(t), SetLocalEuler(t), punch, duration,
                                                            vibrato, elasticity));
}

// Passing a Vector3 chooses the overload below rather than this one again; it also does the null
// check, so a null transform warns once. A strength of 2 becomes (2, 2, 0), leaving z still.
Tween ShakePosition(Transform* target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(target, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}
// Shakes take the duration before the strength, while moves and punches take the amount first. In
// the float overload both are floats, so swapped arguments would still compile.
Tween ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!Check(target)) return {};
    TransformRef t(target);
    return Start(target, detail::WaypointTweener::MakeShake(GetLocalPosition(t), SetLocalPosition(t), strength,
                                                            duration, vibrato, randomness, fadeOut));
}
// The scale has no overload for a strength per axis, so the vector is built here, with z left at
// 0.
Tween ShakeScale(Transform* target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!Check(target)) return {};
    TransformRef t(target);
    return Start(target,
                 detail::WaypointTweener::MakeShake(GetLocalScale(t), SetLocalScale(t), Vector3{strength, strength, 0},
                                                    duration, vibrato, randomness, fadeOut));
}
Tween ShakeRotation(Transform* target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!Check(target)) return {};
    TransformRef t(target);
    // Only z turns, which keeps a flat object in its plane: the default strength of 90 gives (0,
    // 0, 90).
    return Start(target, detail::WaypointTweener::MakeShake(GetLocalEuler(t), SetLocalEuler(t), Vector3{0, 0, strength},
                                                            duration, vibrato, randomness, fadeOut));
}

}  // namespace engine
