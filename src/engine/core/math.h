#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says radians.
namespace toepoke {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha in 0..1, as displayed (sRGB).
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kClear{0, 0, 0, 0};

/// From 0xRRGGBB.
inline Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}
inline Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

/// Unlike std::clamp, well defined when `min` exceeds `max`, which designer numbers can cause.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1 : -1; }

template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  static_assert(!std::is_integral_v<T>, "write the first value as a float");
  return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
/// The share of the remaining way to cover in `seconds` so that 1% is left after `dampTime`.
float Damp(float dampTime, float seconds);
/// Smooth two-dimensional noise in 0..1.
float PerlinNoise(float x, float y);

/// These saturate at the ends of `int`, and NaN gives 0. Halves round to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
/// A copy with one coordinate replaced.
inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
/// The ground plane's (x, z).
inline Vec2 ToVector2(Vec3 v) { return {v.x, v.z}; }
/// A range (x, y) read as its two ends: the point at `t`, clamped, and where `value` lies in it, in 0..1.
inline float Lerp(Vec2 range, float t) { return Lerp(range.x, range.y, t); }
inline float InverseLerp(Vec2 range, float value) { return InverseLerp(range.x, range.y, value); }
Vec3 Cross(Vec3 a, Vec3 b);
/// A vector no longer than 1e-5 gives zero.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Turns `current` towards `target`, keeping its length.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians);
bool IsFinite(Vec3 v);

/// Applied z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
/// Both take the short way round and clamp `t`.
Quat Slerp(Quat from, Quat to, float t);
Quat Nlerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return size() * 0.5f; }
  bool Contains(Vec3 point) const;
  void Encapsulate(Vec3 point);
  /// The box around this one after it has been transformed.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace toepoke
