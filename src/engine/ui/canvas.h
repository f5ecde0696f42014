#pragma once

#include "engine/ui/rect_transform.h"

namespace toepoke {
class Camera;
}

namespace toepoke::ui {

/// Screens are laid out for this size. A window of another shape gets a canvas that is wider or taller.
inline const Vec2 kReferenceSize{1080, 1920};

enum class Space { Screen, World };

/// The root of a tree of rectangles, drawn parents first and siblings in order. A screen canvas sizes itself
/// to the window. A canvas inside another only serves to hide its subtree when disabled.
class Canvas final : public Element {
 public:
  explicit Canvas(Space space = Space::Screen) : _space(space) {}

  /// Among screen canvases, higher orders are drawn later and touched first.
  int sortingOrder = 0;
  /// For a world canvas: turns to the camera that draws it, whatever its own rotation.
  bool faceCamera = false;
  /// The camera with which the models shown on this canvas are associated; the canvas itself needs none.
  Ref<Camera> worldCamera;

  Space space() const { return _space; }
  bool isRootCanvas() const { return &rootCanvas() == this; }
  const Canvas& rootCanvas() const;
  /// Pixels to a unit, on a screen canvas.
  static float scaleFactor();
  /// Where the camera (the main one when none is given) sees a world point, in this canvas's units from its
  /// middle: the anchored position of a centred child.
  Vec2 WorldToCanvas(Vec3 worldPosition, Ref<Camera> camera = {}) const;

 private:
  friend class ScreenCanvases;
  void Awake() override;
  void OnEnable() override;
  void FitToScreen();

  Space _space;
};

/// The enabled root canvases on the screen, bottom first.
class ScreenCanvases : public Object {
 public:
  ScreenCanvases();
  void Add(Canvas& canvas);
  std::vector<Ref<Canvas>> InDrawOrder();
  void FitToScreen();

 private:
  std::vector<Ref<Canvas>> _canvases;
};

/// Fades a subtree and switches its input. Groups inside groups multiply.
class CanvasGroup final : public Element {
 public:
  float alpha = 1;
  /// When false, controls beneath still stop touches but do not react.
  bool interactable = true;
  /// When false, touches pass through the whole subtree.
  bool blocksRaycasts = true;

  Tween FadeTo(float to, float seconds) { return TweenField(*this, alpha, to, seconds); }

 private:
  void Awake() override { rectTransform(); }
};

/// Whether it is active, and no group or canvas at or above it hides it.
bool IsShown(const GameObject& object);

/// Optional: while it is disabled, touches pass through its subtree.
class GraphicRaycaster final : public Element {
  void Awake() override { rectTransform(); }
};

/// Cuts its descendants to its rectangle, for the eye and for the finger.
class Mask final : public Element {
  void Awake() override { rectTransform(); }
};

}  // namespace toepoke::ui
