#pragma once

#include <deque>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace toepoke {

/// The look of a line or a trail. Its curves run from 0 at the first point (a trail's head) to 1 at the last.
struct RibbonStyle {
  float width = 0.2f;
  Curve widthCurve{{0, 1}};
  Gradient colors{};
  /// Stretched across the ribbon: `Square` has hard edges, `Streak` soft ones.
  SpriteShape look = SpriteShape::Square;
  /// Lies level, as a mark on the ground does, in place of turning to the camera.
  bool flat = false;
  bool onTop = false;
  int order = 0;
};

class LineRenderer : public Renderer {
 public:
  RibbonStyle style;
  std::vector<Vec3> positions;  ///< In the world.

  void Submit(DrawList& list) override;
};

/// A ribbon along the way that its object has come.
class TrailRenderer : public Renderer {
 public:
  RibbonStyle style;
  /// Seconds for which a point lasts.
  float time = 0.5f;
  float minVertexDistance = 0.25f;
  /// While false the trail is broken off, and what there is of it fades.
  bool emitting = true;

  void Clear() { _points.clear(); }
  int positionCount() const { return static_cast<int>(_points.size()); }
  void Submit(DrawList& list) override;

 private:
  struct Point {
    Vec3 position;
    float born;
    bool joinsOlder;
  };
  void OnEnable() override;
  void OnDisable() override;
  void Follow();

  std::deque<Point> _points;  // newest first
  bool _wasEmitting = false;
};

}  // namespace toepoke
