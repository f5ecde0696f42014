/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, with no scale
 * carried across.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace toepoke::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 ToVec3(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
// Bullet's getters feed a constructor that takes w first, and normalising removes accumulated
// rounding.
inline Quat ToQuat(const btQuaternion& q) {
  return glm::normalize(Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())));
}

}  // namespace toepoke::physics
