/*
 * Turns primitives into vertices and triangles at the end of one growing mesh. Most round shapes
 * are a profile handed to `Lathe`, sheets go through `Surface`, and flat faces through `Polygon`,
 * which cuts them into ears. `AddVertex`, `AddTriangle` and `AddGrid` do the appending and keep
 * the winding and the skin array consistent. A `Part` notes where the arrays ended when it was
 * made, so a method that combines several primitives makes its own `Part` first, to span them all.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

namespace toepoke {

using Part = MeshBuilder::Part;

namespace {

// Positive when `b` lies anticlockwise of `a`, zero when they are parallel.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Positive when the corners run anticlockwise.
float SignedArea(const std::vector<Vec2>& outline) {
  // The shoelace sum. The unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0, and half of
  // that is its area, 1.
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
  return area / 2;
}

/// Ear clipping. The triangles run the same way round as the outline.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
  // Flips the sign for clockwise outlines, so that `side` is positive towards the inside for
  // either direction.
  const float turn = SignedArea(outline) < 0 ? -1.f : 1.f;
  const auto side = [&](size_t a, size_t b, size_t p) {
    return turn * Cross2(outline[b] - outline[a], outline[p] - outline[a]);
  };
  std::vector<size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<size_t, 3>> triangles;
  // `misses` counts the corners in a row that were no ear. After a full round without one the loop
  // gives up, so an outline that crosses itself yields fewer triangles instead of an endless loop.
  // A simple outline of n corners gives up to n - 2.
  for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i %= left.size()) {
    const size_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    // An ear is a corner that bulges outwards and whose triangle holds no other remaining corner,
    // not even on its border. A corner on a straight line has a side of 0 and is not cut.
    const bool ear =
        side(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](size_t p) {
          return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
        });
    if (ear) {
      triangles.push_back({a, b, c});
      left.erase(left.begin() + i);
      misses = 0;
    } else {
      ++i;
      ++misses;
    }
  }
  return triangles;
}

/// Appends a stretch of a circle to a lathe profile; the angles are elevations in radians.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::mix(from, to, static_cast<float>(i) / steps);
    const Vec2 point = centre + radius * Vec2(std::cos(angle), std::sin(angle));
    // The cosine of a quarter turn comes out as a tiny number, not 0. Snapping it puts poles
    // exactly on the axis, which `Lathe` tests for, and lets `AddTriangle` recognise the collapsed
    // triangles there.
    profile.emplace_back(std::abs(point.x) < 1e-5f ? 0 : point.x, point.y);
  }
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // Crossing with an axis that is nearly parallel would give almost no length, hence the switch to
  // y when the direction is close to x. The direction must not be zero.
  return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
}

/// Turns the y axis onto `direction`.
Quat Upright(Vec3 direction) {
  // Two equal end points have no direction; the part then stays upright.
  if (glm::length(direction) < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 y = glm::normalize(direction), z = -AnyPerpendicular(y);
  // The columns are the images of x, y and z. Taking x as y cross z makes this a pure rotation,
  // without a reflection.
  return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

}  // namespace

void MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  _mesh.vertices.push_back({.position = position, .normal = normal, .uv = uv});
  // Once the mesh has bones, `skin` must stay as long as `vertices`.
  if (!_mesh.skin.empty()) _mesh.skin.emplace_back();
}

void MeshBuilder::AddTriangle(size_t a, size_t b, size_t c) {
  const Vec3 p = _mesh.vertices[a].position, q = _mesh.vertices[b].position, r = _mesh.vertices[c].position;
  // Drops triangles that collapsed to a line, as at the poles of a lathe or the centre of a disc.
  // The comparison is exact, so callers have to produce identical positions there.
  if (p == q || q == r || r == p) return;
  for (size_t corner : {a, b, c}) _mesh.indices.push_back(static_cast<uint32_t>(corner));
}

void MeshBuilder::AddGrid(size_t first, int columns, int rows) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // A row holds columns + 1 vertices. With 2 columns and `first` 0, the first cell has low = 0
      // and high = 3 and becomes (0, 3, 4) and (0, 4, 1).
      const size_t low = first + row * (columns + 1) + column, high = low + columns + 1;
      AddTriangle(low, high, high + 1);
      AddTriangle(low, high + 1, low + 1);
    }
  }
}

Part MeshBuilder::Box(Vec3 size) { return RoundedBox(size, 0, 0); }

Part MeshBuilder::RoundedBox(Vec3 size, float radius, int steps) {
  Part part(_mesh);
  // A radius beyond half the shortest side would turn the core inside out.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  // Each vertex is a corner of this inner box, pushed out along its normal by the radius.
  const Vec3 core = size / 2.f - radius;
  // Each face is a grid whose outer bands lean over, to meet those of the next face half way round the edge.
  std::vector<std::pair<float, float>> stops;  // which end of the face, and the lean there
  // With one step the leans are -1, 0, 0, 1, which makes 3 x 3 cells on a face: a flat middle with
  // a band on each side. A lean of 1 tilts the normal by 45 degrees, where the next face's band
  // arrives too. Six faces of 9 cells give 108 triangles.
  for (int i = steps; i >= 0; --i) stops.emplace_back(-1, -std::tan(kPi / 4 * i / std::max(steps, 1)));
  for (int i = steps; i >= 0; --i) stops.emplace_back(1, -stops[i].second);
  const int cells = static_cast<int>(stops.size()) - 1;
  std::map<std::array<float, 3>, std::array<size_t, 3>> corners;  // the three face vertices at each corner
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.f, 1.f}) {
      Vec3 out(0), up(0);
      out[axis] = sign;
      // Up is y, except on the top and bottom faces, where it has to be z to differ from `out`.
      up[axis == 1 ? 2 : 1] = 1;
      const Vec3 right = glm::cross(out, up);
      const size_t first = _mesh.vertices.size();
      for (auto [v, leanUp] : stops) {
        for (auto [u, leanRight] : stops) {
          const Vec3 corner = out + right * u + up * v;
          const Vec3 normal = glm::normalize(out + right * leanRight + up * leanUp);
          corners[{corner.x, corner.y, corner.z}][axis] = _mesh.vertices.size();
          AddVertex(corner * core + normal * radius, normal, Vec2(1 + u, 1 - v) / 2.f);
        }
      }
      AddGrid(first, cells, cells);
    }
  }
  // Leaning bands have already met, and a radius of 0 leaves no gap.
  if (steps > 0 || radius <= 0) return part;

  // With no leaning bands, the gaps between the faces are bridged flat.
  const auto bridge = [&](size_t a, size_t b, size_t c) {
    const auto& v = _mesh.vertices;
    // The box is convex and still centred on the origin, so a triangle faces outwards when its
    // normal points away from the origin. That settles the winding without tracking the order of
    // the corners.
    const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    glm::dot(facing, v[a].position) > 0 ? AddTriangle(a, b, c) : AddTriangle(a, c, b);
  };
  for (const auto& [corner, here] : corners) {
    bridge(here[0], here[1], here[2]);
    for (int axis = 0; axis < 3; ++axis) {
      // Each edge is handled only from its negative end; otherwise it would be bridged twice. The
      // 8 corner triangles, 12 edges of two and 6 faces of two add up to 44.
      if (corner[axis] > 0) continue;
      auto opposite = corner;
      opposite[axis] = 1;
      const auto& there = corners.at(opposite);
      const int i = (axis + 1) % 3, j = (axis + 2) % 3;
      bridge(here[i], here[j], there[j]);
      bridge(here[i], there[j], there[i]);
    }
  }
  return part;
}

Part MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
  Part part(_mesh);
  const int last = static_cast<int>(profile.size()) - 1;
  const auto direction = [&](int from) {
    // Past either end and between repeated points there is no direction. Each twin of a repeated
    // point thus sees just one neighbour and takes that side's normal, which makes the crease.
    if (from < 0 || from >= last || profile[from] == profile[from + 1]) return Vec2(0);
    return glm::normalize(profile[from + 1] - profile[from]);
  };
  for (int i = 0; i <= last; ++i) {
    const Vec2 along = direction(i - 1) + direction(i);
    // A quarter turn clockwise: a profile that climbs along (0, 1) gets the outward normal (1, 0).
    Vec2 normal = along == Vec2(0) ? Vec2(1, 0) : glm::normalize(Vec2(along.y, -along.x));
    // At a pole that is nearly flat all sides share the vertical normal, so the shading has no
    // pinch. The tip of a steeper cone keeps its slanted normals.
    const bool roundPole = profile[i].x == 0 && std::abs(normal.y) > 0.8f;
    if (roundPole) normal = Vec2(0, normal.y > 0 ? 1 : -1);
    for (int side = 0; side <= sides; ++side) {
      // The last column repeats the position of the first exactly, which closes the seam, but has
      // its own vertices so that u can reach 1 there.
      const float angle = 2 * kPi * (side % sides) / sides;
      const Vec3 out(std::cos(angle), 0, std::sin(angle));
      AddVertex(out * profile[i].x + Vec3(0, profile[i].y, 0), out * normal.x + Vec3(0, normal.y, 0),
                Vec2(static_cast<float>(side) / sides, 1 - static_cast<float>(i) / last));
    }
  }
  AddGrid(part._vertex, sides, last);
  return part;
}

Part MeshBuilder::Sphere(float radius, int sides) {
  std::vector<Vec2> profile;
  // With 12 sides this is 7 bands. The two at the poles lose half their triangles, which leaves 12
  // x (5 x 2 + 2) = 144, or 12 x 12.
  AddArc(profile, Vec2(0), radius, -kPi / 2, kPi / 2, sides / 2 + 1);
  Part part = Lathe(profile, sides);
  // On a sphere about the origin the normal follows from the position, more exactly than from the
  // profile's segments.
  return part.Edit([&](Vertex& v) { v.normal = v.position / radius; });
}

Part MeshBuilder::Dome(float radius, int sides) {
  std::vector<Vec2> profile;
  AddArc(profile, Vec2(0), radius, 0, kPi / 2, std::max(2, (sides + 2) / 4));
  Part part = Lathe(profile, sides);
  return part.Edit([&](Vertex& v) { v.normal = v.position / radius; });
}

Part MeshBuilder::Icosphere(float radius, int subdivisions) {
  Part part(_mesh);
  std::vector<Vec3> points{{0, 1, 0}, {0, -1, 0}};
  std::vector<std::array<size_t, 3>> faces;
  // Ten points zigzag around the equator between the two poles. Each adds one triangle of the
  // middle band and one that reaches a pole, 20 in all; odd ones swap their corners to keep the
  // winding.
  for (size_t i = 0; i < 10; ++i) {
    const float angle = kPi / 5 * i;
    points.push_back(glm::normalize(Vec3(std::cos(angle), i % 2 ? -0.5f : 0.5f, std::sin(angle))));
    const size_t a = 2 + i, b = 2 + (i + 1) % 10, c = 2 + (i + 2) % 10;
    faces.push_back(i % 2 ? std::array{a, b, c} : std::array{a, c, b});
    faces.push_back(i % 2 ? std::array<size_t, 3>{1, a, c} : std::array<size_t, 3>{0, c, a});
  }
  for (int level = 0; level < subdivisions; ++level) {
    // Keyed by the sorted pair of ends, so both triangles at an edge share its middle. One
    // subdivision goes from 12 points to 42, not to 72.
    std::map<std::pair<size_t, size_t>, size_t> middles;
    const auto middle = [&](size_t a, size_t b) {
      const auto [found, added] = middles.try_emplace(std::minmax(a, b), points.size());
      if (added) points.push_back(glm::normalize(points[a] + points[b]));
      return found->second;
    };
    for (auto [a, b, c] : std::exchange(faces, {})) {
      const size_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
      faces.insert(faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
  }
  for (Vec3 point : points) AddVertex(point * radius, point);
  for (auto [a, b, c] : faces) AddTriangle(part._vertex + a, part._vertex + b, part._vertex + c);
  return part;
}

Part MeshBuilder::Capsule(float radius, float height, int sides) {
  // A height of 2 and a radius of 0.5 put the centres at y = -0.5 and 0.5. A height below two
  // radii gives a plain sphere.
  const Vec3 end(0, std::max(height / 2 - radius, 0.f), 0);
  return Capsule(-end, end, radius, radius, sides);
}

Part MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  const int steps = std::max(2, (sides + 1) / 4);
  std::vector<Vec2> profile;
  AddArc(profile, Vec2(0), fromRadius, -kPi / 2, 0, steps);
  AddArc(profile, Vec2(0, glm::distance(from, to)), toRadius, 0, kPi / 2, steps);
  // Built with the first sphere at the origin, because `Rotate` turns about the origin; moving it
  // first would swing it away.
  return Lathe(profile, sides).Rotate(Upright(to - from)).At(from);
}

Part MeshBuilder::Cylinder(float radius, float height, int sides) {
  return Cone(radius, radius, height, sides);
}

Part MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides) {
  return Lathe({{radius, 0}, {radius, glm::distance(from, to)}}, sides).Rotate(Upright(to - from)).At(from);
}

Part MeshBuilder::Cone(float bottomRadius, float topRadius, float height, int sides) {
  const Vec2 low(bottomRadius, -height / 2), high(topRadius, height / 2);
  std::vector<Vec2> profile{low, high};
  // The repeated rim point creases the edge of the cap. A radius of 0 gets no cap and ends in a
  // tip.
  if (bottomRadius > 0) profile.insert(profile.begin(), {Vec2(0, low.y), low});
  if (topRadius > 0) profile.insert(profile.end(), {high, Vec2(0, high.y)});
  return Lathe(profile, sides);
}

Part MeshBuilder::Torus(float radius, float tubeRadius, int sides, int tubeSides) {
  std::vector<Vec2> profile;
  AddArc(profile, Vec2(radius, 0), tubeRadius, -kPi, kPi, tubeSides);
  // The profile's first and last points meet on the inside of the ring but see one neighbour each.
  // Normals taken from the tube's centre line agree there and hide the joint.
  return Lathe(profile, sides).Edit([&](Vertex& v) {
    v.normal = glm::normalize(v.position - glm::normalize(v.position * Vec3(1, 0, 1)) * radius);
  });
}

Part MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth) {
  Part part(_mesh);
  std::vector<Vec3> front, back;
  for (Vec2 point : outline) front.emplace_back(point, -depth / 2);
  // The front is seen from -z and must run clockwise from there. The back takes the same corners
  // in the opposite order.
  if (SignedArea(outline) > 0) std::reverse(front.begin(), front.end());
  for (auto point = front.rbegin(); point != front.rend(); ++point)
    back.push_back(*point + Vec3(0, 0, depth));
  Polygon(front);
  Polygon(back);
  // Each wall is a polygon with vertices of its own, so the edges stay hard.
  for (size_t i = 0; i < front.size(); ++i) {
    const Vec3 a = front[i], b = front[(i + 1) % front.size()], behind(0, 0, depth);
    Polygon({a, a + behind, b + behind, b});
  }
  return part;
}

Part MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
  Part part(_mesh);
  const int last = static_cast<int>(path.size()) - 1;
  Vec3 across(0);
  for (int i = 0; i <= last; ++i) {
    Vec3 along(0);
    if (i > 0) along += glm::normalize(path[i] - path[i - 1]);
    if (i < last) along += glm::normalize(path[i + 1] - path[i]);
    along = glm::normalize(along);
    // Carries the previous ring's direction on, less its part along the path, so the tube does not
    // twist between rings. Neighbouring points must differ, and the path must not turn straight
    // back.
    across = i == 0 ? AnyPerpendicular(along) : glm::normalize(across - along * glm::dot(across, along));
    for (int side = 0; side <= sides; ++side) {
      const float angle = 2 * kPi * (side % sides) / sides;
      // The same handedness as in `Lathe`, which `AddGrid` needs for triangles that face outwards.
      const Vec3 out = across * std::cos(angle) + glm::cross(across, along) * std::sin(angle);
      AddVertex(path[i] + out * radius, out);
    }
  }
  AddGrid(part._vertex, sides, last);
  return part;
}

Part MeshBuilder::Plane(Vec2 size) {
  return Surface(1, 1, [&](float u, float v) { return Vec3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y); });
}

Part MeshBuilder::Disc(float radius, float innerRadius, int sides, float from, float to) {
  // With an inner radius of 0 the inner row falls onto the centre and half the triangles drop out:
  // 24 for 24 sides.
  return Surface(sides, 1, [&](float u, float v) {
    const float angle = glm::radians(glm::mix(from, to, u));
    return Vec3(std::sin(angle), 0, std::cos(angle)) * glm::mix(innerRadius, radius, v);
  });
}

Part MeshBuilder::Polygon(const std::vector<Vec3>& corners) {
  Part part(_mesh);
  Vec3 normal(0);
  for (size_t i = 2; i < corners.size(); ++i) {
    // Summing over a fan gives the right direction for concave outlines too, as the triangles
    // outside the outline count negatively.
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  // Fewer than three corners, or corners in a line, give an empty part.
  if (glm::length(normal) < 1e-12f) return part;
  normal = glm::normalize(normal);
  const Vec3 x = AnyPerpendicular(normal), y = glm::cross(normal, x);
  std::vector<Vec2> flat;
  for (Vec3 corner : corners) {
    flat.emplace_back(glm::dot(corner, x), glm::dot(corner, y));
    AddVertex(corner, normal);
  }
  for (auto [a, b, c] : Triangulate(flat)) AddTriangle(part._vertex + a, part._vertex + b, part._vertex + c);
  return part;
}

Part MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
  Part part(_mesh);
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const float u = static_cast<float>(column) / columns, v = static_cast<float>(row) / rows;
      // `Smooth` fills in the normals once the triangles exist.
      AddVertex(point(u, v), Vec3(0), Vec2(u, 1 - v));
    }
  }
  AddGrid(part._vertex, columns, rows);
  return part.Smooth();
}

Part MeshBuilder::Add(const Mesh& mesh) {
  Part part(_mesh);
  _mesh.vertices.insert(_mesh.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  if (!_mesh.skin.empty() || !mesh.skin.empty()) {
    // Vertices from before get default skins if they had none; the second resize pads for an added
    // mesh without bones. Both keep the arrays aligned.
    _mesh.skin.resize(part._vertex);
    _mesh.skin.insert(_mesh.skin.end(), mesh.skin.begin(), mesh.skin.end());
    _mesh.skin.resize(_mesh.vertices.size());
  }
  for (uint32_t index : mesh.indices) _mesh.indices.push_back(static_cast<uint32_t>(part._vertex + index));
  return part;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
  // A copy, so the builder can go on and build again without touching this mesh.
  auto mesh = std::make_shared<Mesh>(_mesh);
  mesh->Changed();
  return mesh;
}

}  // namespace toepoke
