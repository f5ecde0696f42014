/*
 * Shapes, paints and rigs the tail of the builder's mesh, from a part's first vertex and index to
 * the end of the arrays. Most calls are a loop over those vertices through `Edit`, and the bone
 * calls go through `SetSkin`, which gives the whole mesh a skin array when it has none. Because a
 * part has no end of its own, calls made after another primitive was added would change that one
 * too. Calls take effect at once on the present positions, so their order matters.
 */
#include <algorithm>

#include "engine/render/mesh_builder.h"

namespace toepoke {

using Part = MeshBuilder::Part;

namespace {

/// Twice the triangle's area in length.
Vec3 AreaNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
  return glm::cross(b.position - a.position, c.position - a.position);
}

Vec3 UnitOrUp(Vec3 v) {
  const float length = glm::length(v);
  // Collapsed triangles and cancelled sums have no direction; up stands in, where a division would
  // give NaN.
  return length > 1e-12f ? v / length : Vec3(0, 1, 0);
}

}  // namespace

Part& Part::Edit(const std::function<void(Vertex&)>& edit) {
  for (size_t i = _vertex; i < _mesh.vertices.size(); ++i) edit(_mesh.vertices[i]);
  return *this;
}

Part& Part::EditSkin(const std::function<void(VertexSkin&)>& edit) {
  for (size_t i = _vertex; i < _mesh.skin.size(); ++i) edit(_mesh.skin[i]);
  return *this;
}

Part& Part::SetSkin(const std::function<void(VertexSkin&)>& edit) {
  // The mesh takes bones from its first skinned part on; until then its vertices have none to keep.
  _mesh.skin.resize(_mesh.vertices.size());
  // The array now matches `vertices`, so the edit reaches each vertex of the part.
  return EditSkin(edit);
}

Part& Part::At(Vec3 offset) {
  return Edit([&](Vertex& v) { v.position += offset; });
}

Part& Part::Rotate(Vec3 euler) { return Rotate(Euler(euler)); }

Part& Part::Rotate(Quat rotation) { return Apply(glm::mat3_cast(rotation)); }

Part& Part::Scale(Vec3 factors) {
  return Apply(glm::mat3(factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z));
}

Part& Part::Apply(const glm::mat3& linear) {
  const bool mirrors = glm::determinant(linear) < 0;
  // Normals need the cofactors, not the matrix itself, to stay square to a stretched surface.
  // Scaling x by 2 turns a normal along (1, 1, 0) towards (1, 2, 0). No division is involved, so a
  // scale of 0 along one axis works as well.
  const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                            glm::cross(linear[0], linear[1]));
  // A reflection turns triangles inside out; swapping two corners turns them back. The cofactors
  // flip normals in that case, hence the minus sign below.
  if (mirrors) {
    for (size_t i = _index; i < _mesh.indices.size(); i += 3)
      std::swap(_mesh.indices[i], _mesh.indices[i + 1]);
  }
  return Edit([&](Vertex& v) {
           v.position = linear * v.position;
           v.normal = UnitOrUp(cofactors * (mirrors ? -v.normal : v.normal));
           // The swing turns and stretches with the part, its phase does not.
           v.sway = Vec4(linear * Vec3(v.sway), v.sway.w);
         })
      .EditSkin([&](VertexSkin& skin) { skin.blendOffset = linear * skin.blendOffset; });
}

Part& Part::Warp(const std::function<Vec3(Vec3)>& move) {
  return Edit([&](Vertex& v) { v.position = move(v.position); });
}

Part& Part::Paint(Color color) {
  return Edit([&](Vertex& v) { v.color = color; });
}

Part& Part::Paint(const std::function<Color(Vec3)>& colorAt) {
  return Edit([&](Vertex& v) { v.color = colorAt(v.position); });
}

Part& Part::Paint(Color bottom, Color top) {
  float low = 1e30f, high = -1e30f;
  Edit([&](Vertex& v) {
    low = std::min(low, v.position.y);
    high = std::max(high, v.position.y);
  });
  // The lower limit avoids a division by zero on a flat part, which takes the bottom colour
  // throughout. Between heights 1 and 3, a vertex at 2 is mixed half and half.
  const float span = std::max(high - low, 1e-6f);
  return Edit([&](Vertex& v) { v.color = glm::mix(bottom, top, (v.position.y - low) / span); });
}

Part& Part::PaintFaces(const std::function<Color(Vec3, Vec3)>& colorAt) {
  // Afterwards the part's vertices lie in threes, one triangle after the other, which the loop
  // relies on.
  Unweld();
  for (size_t i = _vertex; i < _mesh.vertices.size(); i += 3) {
    Vertex* v = &_mesh.vertices[i];
    const Vec3 centre = (v[0].position + v[1].position + v[2].position) / 3.f;
    v[0].color = v[1].color = v[2].color = colorAt(centre, UnitOrUp(AreaNormal(v[0], v[1], v[2])));
  }
  return *this;
}

