#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace toepoke {

class CustomRenderer;

struct EffectOptions {
  int order = 0;
  bool onTop = false;
};

/// What one camera draws in one frame, culled, batched and sorted. It makes no GL call, and its pointers
/// last only for that frame.
class DrawList {
 public:
  /// Three rows of the world matrix and a tint.
  static constexpr int kInstanceVectors = 4;

  struct MeshBatch {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;  ///< Null for shadow casters.
    bool mirrored = false;
    float distance = 0;
    std::vector<Vec4> instances{};
  };
  struct EffectVertex {
    Vec3 position;
    Vec2 uv;
    Color color;  ///< Premultiplied.
  };
  static constexpr gl::Attribute kEffectLayout[] = {{3, offsetof(EffectVertex, position)},
                                                    {2, offsetof(EffectVertex, uv)},
                                                    {4, offsetof(EffectVertex, color)}};
  /// One draw of the transparent pass: a mesh batch, a custom renderer, or a stretch of the effect indices.
  struct Layer {
    int order = 0;
    float distance = 0;
    MeshBatch batch{};
    CustomRenderer* custom = nullptr;
    Texture* texture = nullptr;
    bool onTop = false;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  const View& view() const { return _view; }
  /// Whether the shadow of something within `box` could fall in view.
  bool SeesShadowOf(const Bounds& box) const;
  /// Whether shadows are soft discs (`AddBlobShadow`) in place of a shadow map.
  bool blobShadows() const { return _blobShadows; }
  /// Whether `mesh`, within `box`, is to be drawn as its coarse copy.
  bool TakesCoarse(const Mesh& mesh, const Bounds& box) const {
    return mesh.coarse && _view.HeightShare(box) < _coarseBelow;
  }

  void AddMesh(Mesh& mesh, const Material& material, const Mat4& world, Vec3 centre);
  void AddShadowCaster(Mesh& mesh, const Mat4& world);
  /// A soft disc on which a body within `box` stands. Things as big as the ground itself cast none.
  void AddBlobShadow(const Bounds& box);
  void AddCustom(CustomRenderer& renderer, Vec3 centre, int order);

  /// Starts a group of unlit shapes that is sorted as one, by `centre`.
  void BeginEffect(const Sprite& sprite, Vec3 centre, EffectOptions options);
  /// `right` and `up` reach from the centre to the edges.
  void AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color);
  /// One cross-section of a ribbon, joined to the one before if so asked.
  void AddRung(Vec3 centre, Vec3 side, Color color, bool joined);

 private:
  friend class Graphics;
  friend class Painter;

  void Begin(const Camera& camera, const QualityPreset& preset);
  void AimShadows(int mapSize);
  void AddSky(const Camera& camera);
  void AddEffectVertex(Vec3 position, Vec2 uv, Color color);
  void CloseQuad();
  void Sort();
  FrameStats Count() const;

  View _view;
  Lighting _lighting;
  bool _shadows = false;
  bool _blobShadows = false;
  float _coarseBelow = 0;
  View _sunView;
  Mesh _sky;
  std::vector<MeshBatch> _casters;
  std::vector<MeshBatch> _opaque;
  std::vector<Layer> _layers;
  std::vector<EffectVertex> _effectVertices;
  std::vector<uint32_t> _effectIndices;
  Sprite _sprite;
};

}  // namespace toepoke
