/*
 * Keeps a mesh's bounds and GPU copy in step with its arrays, thins meshes out for distant views,
 * and shares built meshes by name. Edits to the arrays only set a flag and refit the bounds; the
 * next `Upload` clears the flags and sends what is due. After a change of indices or of the number
 * of vertices it has to be `Changed`, since `Moved` leads to a replacement of the vertices alone.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/engine.h"

namespace toepoke {
namespace {

struct MeshLibrary {
  std::unordered_map<std::string, std::shared_ptr<Mesh>> meshes;
};

}  // namespace

void Mesh::Changed() {
  _stale = true;
  Refit();
}

void Mesh::Moved() {
  _verticesStale = true;
  Refit();
}

void Mesh::Refit() {
  // Starts from a real vertex, not from zero, so that a mesh away from the origin does not get the
  // origin into its bounds.
  bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
}

gl::VertexBuffer& Mesh::Upload() {
  // Cleared before the branch, because a full upload carries the moved vertices too.
  const bool moved = std::exchange(_verticesStale, false);
  if (std::exchange(_stale, false) || !_buffer.uploaded()) {
    _buffer.Upload(vertices, indices, kVertexLayout);
  } else if (moved) {
    _buffer.Replace(vertices);
  }
  return _buffer;
}

std::shared_ptr<Mesh> Coarsened(const Mesh& mesh, float cell) {
  struct Cluster {
    uint32_t index = 0;
    int members = 0;
  };
  // Vertices with equal keys merge. With a cell of 0.5, x = 0.7 falls in column 1 and x = -0.2 in
  // column -1. Colour is compared in 8-bit steps and glow exactly, so borders between colours stay
  // sharp.
  const auto key = [cell](const Vertex& v) {
    const glm::ivec3 at = glm::floor(v.position / cell);
    uint32_t color = 0;
    for (const float channel : {v.color.r, v.color.g, v.color.b, v.color.a})
      color = color << 8 | static_cast<uint32_t>(std::lround(Clamp01(channel) * 255));
    return std::tuple(at.x, at.y, at.z, color, v.glow);
  };
  auto coarse = std::make_shared<Mesh>();
  coarse->shadowProxy = mesh.shadowProxy;
  std::map<decltype(key(Vertex{})), Cluster> clusters;
  std::vector<uint32_t> into(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& vertex = mesh.vertices[i];
    auto [found, isNew] = clusters.try_emplace(key(vertex));
    Cluster& cluster = found->second;
    if (isNew) {
      cluster.index = static_cast<uint32_t>(coarse->vertices.size());
      coarse->vertices.push_back(vertex);
      coarse->vertices.back().normal = Vec3(0);
      if (!mesh.skin.empty()) coarse->skin.push_back(mesh.skinOf(i));
    }
    // The first vertex lends its bones; the others add to the place, the normal and the muscles.
    Vertex& merged = coarse->vertices[cluster.index];
    // A running mean: the members weigh 1, 1/2, 1/3 and so on, which leaves the average without a
    // second pass.
    const float weight = 1.f / static_cast<float>(++cluster.members);
    merged.position += (vertex.position - merged.position) * weight;
    if (!mesh.skin.empty()) {
      Vec3& offset = coarse->skin[cluster.index].blendOffset;
      offset += (mesh.skinOf(i).blendOffset - offset) * weight;
    }
    merged.normal += vertex.normal;
    into[i] = cluster.index;
  }
  for (Vertex& vertex : coarse->vertices) vertex.normal = Normalized(vertex.normal);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = into[mesh.indices[i]], b = into[mesh.indices[i + 1]], c = into[mesh.indices[i + 2]];
    // Two corners in one cluster leave a triangle without area.
    if (a != b && b != c && c != a) coarse->indices.insert(coarse->indices.end(), {a, b, c});
  }
  // Kept for as long as the mesh: without the room that the arrays grew into, a quarter less on average.
  coarse->vertices.shrink_to_fit();
  coarse->skin.shrink_to_fit();
  coarse->indices.shrink_to_fit();
  coarse->Changed();
  return coarse;
}

std::shared_ptr<Mesh> SharedMesh(const std::string& name,
                                 const std::function<std::shared_ptr<Mesh>()>& build) {
  auto& meshes = Module<MeshLibrary>().meshes;
  const auto found = meshes.find(name);
  // `build` runs on a miss only; a later call with the same name gets the first mesh, whatever its
  // `build` would make.
  return found != meshes.end() ? found->second : meshes.emplace(name, build()).first->second;
}

}  // namespace toepoke
