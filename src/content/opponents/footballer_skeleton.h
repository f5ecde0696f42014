#pragma once

#include "engine/animation/humanoid.h"
#include "engine/core/math.h"

namespace toepoke {

/// The footballer stands on the origin and faces +z, arms down, with every bone unturned.
struct RestBone {
  HumanBone bone;
  /// The hips name themselves.
  HumanBone parent;
  Vec3 position;
};

/// Parents come before their children.
const std::array<RestBone, kHumanBoneCount>& FootballerSkeleton();
Vec3 RestPosition(HumanBone bone);

inline const Vec3 kHeadCentre{0, 2.5f, 0};
inline constexpr float kHeadRadius = 0.52f;

/// Lets a limb be described once, by its right-hand bones, and built twice.
struct BodySide {
  /// -1 on the left.
  float sign;

  HumanBone operator()(HumanBone right) const {
    return sign > 0 ? right : static_cast<HumanBone>(static_cast<int>(right) - 1);
  }
  Vec3 operator()(Vec3 right) const { return {right.x * sign, right.y, right.z}; }
};

inline constexpr std::array<BodySide, 2> kBothSides = {{{-1}, {1}}};

}  // namespace toepoke
