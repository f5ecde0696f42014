/*
 * Gathers what one camera draws in a frame into three lists: shadow casters, opaque batches, and
 * layers that must be drawn in order. `Begin` comes first, as it empties the lists and takes the
 * view and light against which everything added later is measured. An effect is opened with
 * `BeginEffect`, and the quads or rungs that follow go to the layer it opened. `Sort` then orders
 * the opaque batches and the layers and merges neighbouring layers, and `Count` sums up the
 * result.
 */
#include "engine/render/draw_list.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/engine.h"
#include "engine/render/texture.h"

namespace toepoke {
namespace {

/// The side of the square of ground, ahead of the camera, on which shadows fall.
constexpr float kShadowSpan = 76;
/// What is wider or deeper than this is ground, a wall or a stand, whose shadow a disc cannot draw.
constexpr float kWidestBlob = 6;
/// Lifted so that the ground never shows through, and drawn before other transparent things.
constexpr float kBlobLift = 0.2f;
constexpr int kBlobOrder = -1000;
constexpr float kBlobDarkness = 0.6f;

using MeshBatch = DrawList::MeshBatch;

// A negative determinant means that the matrix turns the mesh inside out, which reverses the
// winding of its triangles. Such instances cannot share a draw with the others.
bool Mirrors(const Mat4& world) { return glm::determinant(glm::mat3(world)) < 0; }

void AddInstance(MeshBatch& batch, const Mat4& world, Color tint) {
  // The last row of a placement matrix is 0, 0, 0, 1, so three rows and the tint are enough: four
  // vectors an instance.
  const Mat4 rows = glm::transpose(world);
  batch.instances.insert(batch.instances.end(), {rows[0], rows[1], rows[2], tint});
}

bool Alike(const MeshBatch& a, const MeshBatch& b) {
  // Casters have no material. Two null pointers are equal, so `BatchesWith` is not reached for
  // them.
  return a.mesh == b.mesh && a.mirrored == b.mirrored &&
         (a.material == b.material || a.material->BatchesWith(*b.material));
}

MeshBatch& Join(std::vector<MeshBatch>& batches, const MeshBatch& wanted) {
  for (MeshBatch& batch : batches) {
    if (!Alike(batch, wanted)) continue;
    // A batch is sorted by its nearest instance. The reference returned holds only until the next
    // batch is added to the same vector.
    batch.distance = std::min(batch.distance, wanted.distance);
    return batch;
  }
  return batches.emplace_back(wanted);
}

Color SkyTowards(const Lighting& lighting, Vec3 direction) {
  // Full colour is reached at a height of 0.55, and the change is quickest at the horizon: at
  // 0.275 `reach` is 0.5, which gives 0.75 of the way.
  const float reach = Clamp01(std::abs(direction.y) / 0.55f);
  return Lerp(lighting.horizon, direction.y > 0 ? lighting.zenith : lighting.nadir, reach * (2 - reach));
}

}  // namespace

void DrawList::Begin(const Camera& camera, const QualityPreset& preset) {
  const int shadowMapSize = preset.shadowMapSize;
  const bool outdoors = camera.clear == ClearMode::Sky;
  _coarseBelow = preset.coarseBelow;
  _view = camera.view();
  _lighting = outdoors ? Module<Lighting>() : Lighting{};
  _lighting.sunDirection = Normalized(_lighting.sunDirection);
  _shadows = outdoors && shadowMapSize > 0;
  _blobShadows = outdoors && shadowMapSize == 0 && preset.blobShadows;
  _casters.clear();
  _opaque.clear();
  _layers.clear();
  _effectVertices.clear();
  _effectIndices.clear();
  // Both calls rely on the view and the normalised sun direction set above, and the sky goes into
  // the list just cleared.
  if (_shadows) AimShadows(shadowMapSize);
  if (outdoors) AddSky(camera);
}

void DrawList::AimShadows(int mapSize) {
  const Quat rotation = LookRotation(_lighting.sunDirection, kForward);
  // The square is centred on the ground about 36 metres ahead, a little under half its span, so
  // that hardly any of it is spent behind the camera.
  const Vec3 focus = WithY(_view.position + _view.forward * (kShadowSpan * 0.48f), 0);
  // Moving by whole texels keeps the edges of still shadows from crawling.
  const float texel = kShadowSpan / mapSize;
  // Rounding is done in the sun's own axes, along which the texels lie, and the result is turned
  // back into the world.
  const Vec3 snapped = rotation * (glm::round(Inverse(rotation) * focus / texel) * texel);
  const float half = kShadowSpan / 2;
  _sunView = View(snapped, rotation, glm::orthoLH_NO(-half, half, -half, half, -kShadowSpan, kShadowSpan));
}

bool DrawList::SeesShadowOf(const Bounds& box) const {
  if (!_shadows || !_sunView.Sees(box)) return false;
  // The way along the sun's rays from the box's top down to height 0: from 2 metres up with a sun
  // direction of y = -0.5 it is 4 metres. The floor of 0.2 keeps a low sun from stretching it
  // without end. The box swept along this way must be in view.
  const Vec3 fall = _lighting.sunDirection *
                    (std::max(box.max.y, box.size().y) / std::max(-_lighting.sunDirection.y, 0.2f));
  return _view.Sees({glm::min(box.min, box.min + fall), glm::max(box.max, box.max + fall)});
}

/// The sky is a sheet just inside the far plane, drawn last so that only the pixels showing it are shaded.
void DrawList::AddSky(const Camera& camera) {
  constexpr uint32_t kRows = 24;
  static const Material kSky{
      .glow = 1, .twoSided = true, .fog = false, .receiveShadows = false, .order = 1000};
  _sky.vertices.clear();
  _sky.indices.clear();
  for (uint32_t row = 0; row <= kRows; ++row) {
    // A thousandth past each edge, so that rounding leaves no bare line at the border.
    for (float x : {-0.001f, 1.001f}) {
      const float y = -0.001f + 1.002f * row / kRows;
      // Taken at the middle of the row, so both ends have one colour. Depth does not matter to a
      // perspective direction; for an orthographic camera, twice its size makes the top edge rise
      // 1 for every 2 ahead, and the gradient still shows.
      const Vec3 ahead = camera.ViewportToWorldPoint({0.5f, y, camera.orthographicSize * 2}) - _view.position;
      _sky.vertices.push_back({.position = camera.ViewportToWorldPoint({x, y, camera.farClip * 0.95f}),
                               .color = SkyTowards(_lighting, Normalized(ahead))});
    }
    const uint32_t i = 2 * row;
    // Each row adds two vertices, left then right, so `i + 2` and `i + 3` are the row above. The
    // last row has none above it to join.
    if (row < kRows) _sky.indices.insert(_sky.indices.end(), {i, i + 2, i + 3, i, i + 3, i + 1});
  }
  _sky.Changed();
  AddMesh(_sky, kSky, Mat4(1), _view.position);
}

void DrawList::AddMesh(Mesh& mesh, const Material& material, const Mat4& world, Vec3 centre) {
  const Color tint = material.tint();
  if (tint.a <= 0 || mesh.indices.empty()) return;
  // Only the addresses are kept, so mesh and material must outlive the drawing of the list.
  const MeshBatch batch{&mesh, &material, Mirrors(world), Distance(centre, _view.position)};
  if (material.blended()) {
    // A see-through mesh gets a layer of its own, because its place depends on its distance;
    // `Sort` may join it to a neighbour later. Opaque ones are joined at once.
    _layers.push_back({.order = material.order, .distance = batch.distance, .batch = batch});
    AddInstance(_layers.back().batch, world, tint);
  } else {
    AddInstance(Join(_opaque, batch), world, tint);
  }
}

void DrawList::AddShadowCaster(Mesh& mesh, const Mat4& world) {
  if (!mesh.indices.empty()) AddInstance(Join(_casters, {&mesh, nullptr, Mirrors(world)}), world, kWhite);
}

void DrawList::AddBlobShadow(const Bounds& box) {
  const Vec3 size = box.size();
  if (!_blobShadows || size.x > kWidestBlob || size.z > kWidestBlob) return;
  // A little wider than the body, and leaning away from the sun as a shadow would.
  const Vec2 reach = glm::max(Vec2(size.x, size.z) * 0.7f, Vec2(0.15f));
  const Vec3 lean = WithY(_lighting.sunDirection, 0) * std::min(size.y, 2.f) * 0.2f;
  const Vec3 centre = WithY(box.center(), box.min.y + kBlobLift) + lean;
  BeginEffect(BuiltinSprite(SpriteShape::Shadow), centre, {.order = kBlobOrder});
  AddQuad(centre, {reach.x, 0, 0}, {0, 0, reach.y}, WithAlpha(kBlack, kBlobDarkness));
}

void DrawList::AddCustom(CustomRenderer& renderer, Vec3 centre, int order) {
  _layers.push_back({.order = order, .distance = Distance(centre, _view.position), .custom = &renderer});
}

void DrawList::BeginEffect(const Sprite& sprite, Vec3 centre, EffectOptions options) {
  // An empty sprite becomes a plain white square, so an effect always has a texture, by which
  // `Sort` knows it from meshes and custom layers.
  _sprite = sprite ? sprite : BuiltinSprite(SpriteShape::Square);
  _layers.push_back({.order = options.order,
                     .distance = Distance(centre, _view.position),
                     .texture = _sprite.texture.get(),
                     .onTop = options.onTop,
                     .firstIndex = _effectIndices.size()});
}

void DrawList::AddEffectVertex(Vec3 position, Vec2 uv, Color color) {
  _effectVertices.push_back(
      {position, glm::mix(_sprite.uvMin, _sprite.uvMax, uv), Color(Vec3(color) * color.a, color.a)});
}

void DrawList::CloseQuad() {
  // Takes the last four vertices as upper left, upper right, lower left, lower right, and needs an
  // open effect to count them for.
  const auto i = static_cast<uint32_t>(_effectVertices.size() - 4);
  _effectIndices.insert(_effectIndices.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
  _layers.back().indexCount += 6;
}

void DrawList::AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color) {
  AddEffectVertex(centre - right + up, {0, 0}, color);
  AddEffectVertex(centre + right + up, {1, 0}, color);
  AddEffectVertex(centre - right - up, {0, 1}, color);
  AddEffectVertex(centre + right - up, {1, 1}, color);
  CloseQuad();
}

void DrawList::AddRung(Vec3 centre, Vec3 side, Color color, bool joined) {
  AddEffectVertex(centre - side, {0, 0.5f}, color);
  AddEffectVertex(centre + side, {1, 0.5f}, color);
  // Each rung shares its two vertices with the next quad, so three rungs make two quads from six
  // vertices. The first of a ribbon must not be joined, or it would be tied to whatever came
  // before.
  if (joined) CloseQuad();
}

void DrawList::Sort() {
  std::stable_sort(_opaque.begin(), _opaque.end(), [](const MeshBatch& a, const MeshBatch& b) {
    // Near batches first within an order, so that what they hide need not be shaded.
    return std::pair(a.material->order, a.distance) < std::pair(b.material->order, b.distance);
  });
  std::stable_sort(_layers.begin(), _layers.end(), [](const Layer& a, const Layer& b) {
    // Far layers first, since blending needs what is behind to be there already; those on top come
    // after all others. Being stable, the sort keeps equals in the order they were added.
    return std::tuple(a.onTop, a.order, -a.distance) < std::tuple(b.onTop, b.order, -b.distance);
  });

  // Neighbours in the sorted order that are drawn alike become one draw.
  const std::vector<uint32_t> unsorted = std::exchange(_effectIndices, {});
  for (Layer& layer : std::exchange(_layers, {})) {
    Layer* last = _layers.empty() ? nullptr : &_layers.back();
    if (layer.texture) {
      if (layer.indexCount == 0) continue;
      // Reads where the layer's indices were and notes where they go now. Copying them in sorted
      // order puts neighbours side by side, so that one range can cover both.
      const auto first = unsorted.begin() + std::exchange(layer.firstIndex, _effectIndices.size());
      _effectIndices.insert(_effectIndices.end(), first, first + layer.indexCount);
      if (last && last->texture == layer.texture && last->onTop == layer.onTop) {
        last->indexCount += layer.indexCount;
        continue;
      }
    } else if (layer.batch.mesh && last && Alike(last->batch, layer.batch)) {
      std::vector<Vec4>& instances = last->batch.instances;
      instances.insert(instances.end(), layer.batch.instances.begin(), layer.batch.instances.end());
      continue;
    }
    _layers.push_back(std::move(layer));
  }
}

FrameStats DrawList::Count() const {
  // One for each batch or layer, so before `Sort` the figure would be too high. A custom layer
  // counts as one and adds no triangles.
  FrameStats stats{static_cast<int>(_casters.size() + _opaque.size() + _layers.size()),
                   static_cast<int>(_effectIndices.size() / 3)};
  const auto count = [&](const MeshBatch& batch) {
    if (batch.mesh)
      stats.triangles += batch.mesh->triangleCount() * (batch.instances.size() / kInstanceVectors);
  };
  for (const MeshBatch& batch : _casters) count(batch);
  for (const MeshBatch& batch : _opaque) count(batch);
  for (const Layer& layer : _layers) count(layer.batch);
  return stats;
}

}  // namespace toepoke
