/*
 * Paints balls by formula: each pattern is a function from a point on the unit sphere to a colour,
 * with y up and the front at negative z. The helpers at the top measure the point, by its angle,
 * its distance to evenly spread spots or to a seam, or its place in an oval on the front, and the
 * patterns turn those numbers into colours. Where details overlap, the one on top is tested first,
 * as the first match returns. Nothing is kept between calls but the tables of spots.
 */
#include "content/skins/ball_patterns.h"

#include <array>
#include <iterator>

namespace toepoke::BallPatterns {
namespace {

const Color kInk = Rgb(0x20233a);
const Color kRed = Rgb(0xf0323f);

/// Round the vertical axis, 0..1.
float Turn(Vec3 p) { return std::atan2(p.z, p.x) / (2 * kPi) + 0.5f; }
/// From the top to the bottom, 0..1.
float Descent(Vec3 p) { return std::acos(Clamp(p.y, -1, 1)) / kPi; }
bool IsOdd(float value) { return FloorToInt(value) % 2 != 0; }

/// Within an ellipse on the front half, seen from the front.
bool InOval(Vec3 p, Vec2 centre, Vec2 radii) { return p.z < 0 && SqrLength((Vec2(p) - centre) / radii) < 1; }
bool InDisc(Vec3 p, Vec2 centre, float radius) { return InOval(p, centre, Vec2(radius)); }
/// Folds the left half onto the right, for whatever a face has two of.
Vec3 Mirrored(Vec3 p) { return {std::abs(p.x), p.y, p.z}; }

/// `skin`, with two glinting eyes.
Color WithEyes(Vec3 p, Color skin, Vec2 right, float radius) {
  // Only the right eye is given; folding the point makes the left. The glint comes first, or the
  // ink would cover it.
  if (InDisc(Mirrored(p), right + Vec2(0, radius * 0.35f), radius * 0.35f)) return kWhite;
  return InDisc(Mirrored(p), right, radius) ? kInk : skin;
}

/// The distances to the nearest two of `kCount` points that are spread evenly over the sphere.
template <int kCount>
Vec2 NearestSpots(Vec3 p) {
  static const auto spots = [] {
    constexpr float kGoldenAngle = 2.39996f;
    std::array<Vec3, kCount> points;
    for (int i = 0; i < kCount; ++i) {
      // Even steps in height cut bands of equal area, and the golden angle keeps neighbours apart.
      // Half a step is left at each pole: with nine spots y runs from 0.889 to -0.889.
      const float y = 1 - (2.f * i + 1) / kCount, ring = std::sqrt(1 - y * y);
      points[i] = {ring * std::cos(kGoldenAngle * i), y, ring * std::sin(kGoldenAngle * i)};
    }
    return points;
  }();
  float first = 4, second = 4;
  for (const Vec3& spot : spots) {
    // The squared chord, which holds for unit vectors only, so callers have to normalise a point
    // they have shifted.
    const float squared = 2 - 2 * Dot(p, spot);
    // Second is updated before first because it needs the old first: with 0.5 and 0.9 held, a spot
    // at 0.2 moves 0.5 into second, then takes first.
    second = std::min(second, std::max(first, squared));
    first = std::min(first, squared);
  }
  return {std::sqrt(std::max(first, 0.f)), std::sqrt(second)};
}

/// Smooth and seamless, in about -1..1.
float Ripple(Vec3 p) {
  return (std::sin(p.x + 1.7f * std::sin(p.y * 1.3f)) + std::sin(p.y + 1.7f * std::sin(p.z * 1.1f + 2)) +
          std::sin(p.z + 1.7f * std::sin(p.x * 1.2f + 4))) /
         2.2f;
}

/// How far from the seam that joins a ball's two dumbbells of cloth.
float FromSeam(Vec3 p) { return std::abs(p.z - 1.05f * (p.x * p.x - p.y * p.y)); }

}  // namespace

Color Basketball(Vec3 p) {
  constexpr float kGroove = 0.045f;
  const bool isGroove =
      std::abs(p.x) < kGroove || std::abs(p.y) < kGroove || std::abs(std::abs(p.x) - 0.68f) < kGroove * 0.75f;
  return isGroove ? Rgb(0x3a2018) : Rgb(0xff7f22);
}

Color Tennis(Vec3 p) { return FromSeam({p.z, p.x, p.y}) < 0.11f ? kWhite : Rgb(0xdff52a); }

Color Baseball(Vec3 p) {
  const Vec3 turned(p.z, p.y, p.x);
  const float distance = FromSeam(turned);
  const bool isStitch = distance < 0.17f && IsOdd(std::atan2(turned.y, turned.x) * 14);
  return distance < 0.035f || isStitch ? kRed : Rgb(0xfff8ea);
}

Color Beach(Vec3 p) {
  const Color gores[] = {kRed, kWhite, Rgb(0x1e90ff), Rgb(0xffd92e), kWhite, Rgb(0x14c98c)};
  return std::abs(p.y) > 0.96f ? kWhite : gores[FloorToInt(Turn(p) * 6) % 6];
}

Color Volleyball(Vec3 p) {
  // Three strips on each face of a cube, each face's running across its neighbours'.
  const Vec3 size = glm::abs(p);
  // The largest component names the face, and dividing by it projects the point onto that face.
  // Taking the other axes in cyclic order turns the strips from face to face: on z they are split
  // along x, on x along y.
  const int face = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
  const float across = size[(face + 1) % 3] / size[face], along = size[(face + 2) % 3] / size[face];
  if (across > 0.95f || along > 0.95f || std::abs(across - 0.3f) < 0.03f) return Rgb(0x1b3a8c);
  return across > 0.3f ? Rgb(face == 1 ? 0xffffff : 0xffd92e) : Rgb(0x2470f0);
}

Color Watermelon(Vec3 p) {
  // The melon is cut open at the front: flesh, a pale rind, then the skin. Seeds stop at -0.7 to
  // stay off the rind.
  if (p.z < -0.62f) return NearestSpots<48>(p).x < 0.07f && p.z < -0.7f ? kInk : Rgb(0xff4560);
  if (p.z < -0.52f) return Rgb(0xf2ffd6);
  const float stripe = std::atan2(p.y, p.x) / kPi * 9 + 0.22f * std::sin(p.z * 16);
  return IsOdd(stripe) ? Rgb(0x0c5c2c) : Rgb(0x6fd648);
}

Color EightBall(Vec3 p) {
  // Folding the back onto the front puts the figure on both sides; it is symmetrical, so it reads
  // the same from behind.
  p.z = -std::abs(p.z);
  if (!InDisc(p, {0, 0}, 0.56f)) return kInk;
  if (InDisc(p, {0, 0.17f}, 0.08f) || InDisc(p, {0, -0.16f}, 0.1f)) return kWhite;
  return InDisc(p, {0, 0.17f}, 0.19f) || InDisc(p, {0, -0.16f}, 0.22f) ? kInk : kWhite;
}

Color Strawberry(Vec3 p) {
  // Twelve half-swings of PingPong make six whole leaves, so they meet where Turn jumps from 1 to
  // 0.
  if (Descent(p) < 0.12f + 0.16f * PingPong(Turn(p) * 12, 1)) return Rgb(0x1f9e3e);
  return NearestSpots<44>(p).x < 0.065f ? Rgb(0xffee8a) : Rgb(0xf5223f);
}

Color Lava(Vec3 p) {
  const Vec2 plates = NearestSpots<18>(Normalized(p + 0.06f * Ripple(p * 6.f)));
  // Near zero where two spots are equally far, which draws the cracks along the borders between
  // plates.
  const float fromCrack = plates.y - plates.x;
  if (fromCrack < 0.13f) return Lerp(Rgb(0xfff06a), Rgb(0xff4a12), fromCrack / 0.13f);
  return Lerp(Rgb(0x7a1c14), Rgb(0x2c1a22), (fromCrack - 0.13f) * 9);
}

Color Globe(Vec3 p) {
  const float height = Ripple(p * 3.1f) + 0.25f * Ripple(p * 9.f);
  if (std::abs(p.y) > 0.9f + 0.04f * height) return kWhite;
  if (height > 0.2f) return height > 0.75f ? Rgb(0xe3cf7a) : Rgb(0x59d04a);
  return height > 0.05f ? Rgb(0x4fc0ff) : Rgb(0x1a6fe8);
}

Color GasGiant(Vec3 p) {
  const uint32_t belts[] = {0xffe2a8, 0xf59b4a, 0xffd07a, 0xd9673a, 0xfff0cc};
  // The 1 keeps the sum positive where the ripple dips below zero near the top, so no negative
  // index arises.
  return Rgb(belts[FloorToInt(Descent(p) * 11 + 1 + 0.2f * Ripple(p * 5.f)) % std::size(belts)]);
}

Color Galaxy(Vec3 p) {
  // Where the ripple falls below about -0.86 the radius is negative and the star is left out.
  if (NearestSpots<50>(p).x < 0.03f + 0.035f * Ripple(p * 7.f)) return kWhite;
  const float cloud = Ripple(p * 2.4f);
  // The square fades the tint to nothing where the cloud changes sign, so the two colours meet
  // without an edge.
  return Lerp(Rgb(0x24166b), cloud > 0 ? Rgb(0xf04fd8) : Rgb(0x22b8ff), cloud * cloud * 1.1f);
}

Color Bullseye(Vec3 p) {
  // Descent reads only y, so passing the depth as y lays the rings round the z axis, alike on
  // front and back.
  const float ring = Descent({0, std::abs(p.z), 0}) * 11;
  return ring < 1 ? Rgb(0xffd92e) : IsOdd(ring) ? kRed : kWhite;
}

Color Chequers(Vec3 p) { return IsOdd(Turn(p) * 12) == IsOdd(Descent(p) * 6) ? kWhite : kInk; }

Color Panda(Vec3 p) {
  if (InDisc(Mirrored(p), {0.33f, 0.14f}, 0.075f)) return kWhite;
  const bool isPatch =
      InOval(Mirrored(p), {0.37f, 0.08f}, {0.22f, 0.27f}) || InOval(p, {0, -0.26f}, {0.15f, 0.1f});
  const bool isMouth = InDisc(p, {0, -0.35f}, 0.2f) && p.y < -0.45f;
  // Negating the point moves the last test to the back, where it paints a tail around y = -0.3.
  return isPatch || isMouth || InDisc(-p, {0, 0.3f}, 0.25f) ? kInk : kWhite;
}

Color Piglet(Vec3 p) {
  const bool isCheek = InDisc(Mirrored(p), {0.62f, -0.15f}, 0.17f);
  return WithEyes(p, Rgb(isCheek ? 0xff7fa6 : 0xffb3c8), {0.38f, 0.3f}, 0.13f);
}

Color Ladybird(Vec3 p) {
  if (InDisc(Mirrored(p), {0.24f, -0.08f}, 0.19f)) return WithEyes(p, kWhite, {0.22f, -0.1f}, 0.1f);
  const bool isSpot = NearestSpots<9>(Mirrored(p)).x < 0.27f;
  return InDisc(p, {0, -0.2f}, 0.58f) || std::abs(p.x) < 0.035f || isSpot ? kInk : kRed;
}

Color Bee(Vec3 p) {
  const bool isMouth = InDisc(p, {0, -0.12f}, 0.25f) && !InDisc(p, {0, -0.02f}, 0.28f);
  const bool isStripe = p.z > -0.68f && !IsOdd((p.z + 0.68f) * 2.9f);
  return WithEyes(p, isMouth || isStripe ? kInk : Rgb(0xffcb1f), {0.27f, 0.12f}, 0.14f);
}

Color Eyeball(Vec3 p) {
  if (InDisc(p, {-0.17f, 0.19f}, 0.1f)) return kWhite;
  if (InDisc(p, {0, 0}, 0.28f)) return kInk;
  if (InDisc(p, {0, 0}, 0.6f)) return Lerp(Rgb(0x5fe3ff), Rgb(0x1259c9), (Length(Vec2(p)) - 0.28f) / 0.32f);
  const float vein = PingPong(std::atan2(p.y, p.x) / kPi * 11 + 0.25f * std::sin(p.z * 11), 1);
  // Veins widen towards the back, from 0.025 at the iris's edge, where z is -0.8, to 0.205 at z =
  // 1.
  return vein < 0.1f * (p.z + 0.75f) + 0.03f ? kRed : kWhite;
}

Color Smiley(Vec3 p) {
  p.z = -std::abs(p.z);
  if (InDisc(p, {0, -0.08f}, 0.56f) && p.y < -0.12f) {
    return p.y > -0.26f ? kWhite : InDisc(p, {0, -0.68f}, 0.26f) ? Rgb(0xff5a76) : Rgb(0x6b2418);
  }
  return InOval(Mirrored(p), {0.3f, 0.28f}, {0.11f, 0.2f}) ? kInk : Rgb(0xffd92e);
}

Color Pumpkin(Vec3 p) {
  const bool isEye = p.y > 0.08f && p.y < 0.44f - 1.6f * std::abs(std::abs(p.x) - 0.33f);
  const float grin = 0.7f * p.x * p.x - 0.42f + 0.1f * PingPong(p.x * 8, 1);
  // The zigzag grin thins out towards its ends and is gone near |x| = 0.66.
  const bool isMouth = std::abs(p.y - grin) < 0.13f - 0.3f * p.x * p.x;
  if (p.z < 0 && (isEye || isMouth)) return Rgb(0x45190c);
  return Lerp(Rgb(0xc94f08), Rgb(0xff8a17), PingPong(Turn(p) * 20, 1) * 2.5f);
}

Color Lollipop(Vec3 p) {
  const uint32_t swirls[] = {0xff4fa3, 0xffffff, 0x3fd8e8, 0xffffff, 0xa45cff, 0xffffff};
  const Vec3 turned(p.x, p.z, p.y);
  // Turn's jump of 1 is six steps, the palette's length, so no seam shows in the spiral.
  return Rgb(swirls[FloorToInt((Turn(turned) + 1.8f * Descent(turned)) * 6) % std::size(swirls)]);
}

Color Apple(Vec3 p) {
  // Faint pale freckles, not a strawberry's seeds.
  if (NearestSpots<40>(p).x < 0.018f) return Rgb(0xffb8a0);
  const float streaks = 0.25f * PingPong(Turn(p) * 28 + 0.4f * Ripple(p * 4.f), 1);
  const Color red = Lerp(Rgb(0xb80c26), Rgb(0xff3d3d), Clamp01(0.55f + 0.45f * p.y + streaks));
  // A sunny cheek on one side.
  return Lerp(red, Rgb(0xf4c430), Clamp01(1.6f * (p.x - 0.55f) + 0.2f * Ripple(p * 6.f)));
}

Color HamsterShell(Vec3 p) {
  // Tested before the pale band, so the dots lie over it.
  if (NearestSpots<36>(p).x < 0.07f) return Rgb(0x9a4b08);
  if (std::abs(p.y) < 0.07f) return Rgb(0xfff1c9);
  return Lerp(Rgb(0xff8c1a), Rgb(0xffc24a), Clamp01(0.5f + 0.5f * p.y));
}

}  // namespace toepoke::BallPatterns