Part& Part::Glow(float amount) {
  return Edit([&](Vertex& v) { v.glow = amount; });
}

Part& Part::Sway(Vec3 reach, float phase) {
  return Edit([&](Vertex& v) { v.sway = Vec4(reach, phase); });
}

Part& Part::Smooth() {
  Edit([](Vertex& v) { v.normal = Vec3(0); });
  for (size_t i = _index; i < _mesh.indices.size(); i += 3) {
    const uint32_t* corner = &_mesh.indices[i];
    auto& vertices = _mesh.vertices;
    const Vec3 normal = AreaNormal(vertices[corner[0]], vertices[corner[1]], vertices[corner[2]]);
    // The normals are added at their full length, so large triangles weigh more than small ones.
    for (int k = 0; k < 3; ++k) vertices[corner[k]].normal += normal;
  }
  return Edit([](Vertex& v) { v.normal = UnitOrUp(v.normal); });
}

Part& Part::Faceted() {
  // With no vertex shared, the sums in `Smooth` have one term each.
  Unweld();
  return Smooth();
}

void Part::Unweld() {
  // A copy, because the part's vertices are rebuilt in place, one for each index. Two triangles
  // over 4 vertices end up with 6, and vertices that no triangle uses vanish.
  const std::vector<Vertex> shared(_mesh.vertices.begin() + _vertex, _mesh.vertices.end());
  const bool skinned = !_mesh.skin.empty();
  const std::vector<VertexSkin> sharedSkin(_mesh.skin.begin() + (skinned ? _vertex : 0), _mesh.skin.end());
  _mesh.vertices.resize(_vertex);
  if (skinned) _mesh.skin.resize(_vertex);
  for (size_t i = _index; i < _mesh.indices.size(); ++i) {
    _mesh.vertices.push_back(shared[_mesh.indices[i] - _vertex]);
    if (skinned) _mesh.skin.push_back(sharedSkin[_mesh.indices[i] - _vertex]);
    // Comes last, as the old index is still needed to find the vertex and its skin.
    _mesh.indices[i] = static_cast<uint32_t>(_mesh.vertices.size() - 1);
  }
}

void Part::Duplicate(const std::function<void(Vertex&)>& reflect, bool mirrored) {
  // Noted before anything is appended, so the loops do not run into their own copies.
  const size_t vertexEnd = _mesh.vertices.size(), indexEnd = _mesh.indices.size();
  for (size_t i = _vertex; i < vertexEnd; ++i) {
    Vertex copy = _mesh.vertices[i];
    reflect(copy);
    _mesh.vertices.push_back(copy);
  }
  for (size_t i = _vertex; i < vertexEnd && !_mesh.skin.empty(); ++i) {
    VertexSkin copy = _mesh.skin[i];
    // Only the offset is mirrored; the copy follows the same bones as the original.
    if (mirrored) copy.blendOffset.x = -copy.blendOffset.x;
    _mesh.skin.push_back(copy);
  }
  const auto shift = static_cast<uint32_t>(vertexEnd - _vertex);
  for (size_t i = _index; i < indexEnd; i += 3) {
    // Swapping the first two corners makes the copy face the other way, which suits both a
    // reflection and a back side.
    for (int k : {1, 0, 2}) _mesh.indices.push_back(_mesh.indices[i + k] + shift);
  }
}

Part& Part::MirrorX() {
  Duplicate(
      [](Vertex& v) {
        for (float* x : {&v.position.x, &v.normal.x, &v.sway.x}) *x = -*x;
      },
      true);
  return *this;
}

Part& Part::TwoSided() {
  Duplicate([](Vertex& v) { v.normal = -v.normal; }, false);
  return *this;
}

Part& Part::Bone(int index) {
  return Bones(index, index, [](Vec3) { return 0.f; });
}

Part& Part::Bones(int first, int second, const std::function<float(Vec3)>& share) {
  // Skins are visited in vertex order from the part's start, so this counter finds the matching
  // position. Shares are measured where the vertices are now, so pose the part first.
  size_t i = _vertex;
  return SetSkin([&](VertexSkin& skin) {
    skin.bone = static_cast<uint16_t>(first);
    skin.secondBone = static_cast<uint16_t>(second);
    skin.secondWeight = std::clamp(share(_mesh.vertices[i++].position), 0.f, 1.f);
  });
}

Part& Part::BlendShape(const std::function<Vec3(Vec3)>& target) {
  size_t i = _vertex;
  return SetSkin([&](VertexSkin& skin) {
    const Vec3 position = _mesh.vertices[i++].position;
    // Stored as a difference: a later `At` leaves it right, and `Rotate` and `Scale` transform it,
    // but `Warp` does not adjust it.
    skin.blendOffset = target(position) - position;
  });
}

}  // namespace toepoke
