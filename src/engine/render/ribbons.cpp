/*
 * Turns a line's positions or a trail's aged points into strips of rungs in a draw list. Both
 * renderers reduce their points to a position and a place along the ribbon, then share one routine
 * for the geometry. The trail gathers its points in the effects phase while enabled, and
 * submitting reads them without changing them.
 */
#include "engine/render/ribbons.h"

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"

namespace toepoke {
namespace {

struct RibbonPoint {
  Vec3 position;
  float along;  // 0..1
};

void SubmitRibbon(DrawList& list, const RibbonStyle& style, const std::vector<RibbonPoint>& points) {
  if (points.size() < 2) return;
  list.BeginEffect(BuiltinSprite(style.look), points.front().position,
                   {.order = style.order, .onTop = style.onTop});
  Vec3 side(0);
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [position, along] = points[i];
    // The neighbours on both sides give the direction, clamped at the ends: of four points the
    // first uses 0 and 1, the second 0 and 2.
    const Vec3 tangent = points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
    const Vec3 across = Normalized(Cross(style.flat ? kUp : list.view().position - position, tangent));
    // Where points coincide or the ribbon runs straight at the camera there is no direction
    // across, so the last good one carries on.
    if (across != Vec3(0)) side = across;
    list.AddRung(position, side * (style.width * style.widthCurve.Evaluate(along) / 2),
                 style.colors.Evaluate(along), i > 0);
  }
}

}  // namespace

void LineRenderer::Submit(DrawList& list) {
  std::vector<RibbonPoint> points;
  for (Vec3 position : positions) {
    const float along = points.size() / std::max(positions.size() - 1.f, 1.f);
    points.push_back({position, along});
  }
  SubmitRibbon(list, style, points);
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  OnPhase(Phase::Effects).Add(this, &TrailRenderer::Follow);
}

// Clearing makes the first point after re-enabling start a new piece, even if `_wasEmitting` is
// still true.
void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  OnPhase(Phase::Effects).Remove(this);
  Clear();
}

void TrailRenderer::Follow() {
  const float now = Time::time();
  // One expired point stays while its neighbour lives, so that the tail shrinks smoothly.
  const auto expired = [&](size_t fromEnd) { return now - _points[_points.size() - fromEnd].born > time; };
  while (!_points.empty() && expired(std::min<size_t>(2, _points.size()))) _points.pop_back();

  const bool continues = std::exchange(_wasEmitting, emitting) && !_points.empty();
  if (!emitting) return;
  const Vec3 here = transform().position();
  // The newest point rides along with the object until it is far enough from the one before.
  if (continues && _points.size() > 1 && _points[0].joinsOlder &&
      Distance(_points[0].position, _points[1].position) < minVertexDistance) {
    // A point that begins a piece is not replaced, as its successor would be joined across the
    // gap.
    _points.pop_front();
  }
  _points.push_front({here, now, continues});
}

void TrailRenderer::Submit(DrawList& list) {
  const float now = Time::time();
  std::vector<RibbonPoint> run;
  for (const Point& point : _points) {
    RibbonPoint next{point.position, (now - point.born) / std::max(time, 1e-4f)};
    if (next.along > 1 && !run.empty()) {
      // Cuts the tail where its age is exactly `time`: between places 0.8 and 1.2 the end lies
      // halfway.
      next = {Lerp(run.back().position, next.position, InverseLerp(run.back().along, next.along, 1)), 1};
    }
    run.push_back(next);
    if (!point.joinsOlder) SubmitRibbon(list, style, std::exchange(run, {}));
  }
  SubmitRibbon(list, style, run);
}

}  // namespace toepoke
