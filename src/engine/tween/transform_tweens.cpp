/*
 * Builds tweens that read and write one property of a transform through a pair of member pointers.
 * The plain moves and scales pass a getter, a setter and a target to `TweenProperty`; rotations
 * also adjust the value they start from. Punches have no target: they compute an offset from the
 * starting value for each moment. The closures hold the transform by reference, so they must not
 * run after it is gone.
 */
#include "engine/tween/transform_tweens.h"

namespace toepoke {
namespace {

/// One of a transform's vector properties.
struct Property {
  Vec3 (Transform::*get)() const;
  Transform& (Transform::*set)(Vec3);
};

// Getter and setter share a name here; the types of the fields in `Property` pick the overload.
constexpr Property kPosition{&Transform::position, &Transform::position};
constexpr Property kLocalPosition{&Transform::localPosition, &Transform::localPosition};
constexpr Property kScale{&Transform::localScale, &Transform::localScale};
constexpr Property kLocalAngles{&Transform::localEulerAngles, &Transform::localEulerAngles};
constexpr Property kAngles{&Transform::eulerAngles, &Transform::eulerAngles};

Tween TweenVector(Transform& transform, Property property, Vec3 to, float seconds) {
  return TweenProperty(
      transform, [&transform, property] { return (transform.*property.get)(); },
      [&transform, property](Vec3 value) { (transform.*property.set)(value); }, to, seconds);
}

Tween TweenAxis(Transform& transform, Property property, int axis, float to, float seconds) {
  const auto set = [&transform, property, axis](float value) {
    // Read afresh at each write, so the other two axes keep whatever else has moved them, such as
    // a second axis tween.
    Vec3 vector = (transform.*property.get)();
    vector[axis] = value;
    (transform.*property.set)(vector);
  };
  return TweenProperty(
      transform, [&transform, property, axis] { return (transform.*property.get)()[axis]; }, set, to,
      seconds);
}

Tween TweenAngles(Transform& transform, Property property, Vec3 degrees, float seconds) {
  // Shifts the start by whole turns and leaves the target as written: from 350 to 10 it gives -10,
  // so the value climbs 20 degrees instead of falling 340.
  const auto nearestSpelling = [&transform, property, degrees] {
    const Vec3 now = (transform.*property.get)();
    return degrees +
           Vec3(DeltaAngle(degrees.x, now.x), DeltaAngle(degrees.y, now.y), DeltaAngle(degrees.z, now.z));
  };
  const auto set = [&transform, property](Vec3 value) { (transform.*property.set)(value); };
  return TweenProperty(transform, nearestSpelling, set, degrees, seconds);
}

/// Swings out by `punch`, to and fro in ever longer and smaller legs, and comes home to the starting value.
Tween Punch(Transform& transform, Property property, Vec3 punch, float seconds, int vibrato,
            float elasticity) {
  // At least two, one out and one home: a single leg would start and end at offset 0 and show
  // nothing.
  const int legs = std::max(TruncateToInt(vibrato * seconds), 2);
  // Leg n lasts n times as long as the first. With 5 legs the stops fall at 1/15, 3/15, 6/15,
  // 10/15 and 1.
  const auto timeOf = [legs](int stop) { return stop * (stop + 1.f) / (legs * (legs + 1.f)); };
  const auto offsetAt = [=](int stop) {
    if (stop == 0 || stop == legs) return Vec3(0);
    // With 5 legs and an elasticity of 1 the stops lie at 1, -0.8, 0.6 and -0.4 of `punch`, then
    // at 0. An elasticity of 0 turns each back swing into a return to the start.
    return punch * (1 - (stop - 1.f) / legs) * (stop % 2 == 1 ? 1 : -Clamp01(elasticity));
  };
  // Shared, because `begin` stores the value that `show` reads and each closure has its own copy
  // of its captures.
  const auto start = std::make_shared<Vec3>();
  const auto show = [=, &transform](float t) {
    // Finds the leg that `t` falls in. With 5 legs, 0.3 is halfway between the stops at 0.2 and
    // 0.4, which eases to 0.75 of that leg. The bound on `leg` keeps t = 1 in the last one.
    int leg = 0;
    while (leg + 1 < legs && timeOf(leg + 1) < t) ++leg;
    const float along = Eased(Ease::OutQuad, InverseLerp(timeOf(leg), timeOf(leg + 1), t));
    (transform.*property.set)(*start + Lerp(offsetAt(leg), offsetAt(leg + 1), along));
  };
  const auto begin = [=, &transform] { *start = (transform.*property.get)(); };
  // Each leg is eased by itself; a curve over the whole would distort the times of the stops.
  return TweenProgress(transform, seconds, show, begin).Ease(Ease::Linear);
}

}  // namespace

Tween MoveTo(Transform& transform, Vec3 to, float seconds) {
  return TweenVector(transform, kPosition, to, seconds);
}
Tween MoveXTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kPosition, 0, to, seconds);
}

Tween LocalMoveTo(Transform& transform, Vec3 to, float seconds) {
  return TweenVector(transform, kLocalPosition, to, seconds);
}
Tween LocalMoveXTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kLocalPosition, 0, to, seconds);
}
Tween LocalMoveYTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kLocalPosition, 1, to, seconds);
}

Tween ScaleTo(Transform& transform, Vec3 to, float seconds) {
  return TweenVector(transform, kScale, to, seconds);
}
Tween ScaleTo(Transform& transform, float to, float seconds) { return ScaleTo(transform, Vec3(to), seconds); }
Tween ScaleXTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kScale, 0, to, seconds);
}

Tween RotateTo(Transform& transform, Vec3 degrees, float seconds) {
  return TweenAngles(transform, kAngles, degrees, seconds);
}
Tween LocalRotateTo(Transform& transform, Vec3 degrees, float seconds) {
  return TweenAngles(transform, kLocalAngles, degrees, seconds);
}

Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(transform, kScale, punch, seconds, vibrato, elasticity);
}
// The offsets are added to the angles as they stand. No short way round is needed, since the swing
// ends where it began.
Tween PunchRotation(Transform& transform, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  return Punch(transform, kLocalAngles, degrees, seconds, vibrato, elasticity);
}

}  // namespace toepoke
