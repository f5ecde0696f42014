#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace toepoke {

/// The GPU takes the array of these as it is: the surface program reads every field.
struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color color{1, 1, 1, 1};
  float glow = 0;  ///< How far the colour ignores the light, 0..1.
  Vec4 sway{0};    ///< Reach of an endless swing in xyz, and its phase in w.
};

/// How a vertex follows the bones and the blend shape, which only skinned meshes have.
struct VertexSkin {
  Vec3 blendOffset{0};  ///< Movement under the blend shape at full weight.
  uint16_t bone = 0;
  uint16_t secondBone = 0;
  float secondWeight = 0;
};

/// What the surface program reads of a `Vertex`.
inline constexpr gl::Attribute kVertexLayout[] = {
    {3, offsetof(Vertex, position)}, {3, offsetof(Vertex, normal)}, {2, offsetof(Vertex, uv)},
    {4, offsetof(Vertex, color)},    {1, offsetof(Vertex, glow)},   {4, offsetof(Vertex, sway)}};

/// Indexed triangles, clockwise seen from outside. They reach the GPU when first drawn.
class Mesh {
 public:
  std::vector<Vertex> vertices;
  /// One for each vertex, or empty: then every vertex keeps to the first bone, and the blend shape moves
  /// none.
  std::vector<VertexSkin> skin;
  std::vector<uint32_t> indices;
  Bounds bounds;
  /// A coarser stand-in for the shadow pass, with the same bones.
  std::shared_ptr<Mesh> shadowProxy;
  /// Drawn in its place where it looks small, at the qualities that save triangles so (`Coarsened`).
  std::shared_ptr<Mesh> coarse;

  /// To be called after editing the arrays: refits `bounds` and uploads again.
  void Changed();
  /// The same, when only the vertices moved: the indices stay where they are on the GPU.
  void Moved();
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// What `skin` says of vertex `i`.
  VertexSkin skinOf(size_t i) const { return i < skin.size() ? skin[i] : VertexSkin{}; }

  /// The GPU copy, brought up to date. Needs a context.
  gl::VertexBuffer& Upload();

 private:
  void Refit();

  gl::VertexBuffer _buffer;
  bool _stale = true;
  bool _verticesStale = false;
};

/// A copy with fewer triangles, to be seen from afar: the vertices of one colour within a cube of `cell`
/// metres become one, and the triangles that that flattens go. Bones, blend shape and shadow proxy stay.
std::shared_ptr<Mesh> Coarsened(const Mesh& mesh, float cell);

/// The mesh called `name`, built on first use and then shared, so that its renderers draw as one batch.
std::shared_ptr<Mesh> SharedMesh(const std::string& name,
                                 const std::function<std::shared_ptr<Mesh>()>& build);

}  // namespace toepoke
