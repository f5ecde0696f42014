/*
 * Breaks shapes into straight segments and sends them through `DrawLine` to the one event that
 * `OnDebugLine` returns. Nothing is rendered here, so a shape appears only if a listener draws its
 * lines.
 */
#include "framework/common/debug_drawing.h"

#include "engine/core/engine.h"
#include "framework/common/geometry.h"

namespace toepoke {
namespace {

using GizmosExt::DrawLine;

struct DebugLines {
  Event<Vec3, Vec3, Color> drawn;
};

// `across` and `along` are two radii of the ring: their lengths set its size and their directions
// its plane.
void DrawRing(Vec3 centre, Vec3 across, Vec3 along, Color color) {
  constexpr int kSegments = 30;
  const auto point = [&](int i) {
    const Vec2 turn = MathUtil::Vector2FromAngle(360.f * i / kSegments);
    return centre + across * turn.x + along * turn.y;
  };
  // Each step is 360 / 30 = 12 degrees, and the last ends at `point(30)`, a full turn, which
  // closes the ring.
  for (int i = 0; i < kSegments; ++i) DrawLine(point(i), point(i + 1), color);
}

}  // namespace

Event<Vec3, Vec3, Color>& OnDebugLine() { return Module<DebugLines>().drawn; }

void DebugExt::DrawBox2D(Vec2 origin, Vec2 size, Color color) {
  GizmosExt::DrawBox(Vec3(origin, 0), size, color);
}

void DebugExt::DarwCross(Vec3 point, float size, Color color) {
  // `size` is half a stroke: 0.5 gives strokes 1 long.
  for (const Vec3& axis : {kRight, kUp}) DrawLine(point - axis * size, point + axis * size, color);
}

void DebugExt::DrawCircle(Vec3 origin, float radius, Color color) {
  DrawRing(origin, kRight * radius, kUp * radius, color);
}

void GizmosExt::DrawLine(Vec3 from, Vec3 to, Color color) { OnDebugLine().Invoke(from, to, color); }

void GizmosExt::DrawBox(Vec3 origin, Vec2 size, Color color) {
  const Vec3 x = kRight * (size.x / 2), y = kUp * (size.y / 2);
  const Vec3 corners[] = {origin - x - y, origin + x - y, origin + x + y, origin - x + y};
  for (int i = 0; i < 4; ++i) DrawLine(corners[i], corners[(i + 1) % 4], color);
}

void GizmosExt::DrawHorizontalCircle(Vec3 position, float radius, Color color) {
  DrawRing(position, kRight * radius, kForward * radius, color);
}

void GizmosExt::DrawArrow(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength,
                          float arrowHeadAngle) {
  const Vec3 tip = pos + direction;
  DrawLine(pos, tip, color);
  // With the default angle the strokes turn 200 and 160 degrees about the arrow's own up axis, so
  // both run back from the tip, 20 degrees either side of the shaft.
  for (const float turn : {180 + arrowHeadAngle, 180 - arrowHeadAngle}) {
    DrawLine(tip, tip + LookRotation(direction) * Euler(0, turn, 0) * kForward * arrowHeadLength, color);
  }
}

}  // namespace toepoke
