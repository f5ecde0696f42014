/*
 * Sizes canvases, finds their roots and decides which are shown and in what order. On waking, a
 * root canvas either fits itself to the window or gets a renderer in the world; screen roots also
 * register in a shared list when enabled, from which drawing takes a sorted copy.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace toepoke::ui {

const Canvas& Canvas::rootCanvas() const {
  // The search starts at the parent, so that a canvas does not find itself.
  const Ref<Transform> parent = transform().parent();
  const Ref<Canvas> above = parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
  return above ? above->rootCanvas() : *this;
}

float Canvas::scaleFactor() {
  const Vec2 ratio = Screen::size() / kReferenceSize;
  return std::max(std::min(ratio.x, ratio.y), 1e-3f);
}

Vec2 Canvas::WorldToCanvas(Vec3 worldPosition, Ref<Camera> camera) const {
  if (!camera) camera = Camera::main();
  const Vec2 viewport(camera->WorldToViewportPoint(worldPosition));
  const Vec2 size = rectTransform().sizeDelta();
  // Moves the origin to the middle: 0.75 across a width of 1080 is 810 - 540 = 270.
  return viewport * size - size * 0.5f;
}

void Canvas::Awake() {
  rectTransform();
  if (!isRootCanvas()) return;
  if (_space == Space::Screen) {
    FitToScreen();
  } else {
    Module<LayoutPass>();
    DrawInWorld(*this);
  }
}

void Canvas::OnEnable() {
  if (_space == Space::Screen && isRootCanvas()) Module<ScreenCanvases>().Add(*this);
}

void Canvas::FitToScreen() {
  const float scale = scaleFactor();
  const Vec3 center(Screen::size() / 2.f, 0);
  rectTransform().sizeDelta(Screen::size() / scale);
  if (transform().localScale().x == scale && transform().localPosition() == center) return;
  transform().localPosition(center).localScale(scale);
}

bool IsShown(const GameObject& object) {
  for (Ref<Transform> node = object.transform(); node; node = node->parent()) {
    const Ref<RectTransform> rect = node->gameObject().GetComponent<RectTransform>();
    if (!rect) continue;
    const RectTransform::Parts& parts = rect->parts();
    if (parts.canvas && !parts.canvas->enabled()) return false;
    if (parts.group && parts.group->enabled() && parts.group->alpha <= 0) return false;
  }
  return object.activeInHierarchy();
}

ScreenCanvases::ScreenCanvases() {
  Module<EventSystem>();
  Module<LayoutPass>();
  Module<CanvasRenderer>();
}

void ScreenCanvases::Add(Canvas& canvas) {
  // Destroyed canvases are dropped here, and enabling one again does not list it twice.
  std::erase(_canvases, nullptr);
  if (std::find(_canvases.begin(), _canvases.end(), Ref<Canvas>(canvas)) == _canvases.end())
    _canvases.emplace_back(canvas);
}

std::vector<Ref<Canvas>> ScreenCanvases::InDrawOrder() {
  std::vector<Ref<Canvas>> shown = _canvases;
  std::erase_if(shown, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->isActiveAndEnabled(); });
  // Stable, so canvases of equal order stay in the order in which they were added.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a->sortingOrder < b->sortingOrder; });
  return shown;
}

void ScreenCanvases::FitToScreen() {
  for (const Ref<Canvas>& canvas : _canvases) {
    if (canvas) canvas->FitToScreen();
  }
}

}  // namespace toepoke::ui
