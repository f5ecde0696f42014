#include "engine/render/mesh.h"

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
  bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
}

gl::VertexBuffer& Mesh::Upload() {
  if (std::exchange(_stale, false) || !_buffer.uploaded()) {
    _buffer.Upload(vertices, indices,
                   {{3, offsetof(Vertex, position)},
                    {3, offsetof(Vertex, normal)},
                    {2, offsetof(Vertex, uv)},
                    {4, offsetof(Vertex, color)},
                    {1, offsetof(Vertex, glow)},
                    {4, offsetof(Vertex, sway)}});
  }
  return _buffer;
}

std::shared_ptr<Mesh> SharedMesh(const std::string& name,
                                 const std::function<std::shared_ptr<Mesh>()>& build) {
  auto& meshes = Module<MeshLibrary>().meshes;
  const auto found = meshes.find(name);
  return found != meshes.end() ? found->second : meshes.emplace(name, build()).first->second;
}

}  // namespace toepoke
