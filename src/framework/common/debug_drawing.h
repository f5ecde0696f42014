#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

// Outlines for development tools. The game itself shows none of them.
namespace toepoke {

/// Where the lines go: from, to, colour.
Event<Vec3, Vec3, Color>& OnDebugLine();

/// In the xy plane.
namespace DebugExt {
void DrawBox2D(Vec2 origin, Vec2 size, Color color = kWhite);
void DarwCross(Vec3 point, float size, Color color);
void DrawCircle(Vec3 origin, float radius, Color color);
}  // namespace DebugExt

namespace GizmosExt {
void DrawLine(Vec3 from, Vec3 to, Color color);
void DrawBox(Vec3 origin, Vec2 size, Color color);
void DrawHorizontalCircle(Vec3 position, float radius, Color color);
void DrawArrow(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength = 0.25f,
               float arrowHeadAngle = 20);
}  // namespace GizmosExt

}  // namespace toepoke
