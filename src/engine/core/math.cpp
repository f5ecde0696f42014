/*
 * Implements the scalar, vector, rotation and box arithmetic, as functions that keep no state.
 * Degenerate input mostly gets a defined answer instead of NaN: `Normalized` turns very short
 * vectors into zero, and the rotation functions test for that zero to pick a fallback axis or no
 * rotation. Angles pass between functions in degrees and become radians only around the
 * trigonometric calls.
 */
#include "engine/core/math.h"

#include <climits>

namespace toepoke {
namespace {

constexpr float kShortest = 1e-5f;

// Hashes the lattice point to one of 65536 directions and returns the offset's dot product with
// it. Top bits of 16384 give a quarter turn, so the result is `dy`.
float LatticeSlope(int64_t x, int64_t y, float dx, float dy) {
  uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  const float angle = static_cast<float>(hash >> 16) * (2 * kPi / 65536);
  return std::cos(angle) * dx + std::sin(angle) * dy;
}

Vec3 AnyPerpendicular(Vec3 v) {
  // Crossing with a nearly parallel vector would give almost zero, so a steep `v` is crossed with
  // `kRight` instead.
  return Normalized(Cross(v, std::abs(Normalized(v).y) < 0.9f ? kUp : kRight));
}

float WrapDegrees(float radians) {
  const float degrees = radians * kRadToDeg;
  // Rounding noise just below zero becomes 0 instead of almost 360, while -90 becomes 270.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
  // Returning `target` itself on the last step makes it arrive exactly, without overshooting. A
  // negative `maxDelta` moves away.
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
  // Flooring handles negatives: -30 with length 360 gives 330. The clamp catches rounding at the
  // ends.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// With length 3, a value of 4 has passed the far end by 1 and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float Damp(float dampTime, float seconds) {
  // Independent of the frame rate: with a `dampTime` of 1, a step of 0.5 covers 0.9, and two such
  // steps leave 0.1 * 0.1 = 0.01, as one whole step does.
  return dampTime > 0 ? 1 - std::pow(0.01f, seconds / dampTime) : 1;
}

float PerlinNoise(float x, float y) {
  // 64 bits wide, so that `column + 1` cannot overflow when `FloorToInt` saturates.
  const int64_t column = FloorToInt(x), row = FloorToInt(y);
  const float dx = x - std::floor(x), dy = y - std::floor(y);
  const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const auto along = [&](int up) {
    return Lerp(LatticeSlope(column, row + up, dx, dy - up),
                LatticeSlope(column + 1, row + up, dx - 1, dy - up), fade(dx));
  };
  // Unit slopes blend to at most about 0.7071 either way, so this factor brings them to 0.5 around
  // the middle. At whole coordinates the result is 0.5.
  return Clamp01(0.5f + 0.7071f * Lerp(along(0), along(1), fade(dy)));
}

int TruncateToInt(double value) {
  // Clamped before the cast, because casting an out-of-range double to `int` is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, INT_MIN, INT_MAX));
}
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kShortest ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 ClampLength(Vec3 v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec2 ClampLength(Vec2 v, float maxLength) { return ClampLength(Vec3(v, 0), maxLength); }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float distance = Distance(current, target);
  // The zero test matters when `maxDistance` is negative, where the division would otherwise be by
  // zero.
  return distance <= maxDistance || distance == 0 ? target
                                                  : current + (target - current) * (maxDistance / distance);
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 direction = Normalized(onto);
  return direction * Dot(v, direction);
}

// A zero `normal` projects to zero, which leaves `v` unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec3 from, Vec3 to) {
  // Needs no unit vectors and stays accurate near 0 and 180, unlike an arc cosine. Adding 0 turns
  // a dot product of -0 into +0, for which `atan2` gives 0 and not 180.
  return std::atan2(Length(Cross(from, to)), Dot(from, to) + 0.f) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians) {
  Vec3 axis = Normalized(Cross(Normalized(current), Normalized(target)));
  // Parallel vectors define no axis. For opposite ones any perpendicular will do; for equal ones
  // the angle is about zero.
  if (axis == Vec3(0)) axis = Normalized(Cross(current, AnyPerpendicular(current)));
  return AngleAxis(std::min(Angle(current, target), maxRadians * kRadToDeg), axis) * current;
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat Euler(Vec3 degrees) {
  const Vec3 half = degrees * (kDegToRad / 2);
  const float cx = std::cos(half.x), cy = std::cos(half.y), cz = std::cos(half.z);
  const float sx = std::sin(half.x), sy = std::sin(half.y), sz = std::sin(half.z);
  return {cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
          cy * cx * sz - sy * sx * cz};
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // `level` is not negative, so pitch stays within 90 degrees of the horizon: `Euler(100, 0, 0)`
  // comes back as (80, 180, 180).
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
  if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;
  const Vec3 right = Normalized(Cross(up, forward));
  // `up` is zero or parallel to `forward` here, so it cannot settle the roll.
  if (right == Vec3(0)) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
  return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(from) : axis);
}

// The conjugate, which is the inverse only for unit quaternions.
Quat Inverse(Quat rotation) { return {rotation.w, -rotation.x, -rotation.y, -rotation.z}; }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Nlerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign when the dot product is
  // negative takes the short way.
  return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

float Angle(Quat a, Quat b) {
  const Quat between = Inverse(a) * b;
  return 2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

bool Bounds::Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }

// A default box already holds the origin, so start from the first point when gathering points.
void Bounds::Encapsulate(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 middle = matrix * Vec4(center(), 1);
  const Vec3 half = extents();
  // Absolute matrix columns give the farthest reach along each axis: extents (1, 2, 3) turned 90
  // degrees about y become (3, 2, 1).
  const Vec3 reach =
      glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
  return {middle - reach, middle + reach};
}

}  // namespace toepoke
