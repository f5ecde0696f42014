/*
 * Keeps a collider's collision geometry, world pose and bounding box in step with its transform,
 * and turns that geometry into triangles on request. Refreshing does nothing while the transform's
 * version stands still, unless the shape was placed elsewhere or invalidated; geometry is rebuilt
 * for a new scale, and a mere movement just places it again.
 */
#include "engine/physics/detail/shape.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/detail/body.h"

namespace toepoke::physics {
namespace {

/// Rounding makes the scale of a turning hierarchy wobble by less than this.
constexpr float kScaleTolerance = 1e-3f;

/// The corners of a convex shape, or points spread over a round one.
std::vector<btVector3> HullPoints(const btConvexShape& shape) {
  if (shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
    const auto& hull = static_cast<const btConvexHullShape&>(shape);
    return {hull.getUnscaledPoints(), hull.getUnscaledPoints() + hull.getNumPoints()};
  }
  std::vector<btVector3> points;
  for (int i = 0; i < 27; ++i) {
    // Counts through all 27 combinations of -1, 0 and 1: i = 5 gives (1, 0, -1). The middle one, i
    // = 13, is zero and has no direction, which leaves 26.
    const btVector3 direction(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
    if (!direction.isZero()) points.push_back(shape.localGetSupportingVertex(direction));
  }
  return points;
}

struct TriangleCollector : btTriangleCallback {
  std::vector<btVector3> corners;
  void processTriangle(btVector3* triangle, int, int) override {
    corners.insert(corners.end(), triangle, triangle + 3);
  }
};

std::vector<btVector3> HullTriangles(const btConvexShape& shape) {
  const std::vector<btVector3> points = HullPoints(shape);
  if (points.empty()) return {};
  btConvexHullComputer hull;
  hull.compute(&points[0].x(), sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
  const auto corner = [&](int vertex) { return points[hull.original_vertex_index[vertex]]; };

  std::vector<btVector3> corners;
  for (int face = 0; face < hull.faces.size(); ++face) {
    const btConvexHullComputer::Edge& first = hull.edges[hull.faces[face]];
    const int apex = first.getSourceVertex();
    // Fans the face out from its first corner. A face a, b, c, d gives a b c and a c d, and stops
    // at the edge that leads back to a.
    for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != apex;
         edge = edge->getNextEdgeOfFace()) {
      corners.insert(corners.end(),
                     {corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
    }
  }
  return corners;
}

}  // namespace

Shape::Shape(Collider& collider) : collider(collider) {}
Shape::~Shape() = default;

void Shape::Refresh() {
  const Transform& transform = collider.transform();
  if (!_outdated && !_displaced && transform.version() == _version) return;
  _version = transform.version();

  const Vec3 scale = transform.lossyScale();
  // The comparison is with the scale last built, so small changes in one direction add up until
  // they force a rebuild.
  if (_outdated || Distance(scale, _scale) > kScaleTolerance) Rebuild(scale);
  Place(ToBullet(transform.TransformPoint(collider.center()), transform.rotation()));
  // Must follow `Place`, which sets the flag, or the next refresh would do the work again for
  // nothing.
  _displaced = false;
}

void Shape::Place(const btTransform& pose) {
  probe.setWorldTransform(pose);
  geometry->getAabb(pose, min, max);
  _displaced = true;
}

void Shape::Rebuild(Vec3 scale) {
  if (body) body->Dismantle();
  collider.Build(*this, scale);
  // The probe holds a plain pointer, so it has to be given the new geometry after each build.
  probe.setCollisionShape(geometry.get());
  _scale = scale;
  _outdated = false;
}

bool Shape::Ignores(const Shape& other) const {
  return std::any_of(_ignored.begin(), _ignored.end(),
                     [&](const Ref<Collider>& ignored) { return ignored.get() == &other.collider; });
}

void Shape::Ignore(Shape& other, bool ignore) {
  // Clearing out the old entry first prevents duplicates, and entries whose collider is gone leave
  // along with it.
  std::erase_if(_ignored, [&](const Ref<Collider>& one) { return !one || one.get() == &other.collider; });
  if (ignore) _ignored.emplace_back(other.collider);
  if (body) body->Wake();
}

void Shape::AppendTriangles(std::vector<Vec3>& points) const {
  TriangleCollector surface;
  if (geometry->isConvex()) {
    surface.corners = HullTriangles(static_cast<const btConvexShape&>(*geometry));
  } else {
    const btVector3 far(1e6, 1e6, 1e6);
    // Whatever is not convex is taken to be concave, so a compound must never get here.
    static_cast<const btConcaveShape&>(*geometry).processAllTriangles(&surface, -far, far);
  }
  // Corners come in the shape's own space, and the pose used is that of the last `Refresh` or
  // `Place`.
  for (const btVector3& corner : surface.corners) points.push_back(ToVec3(pose() * corner));
}

}  // namespace toepoke::physics
