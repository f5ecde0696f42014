#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace toepoke {

/// Assembles one vertex-coloured mesh from primitives. Each primitive is made white, centred on the origin
/// and upright along y, and comes back as a `Part` to be shaped, posed and painted, in the order written:
///
///     MeshBuilder tree;
///     tree.Cylinder(0.2f, 2).At({0, 1, 0}).Paint(kBark);
///     tree.Sphere(1).Scale({1, 0.8f, 1}).At({0, 2.4f, 0}).Paint(kLeaf);
///     renderer.mesh = tree.Build();
class MeshBuilder {
 public:
  /// The vertices of one primitive. Use it before the next primitive is added.
  class Part {
   public:
    Part& At(Vec3 offset);
    /// About the origin, by Euler angles in degrees.
    Part& Rotate(Vec3 euler);
    Part& Rotate(Quat rotation);
    Part& Scale(Vec3 factors);
    Part& Scale(float factor) { return Scale(Vec3(factor)); }
    /// Moves every vertex. Normals stay as they were until `Smooth` or `Faceted`.
    Part& Warp(const std::function<Vec3(Vec3)>& move);

    Part& Paint(Color color);
    Part& Paint(const std::function<Color(Vec3 position)>& colorAt);
    /// Blends from the part's lowest point to its highest.
    Part& Paint(Color bottom, Color top);
    /// One colour per triangle, for crisp stripes and panels.
    Part& PaintFaces(const std::function<Color(Vec3 centre, Vec3 normal)>& colorAt);
    /// 1 ignores light and shadow, as a lamp does.
    Part& Glow(float amount = 1);
    /// Swings back and forth by `reach` for as long as it is drawn. `phase` is in radians.
    Part& Sway(Vec3 reach, float phase = 0);

    /// Recomputes normals, shared between triangles that share a vertex.
    Part& Smooth();
    /// Gives each triangle its own normal.
    Part& Faceted();
    /// Adds a copy reflected across x = 0, which joins this part.
    Part& MirrorX();
    /// Adds the back of every triangle.
    Part& TwoSided();

    Part& Bone(int index);
    /// Shares each vertex between two bones; `share` gives the second one's weight, 0..1.
    Part& Bones(int first, int second, const std::function<float(Vec3 position)>& share);
    /// Where each vertex goes when the blend shape is at full weight.
    Part& BlendShape(const std::function<Vec3(Vec3 position)>& target);

    /// For whatever the calls above cannot say.
    Part& Edit(const std::function<void(Vertex&)>& edit);

   private:
    friend class MeshBuilder;
    explicit Part(Mesh& mesh) : _mesh(mesh), _vertex(mesh.vertices.size()), _index(mesh.indices.size()) {}
    Part& Apply(const glm::mat3& linear);
    /// Edits the bones of the part's vertices, which it gives the whole mesh first if it has none.
    Part& SetSkin(const std::function<void(VertexSkin&)>& edit);
    /// The same where the mesh has bones; else there is nothing to edit.
    Part& EditSkin(const std::function<void(VertexSkin&)>& edit);
    void Unweld();
    /// `mirrored` reflects the blend shape across x = 0 as well.
    void Duplicate(const std::function<void(Vertex&)>& reflect, bool mirrored);

    Mesh& _mesh;
    size_t _vertex;
    size_t _index;
  };

  Part Box(Vec3 size);
  /// `steps` is the number of bands in half an edge: 0 is a soft bevel of 44 triangles, 1 takes 108.
  Part RoundedBox(Vec3 size, float radius, int steps = 1);
  /// About `sides` x `sides` triangles.
  Part Sphere(float radius, int sides = 12);
  /// The upper half of a sphere, open below, its rim at y = 0.
  Part Dome(float radius, int sides = 12);
  /// Even triangles: 20 of them, times four for each subdivision.
  Part Icosphere(float radius, int subdivisions = 1);
  /// `height` includes the two caps.
  Part Capsule(float radius, float height, int sides = 10);
  /// A limb: its ends are spheres about the two points.
  Part Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
  Part Cylinder(float radius, float height, int sides = 12);
  /// An open-ended rod between two points.
  Part Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
  Part Cone(float bottomRadius, float topRadius, float height, int sides = 12);
  /// Lies flat, about the y axis.
  Part Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
  /// Spins (radius, height) points, listed from the bottom up, about y. Repeat a point to make a crease.
  Part Lathe(const std::vector<Vec2>& profile, int sides = 12);
  /// Gives a simple (x, y) polygon, convex or not, a thickness along z.
  Part Extrude(const std::vector<Vec2>& outline, float depth);
  /// A round, open-ended tube through the points.
  Part Tube(const std::vector<Vec3>& path, float radius, int sides = 8);

  /// Faces up; `size` is along x and z.
  Part Plane(Vec2 size);
  /// Faces up. With an inner radius it is a ring; `from` and `to` are degrees about y, 0 being +z.
  Part Disc(float radius, float innerRadius = 0, int sides = 24, float from = 0, float to = 360);
  /// A flat simple polygon, seen from the side on which its corners run clockwise.
  Part Polygon(const std::vector<Vec3>& corners);
  /// A sheet through `point(u, v)`, both 0..1, seen from the side on which u runs right and v up.
  Part Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);
  /// A copy of another mesh, with its colours and bones.
  Part Add(const Mesh& mesh);
  Part Add(const MeshBuilder& other) { return Add(other._mesh); }

  int triangleCount() const { return _mesh.triangleCount(); }
  std::shared_ptr<Mesh> Build() const;

 private:
  void AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {0, 0});
  void AddTriangle(size_t a, size_t b, size_t c);
  void AddGrid(size_t first, int columns, int rows);

  Mesh _mesh;
};

}  // namespace toepoke
