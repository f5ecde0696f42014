#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"

namespace toepoke::ui {

class Painter;

/// A material number that wipes a graphic in from its lower left (0) to its upper right corner (1, or unset).
inline constexpr int kTransitionProperty = PropertyToId("_Transition");
/// A material number for world canvases: at `kDepthAlways` the graphic shows through what is in front.
inline constexpr int kDepthTestProperty = PropertyToId("_ZTest");
inline constexpr float kDepthAlways = 8;

/// Something drawn in its object's rectangle, one to an object. Disabled, it is neither drawn nor hit.
class Graphic : public Element {
 public:
  Color color = kWhite;
  /// Multiplies the colour more and more towards the bottom.
  Color shade = kWhite;
  /// Stops touches and hands them to the pointer handlers on this object or above. A control needs none.
  bool raycastTarget = false;
  /// Optional: its colour tints, its texture replaces an image's picture, and it may carry the numbers above.
  std::shared_ptr<Material> material;

  Tween FadeTo(float alpha, float seconds) { return TweenField(*this, color.a, alpha, seconds); }
  Tween ColorTo(Color to, float seconds) { return TweenField(*this, color, to, seconds); }

  virtual void Paint(Painter& painter) = 0;

 protected:
  void Awake() override { rectTransform(); }
};

/// The side from which an image fills. Radial runs clockwise from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Radial };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Picture picture, Color tint = kWhite) : sprite(std::move(picture)) { color = tint; }

  Picture sprite;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::FromLeft;

  void Paint(Painter& painter) override;
};

/// Shows part of a texture or render target.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  /// Measured from the texture's bottom left.
  Rect uvRect{Vec2(0), Vec2(1)};

  void Paint(Painter& painter) override;
};

/// A slanted band of light over its object and all beneath it.
class Shine final : public Element {
 public:
  /// The outline within which the band shows.
  Picture shape;
  Insets insets;
  Color color{1, 1, 1, 0.45f};
  /// From 0, before the left edge, to 1, past the right.
  float progress = 0;

  void Paint(Painter& painter);

 private:
  void Awake() override { rectTransform(); }
};

/// Sweeps the `Shine` of its object again and again, in real time, from when it is enabled.
class ShineSweep final : public Behaviour {
 public:
  float initialDelay = 0;
  float duration = 1;
  float interval = 1;

 private:
  void OnEnable() override { _elapsed = 0; }
  void Update() override;

  float _elapsed = 0;
};

}  // namespace toepoke::ui
