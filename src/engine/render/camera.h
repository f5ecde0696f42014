#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"

namespace toepoke {

class RenderTarget;

/// Where a camera stands and what it takes in, for one frame.
struct View {
  View() = default;
  View(Vec3 position, Quat rotation, const Mat4& projection);

  /// May be true for a box that lies just outside a corner of the frustum.
  bool Sees(const Bounds& box) const;
  /// How much of the view's height the box fills, roughly: 1 for all of it.
  float HeightShare(const Bounds& box) const;

  Vec3 position{0}, right{0}, up{0}, forward{0};
  Mat4 viewProjection{1};
  /// Half the view's height is 1 / `zoom` metres, at a metre's depth if `perspective`.
  float zoom = 1;
  bool perspective = false;
  std::array<Vec4, 6> planes{};
};

enum class ClearMode {
  Sky,    ///< The world's sky, light, fog and shadows.
  Color,  ///< `background` and a neutral light, as for a model shown in a menu.
};

/// Draws the layers of `cullingMask` every frame while enabled, to the screen or to its target. Screen points
/// are pixels from the bottom left, viewport points are 0..1, and the z of both is metres in front of it.
class Camera : public Component {
 public:
  float fieldOfView = 60;  ///< Vertical, in degrees.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height in view.
  float nearClip = 0.5f;
  float farClip = 600;
  LayerMask cullingMask = kAllLayers;
  ClearMode clear = ClearMode::Sky;
  Color background{0};
  /// Cameras with targets draw first, then the others, each by rising order.
  int order = 0;
  std::shared_ptr<RenderTarget> target;

  /// The enabled camera tagged "MainCamera", or else the first that draws to the screen.
  static Ref<Camera> main();

  Vec2 pixelSize() const;
  float aspect() const;
  Mat4 projection() const;
  View view() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// From the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// Draws into `target` now, enabled or not. Does nothing without a target or a context.
  void Render();

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Half the width and height in view at a depth.
  Vec2 HalfExtent(float depth) const;
};

}  // namespace toepoke
