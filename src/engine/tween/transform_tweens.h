#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

// The transform owns these tweens: they end with its object, and `KillTweens(transform)` stops them.
namespace toepoke {

Tween MoveTo(Transform& transform, Vec3 to, float seconds);
Tween MoveXTo(Transform& transform, float to, float seconds);
Tween LocalMoveTo(Transform& transform, Vec3 to, float seconds);
Tween LocalMoveXTo(Transform& transform, float to, float seconds);
Tween LocalMoveYTo(Transform& transform, float to, float seconds);

Tween ScaleTo(Transform& transform, Vec3 to, float seconds);
Tween ScaleTo(Transform& transform, float to, float seconds);
Tween ScaleXTo(Transform& transform, float to, float seconds);

/// By Euler angles, each the short way round from the present ones. With `From` or `Relative` the angles are
/// taken as written, so `LocalRotateTo(t, {0, 0, 360}, 1).Relative()` is a full turn.
Tween LocalRotateTo(Transform& transform, Vec3 degrees, float seconds);
/// The same in world space.
Tween RotateTo(Transform& transform, Vec3 degrees, float seconds);

/// Swings out by `punch` and dies away to the starting value. `vibrato` is the number of swings a second, and
/// `elasticity` (0..1) how far it swings to the opposite side. All in local space.
Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& transform, Vec3 degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);

}  // namespace toepoke
