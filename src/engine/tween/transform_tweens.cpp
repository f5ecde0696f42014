#include "engine/tween/transform_tweens.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace toepoke {
namespace {

/// One of a transform's vector properties.
struct Property {
  Vec3 (Transform::*get)() const;
  Transform& (Transform::*set)(Vec3);
};

constexpr Property kPosition{&Transform::position, &Transform::position};
constexpr Property kLocalPosition{&Transform::localPosition, &Transform::localPosition};
constexpr Property kScale{&Transform::localScale, &Transform::localScale};
constexpr Property kAngles{&Transform::eulerAngles, &Transform::eulerAngles};
constexpr Property kLocalAngles{&Transform::localEulerAngles, &Transform::localEulerAngles};

/// Shakes are only for the eye, so they leave the game's random source alone.
struct ShakeRandom : RandomSource {};

Tween TweenVector(Transform& transform, Property property, Vec3 to, float seconds) {
  return TweenProperty(
      transform, [&transform, property] { return (transform.*property.get)(); },
      [&transform, property](Vec3 value) { (transform.*property.set)(value); }, to, seconds);
}

Tween TweenAxis(Transform& transform, Property property, int axis, float to, float seconds) {
  const auto set = [&transform, property, axis](float value) {
    Vec3 vector = (transform.*property.get)();
    vector[axis] = value;
    (transform.*property.set)(vector);
  };
  return TweenProperty(
      transform, [&transform, property, axis] { return (transform.*property.get)()[axis]; }, set, to,
      seconds);
}

Tween TweenAngles(Transform& transform, Property property, Vec3 to, float seconds) {
  const auto nearestSpelling = [&transform, property, to] {
    const Vec3 now = (transform.*property.get)();
    return to + Vec3(DeltaAngle(to.x, now.x), DeltaAngle(to.y, now.y), DeltaAngle(to.z, now.z));
  };
  return TweenProperty(
      transform, nearestSpelling, [&transform, property](Vec3 value) { (transform.*property.set)(value); },
      to, seconds);
}

/// Sets the property to `path(start, progress)`, where `start` is its value when the tween begins.
Tween Follow(Transform& transform, Property property, float seconds, std::function<Vec3(Vec3, float)> path) {
  const auto start = std::make_shared<Vec3>();
  return TweenProgress(
      transform, seconds,
      [&transform, property, start, path = std::move(path)](float t) {
        (transform.*property.set)(path(*start, t));
      },
      [&transform, property, start] { *start = (transform.*property.get)(); });
}

Tween Jump(Transform& transform, Property property, Vec3 to, float height, int jumps, float seconds) {
  const auto hops = [=](Vec3 start, float t) {
    const float hop = glm::fract(t * std::max(jumps, 1));
    return LerpUnclamped(start, to, t) + kUp * (4 * hop * (1 - hop) * height);
  };
  return Follow(transform, property, seconds, hops).Ease(Ease::Linear);
}

/// Visits each offset from the starting value and comes home. With `slowing`, every leg is longer than the
/// last.
Tween Wobble(Transform& transform, Property property, float seconds, std::vector<Vec3> offsets,
             bool slowing) {
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  const auto path = [offsets, slowing](Vec3 start, float t) {
    const int legs = static_cast<int>(offsets.size()) - 1;
    const auto timeOf = [&](int stop) {
      return slowing ? stop * (stop + 1.f) / (legs * (legs + 1.f)) : static_cast<float>(stop) / legs;
    };
    int leg = 0;
    while (leg + 1 < legs && timeOf(leg + 1) < t) ++leg;
    const float along = Eased(Ease::OutQuad, InverseLerp(timeOf(leg), timeOf(leg + 1), t));
    return start + Lerp(offsets[leg], offsets[leg + 1], along);
  };
  return Follow(transform, property, seconds, path).Ease(Ease::Linear);
}

int LegCount(float seconds, int vibrato) { return std::max(TruncateToInt(vibrato * seconds), 2); }

Tween Punch(Transform& transform, Property property, Vec3 punch, float seconds, int vibrato,
            float elasticity) {
  const int legs = LegCount(seconds, vibrato);
  std::vector<Vec3> offsets;
  for (int i = 0; i + 1 < legs; ++i) {
    const float left = 1 - static_cast<float>(i) / legs;
    offsets.push_back(punch * left * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return Wobble(transform, property, seconds, std::move(offsets), true);
}

Tween Jolt(Transform& transform, Property property, float seconds, const Shake& shake) {
  RandomSource& random = Module<ShakeRandom>();
  const int legs = LegCount(seconds, shake.vibrato);
  float angle = random.Range(0.f, 360.f);
  std::vector<Vec3> offsets;
  for (int i = 0; i + 1 < legs; ++i) {
    angle += 180 + random.Range(-shake.randomness, shake.randomness);
    const Vec3 direction = Euler(0, random.Range(-shake.randomness, shake.randomness), angle) * kRight;
    offsets.push_back(direction * shake.strength * (shake.fadeOut ? 1 - static_cast<float>(i) / legs : 1));
  }
  return Wobble(transform, property, seconds, std::move(offsets), shake.fadeOut);
}

}  // namespace

Tween MoveTo(Transform& transform, Vec3 to, float seconds) {
  return TweenVector(transform, kPosition, to, seconds);
}
Tween MoveXTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kPosition, 0, to, seconds);
}
Tween MoveYTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kPosition, 1, to, seconds);
}
Tween MoveZTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kPosition, 2, to, seconds);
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
Tween LocalMoveZTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kLocalPosition, 2, to, seconds);
}

