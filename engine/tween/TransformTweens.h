#pragma once
// Tween shortcuts for transforms. Each tween's target is the transform: Tweens::Kill(transform)
// stops them, and they die silently with it. A null transform gives an empty handle and a warning.
// Angles in degrees, durations in seconds.
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// World position.
Tween MoveTo(Transform* target, Vector3 to, float duration);
Tween MoveXTo(Transform* target, float to, float duration);
Tween MoveYTo(Transform* target, float to, float duration);
Tween MoveZTo(Transform* target, float to, float duration);
// Local position.
Tween LocalMoveTo(Transform* target, Vector3 to, float duration);
Tween LocalMoveXTo(Transform* target, float to, float duration);
Tween LocalMoveYTo(Transform* target, float to, float duration);
Tween LocalMoveZTo(Transform* target, float to, float duration);
// Local scale.
Tween ScaleTo(Transform* target, Vector3 to, float duration);
Tween ScaleTo(Transform* target, float to, float duration);
// World or local rotation to Euler angles; Fast turns each axis the shortest way.
Tween RotateTo(Transform* target, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotateTo(Transform* target, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
// Along the waypoints from the current position, at constant speed; resolution: samples per
// curved segment.
Tween PathTo(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
             int resolution = 10);
Tween LocalPathTo(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                  int resolution = 10);
// Out along punch and back, vibrato times a second, fading; elasticity 0..1 how far past the start
// it swings back. Local position, local scale, local Euler angles.
Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
// Random jitter of up to strength, vibrato steps a second, randomness 0..180 degrees of turn between
// steps; a float strength shakes x and y (rotation: z only). Ends back at the start.
Tween ShakePosition(Transform* target, float duration, float strength = 1.f, int vibrato = 10, float randomness = 90.f,
                    bool fadeOut = true);
Tween ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f,
                    bool fadeOut = true);
Tween ShakeScale(Transform* target, float duration, float strength = 1.f, int vibrato = 10, float randomness = 90.f,
                 bool fadeOut = true);
Tween ShakeRotation(Transform* target, float duration, float strength = 90.f, int vibrato = 10, float randomness = 90.f,
                    bool fadeOut = true);

}  // namespace engine
