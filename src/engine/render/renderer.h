#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace toepoke {

class DrawList;
struct View;

/// Anything that a camera can see. It is drawn while active and enabled, by cameras that show its layer.
/// A subclass that overrides `OnEnable` or `OnDisable` calls the ones here.
class Renderer : public Component {
 public:
  /// Others may use it too. Empty draws the vertex colours as they are.
  std::shared_ptr<Material> sharedMaterial;

  /// This renderer's own material, copied from the shared one on first use, and so safe to change.
  const std::shared_ptr<Material>& material();
  void material(std::shared_ptr<Material> material) { sharedMaterial = std::move(material); }

  /// In world space.
  virtual Bounds bounds() const;
  /// Adds its geometry to what one camera draws in this frame.
  virtual void Submit(DrawList& list) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  const Material& currentMaterial() const;

 private:
  std::shared_ptr<Material> _ownMaterial;
};

/// Renderers that share a mesh and have like materials are drawn in one call.
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  bool castShadows = true;
  /// Draws no colour, only its shadow or the disc that stands for it: a body taken out of a picture.
  bool shadowsOnly = false;

  explicit MeshRenderer(std::shared_ptr<Mesh> mesh = nullptr, std::shared_ptr<Material> material = nullptr);
  Bounds bounds() const override;
  void Submit(DrawList& list) override;
};

/// A mesh whose vertices follow bones. Only what is in view is skinned.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  /// Indexed by `Vertex::bone`. The vertices of a missing bone stay with this object.
  std::vector<Ref<Transform>> bones;
  /// For each bone, from the mesh's space to the bone's own in the pose in which the mesh was modelled.
  std::vector<Mat4> bindPoses;
  /// `localBounds` travels with it, so that a body thrown far from its object is still drawn.
  Ref<Transform> rootBone;
  /// Must hold every pose, in the space of `rootBone`, or of this object when there is none.
  Bounds localBounds{Vec3(-3), Vec3(3)};
  /// 0..100.
  float blendShapeWeight = 0;
  bool castShadows = true;
  /// Draws no colour, only its shadow or the disc that stands for it.
  bool shadowsOnly = false;

  /// The skeleton must stand in the pose in which `mesh` was modelled. Its first bone becomes the root.
  void Bind(std::shared_ptr<Mesh> mesh, std::vector<Ref<Transform>> skeleton);
  /// The mesh as it is posed now, in world space.
  const Mesh& Bake();

  Bounds bounds() const override;
  void Submit(DrawList& list) override;

 private:
  struct Posed {
    Mesh mesh;
    std::shared_ptr<const Mesh> source;
  };
  Mesh& Skin(const std::shared_ptr<Mesh>& source, Posed& posed) const;

  Posed _body;
  Posed _coarse;
  Posed _shadow;
};

/// An unlit picture in its object's xy plane, upright when seen from -z.
class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color{1};
  Vec2 size{1};
  int order = 0;
  /// Turns to the camera, whatever the object's rotation.
  bool billboard = false;
  /// Shows through whatever stands in front of it.
  bool onTop = false;

  void Submit(DrawList& list) override;
};

/// Makes its own GL calls among the transparent things, sorted by its object's distance.
class CustomRenderer : public Renderer {
 public:
  int order = 0;

  /// Called only with a context. It sets its own `gl::RenderState`, and leaves the scissor off.
  virtual void Draw(const View& view) = 0;
  void Submit(DrawList& list) override;
};

/// The world box around every active renderer on the object and beneath it, particles left out; none
/// when there is no such renderer.
std::optional<Bounds> CalculateBounds(const GameObject& object);

}  // namespace toepoke