Tween ScaleTo(Transform& transform, Vec3 to, float seconds) {
  return TweenVector(transform, kScale, to, seconds);
}
Tween ScaleTo(Transform& transform, float to, float seconds) { return ScaleTo(transform, Vec3(to), seconds); }
Tween ScaleXTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kScale, 0, to, seconds);
}
Tween ScaleYTo(Transform& transform, float to, float seconds) {
  return TweenAxis(transform, kScale, 1, to, seconds);
}

Tween RotateTo(Transform& transform, Vec3 degrees, float seconds) {
  return TweenAngles(transform, kAngles, degrees, seconds);
}
Tween LocalRotateTo(Transform& transform, Vec3 degrees, float seconds) {
  return TweenAngles(transform, kLocalAngles, degrees, seconds);
}

Tween RotateTo(Transform& transform, Quat to, float seconds) {
  const auto start = std::make_shared<Quat>();
  return TweenProgress(
      transform, seconds, [&transform, start, to](float t) { transform.rotation(glm::slerp(*start, to, t)); },
      [&transform, start] { *start = transform.rotation(); });
}

Tween JumpTo(Transform& transform, Vec3 to, float height, int jumps, float seconds) {
  return Jump(transform, kPosition, to, height, jumps, seconds);
}
Tween LocalJumpTo(Transform& transform, Vec3 to, float height, int jumps, float seconds) {
  return Jump(transform, kLocalPosition, to, height, jumps, seconds);
}

Tween PunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(transform, kLocalPosition, punch, seconds, vibrato, elasticity);
}
Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(transform, kScale, punch, seconds, vibrato, elasticity);
}
Tween PunchRotation(Transform& transform, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  return Punch(transform, kLocalAngles, degrees, seconds, vibrato, elasticity);
}

Tween ShakePosition(Transform& transform, float seconds, Shake shake) {
  return Jolt(transform, kLocalPosition, seconds, shake);
}
Tween ShakeScale(Transform& transform, float seconds, Shake shake) {
  return Jolt(transform, kScale, seconds, shake);
}
Tween ShakeRotation(Transform& transform, float seconds, Shake shake) {
  return Jolt(transform, kLocalAngles, seconds, shake);
}

}  // namespace toepoke
