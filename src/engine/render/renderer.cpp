/*
 * Enabled renderers stand in the list that `Graphics` holds, and `Submit` turns the state of one
 * into entries of a camera's `DrawList`. World boxes from `bounds` decide what is added: one test
 * is for the picture and another for the mapped shadow, so a mesh out of sight can still cast into
 * view. Skinned meshes are posed here on the CPU, into copies that the renderer keeps between
 * frames, and are listed with an identity matrix.
 */
#include "engine/render/renderer.h"

#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"

namespace toepoke {

const std::shared_ptr<Material>& Renderer::material() {
  // Assigning another shared material makes the two pointers differ, so the next call copies that
  // one afresh. Until then the same copy is returned, with the changes made to it.
  if (!sharedMaterial || sharedMaterial != _ownMaterial) {
    sharedMaterial = _ownMaterial = MakeMaterial(currentMaterial());
  }
  return sharedMaterial;
}

const Material& Renderer::currentMaterial() const {
  static const Material kPlain;
  return sharedMaterial ? *sharedMaterial : kPlain;
}

Bounds Renderer::bounds() const { return {transform().position(), transform().position()}; }

std::optional<Bounds> CalculateBounds(const GameObject& object) {
  std::optional<Bounds> all;
  for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
    if (renderer.As<ParticleSystem>()) continue;
    const Bounds box = renderer->bounds();
    // The first box is taken whole, as growing an empty one would draw the world's origin into the
    // result.
    if (!all) {
      all = box;
      continue;
    }
    all->Encapsulate(box.min);
    all->Encapsulate(box.max);
  }
  return all;
}

void Renderer::OnEnable() { Module<Graphics>()._renderers.push_back(this); }

void Renderer::OnDisable() {
  // Looks the module up without relying on it being there; with no `Graphics` there is no list to
  // leave.
  if (Graphics* graphics = FindModule<Graphics>()) std::erase(graphics->_renderers, this);
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)) {
  sharedMaterial = std::move(material);
}

Bounds MeshRenderer::bounds() const {
  return mesh ? mesh->bounds.Transformed(transform().localToWorld()) : Renderer::bounds();
}

void MeshRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  const Bounds box = bounds();
  const Mat4& world = transform().localToWorld();
  if (!shadowsOnly && list.view().Sees(box)) {
    list.AddMesh(list.TakesCoarse(*mesh, box) ? *mesh->coarse : *mesh, currentMaterial(), world,
                 box.center());
  }
  // `shadowsOnly` skips the picture alone and still gets here, while a blended material casts
  // nothing of either kind.
  if (!castShadows || currentMaterial().blended()) return;
  if (list.blobShadows()) {
    if (list.view().Sees(box)) list.AddBlobShadow(box);
  } else if (list.SeesShadowOf(box)) {
    list.AddShadowCaster(mesh->shadowProxy ? *mesh->shadowProxy : *mesh, world);
  }
}

void SkinnedMeshRenderer::Bind(std::shared_ptr<Mesh> newMesh, std::vector<Ref<Transform>> skeleton) {
  mesh = std::move(newMesh);
  bones = std::move(skeleton);
  bindPoses.clear();
  for (const Ref<Transform>& bone : bones) {
    // In the pose held now, a bone's matrix times this product gives back the object's own, so the
    // skinned mesh stands just where the unskinned one would.
    bindPoses.push_back(bone ? glm::inverse(bone->localToWorld()) * transform().localToWorld() : Mat4(1));
  }
  rootBone = bones.empty() ? nullptr : bones.front();
  // Raised arms reach further from the root than anything does at rest.
  const Bounds rest = mesh->bounds.Transformed(bones.empty() ? Mat4(1) : bindPoses.front());
  // The farthest corner bounds every turn about the root: a rest box from (-1, 0, -2) to (1, 2, 2)
  // gives a length of 3, and so a reach of 3.6 each way.
  const float reach = 1.2f * Length(glm::max(glm::abs(rest.min), glm::abs(rest.max)));
  localBounds = {Vec3(-reach), Vec3(reach)};
}

Bounds SkinnedMeshRenderer::bounds() const {
  return localBounds.Transformed((rootBone ? *rootBone : transform()).localToWorld());
}

const Mesh& SkinnedMeshRenderer::Bake() { return mesh ? Skin(mesh, _body) : _body.mesh; }

Mesh& SkinnedMeshRenderer::Skin(const std::shared_ptr<Mesh>& source, Posed& posed) const {
  // Indices and the other vertex data are copied only here; later calls rewrite just positions and
  // normals.
  if (posed.source != source || posed.mesh.vertices.size() != source->vertices.size()) {
    // Posed, it needs no bones of its own.
    posed.mesh = Mesh();
    posed.mesh.vertices = source->vertices;
    posed.mesh.indices = source->indices;
    posed.mesh.shadowProxy = source->shadowProxy;
    posed.mesh.coarse = source->coarse;
    posed.source = source;
  }
  const size_t count = std::min(bones.size(), bindPoses.size());
  // The extra last entry is the object's own matrix, which bone numbers out of range are clamped
  // to: with 3 bones, bone 7 reads entry 3. Missing bones keep that matrix too.
  std::vector<Mat4> palette(count + 1, transform().localToWorld());
  for (size_t i = 0; i < count; ++i) {
    if (bones[i]) palette[i] = bones[i]->localToWorld() * bindPoses[i];
  }
  const float blend = blendShapeWeight / 100;
  Vertex* out = posed.mesh.vertices.data();
  for (size_t i = 0; i < source->vertices.size(); ++i, ++out) {
    const Vertex& in = source->vertices[i];
    const VertexSkin skin = source->skinOf(i);
    Mat4 m = palette[std::min<size_t>(skin.bone, count)];
    // A second weight of 0.25 leaves three quarters of the first bone's matrix.
    if (skin.secondWeight > 0)
      m += (palette[std::min<size_t>(skin.secondBone, count)] - m) * skin.secondWeight;
    const Vec3 p = in.position + skin.blendOffset * blend;
    out->position = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    // A normal is a direction, so the translation in `m[3]` is left out.
    out->normal = m[0] * in.normal.x + m[1] * in.normal.y + m[2] * in.normal.z;
  }
  posed.mesh.Moved();
  return posed.mesh;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  const Bounds box = bounds();
  const bool seen = list.view().Sees(box);
  const bool coarse = seen && list.TakesCoarse(*mesh, box);
  if (seen) {
    Mesh& posed = coarse ? Skin(mesh->coarse, _coarse) : Skin(mesh, _body);
    if (!shadowsOnly) list.AddMesh(posed, currentMaterial(), Mat4(1), box.center());
    // The posed mesh is in world space, and its lowest point is where the body touches the ground.
    if (castShadows && list.blobShadows()) list.AddBlobShadow(posed.bounds);
  }
  if (!castShadows || !list.SeesShadowOf(box)) return;
  if (mesh->shadowProxy) {
    list.AddShadowCaster(Skin(mesh->shadowProxy, _shadow), Mat4(1));
  } else {
    // `_body` already holds this pose only if the full mesh was drawn above; otherwise it is
    // skinned now.
    list.AddShadowCaster(seen && !coarse ? _body.mesh : Skin(mesh, _body), Mat4(1));
  }
}

void SpriteRenderer::Submit(DrawList& list) {
  if (!sprite || color.a <= 0) return;
  const Mat4& world = transform().localToWorld();
  Vec3 right = world[0], up = world[1];
  if (billboard) {
    // The direction comes from the camera, the length from the object, so its scale still counts.
    right = list.view().right * Length(right);
    up = list.view().up * Length(up);
  }
  list.BeginEffect(sprite, world[3], {.order = order, .onTop = onTop});
  list.AddQuad(world[3], right * (size.x / 2), up * (size.y / 2), color);
}

void CustomRenderer::Submit(DrawList& list) { list.AddCustom(*this, transform().position(), order); }

}  // namespace toepoke
