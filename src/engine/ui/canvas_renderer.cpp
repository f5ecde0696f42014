/*
 * Turns canvases into painted batches and submits them to the GPU. Screen canvases are painted
 * together in the overlay callback, while each world canvas is painted when its renderer is asked
 * to draw. Both use the same painter and buffer, so each painting has to be submitted before the
 * next begins.
 */
#include "engine/ui/canvas_renderer.h"

#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"

namespace toepoke::ui {
namespace {

class WorldCanvasRenderer : public CustomRenderer {
 public:
  explicit WorldCanvasRenderer(Canvas& canvas) : _canvas(canvas) { order = canvas.sortingOrder; }

  void Draw(const View& view) override {
    // Asked at every draw, because the canvas may have been destroyed or moved under another one
    // since it woke.
    if (_canvas && _canvas->isRootCanvas()) Module<CanvasRenderer>().DrawWorldCanvas(*_canvas, view);
  }

 private:
  Ref<Canvas> _canvas;
};

/// If the atlas fills up and starts afresh on the way, it paints once more.
template <class Paint>
void Repaint(Painter& painter, Paint paint) {
  // The atlas counts up from 0, so -1 forces the first pass. The count is read before painting: if
  // it rises meanwhile, vertices already made hold outdated texture coordinates.
  for (int generation = -1; generation != Module<Atlas>().generation();) {
    generation = Module<Atlas>().generation();
    painter.Clear();
    paint();
  }
}

}  // namespace

CanvasRenderer::CanvasRenderer() {
  Module<Graphics>().onOverlay.Add(this, [this] {
    PaintScreen();
    // Maps pixels to clip space: 0 goes to -1 and the full width or height to 1.
    Submit(Compose({-1, -1, 0}, kNoRotation, Vec3(2.f / Screen::size(), 0)), false);
  });
}

const Painter& CanvasRenderer::PaintScreen() {
  Repaint(_painter, [this] {
    for (const Ref<Canvas>& canvas : Module<ScreenCanvases>().InDrawOrder()) {
      _painter.PaintTree(canvas->gameObject(), Canvas::scaleFactor(), true);
    }
  });
  return _painter;
}

void CanvasRenderer::DrawWorldCanvas(Canvas& canvas, const View& view) {
  const Transform& pose = canvas.transform();
  const Vec3 position = pose.position();
  const Vec4 center = view.viewProjection * Vec4(position, 1);
  const Vec4 above = view.viewProjection * Vec4(position + view.up * std::abs(pose.lossyScale().y), 1);
  // A centre at or behind the camera plane cannot be divided by w.
  if (center.w <= 0) return;
  // Rasterising at a few sizes only lets a moving label reuse its glyphs.
  const float pixelsPerUnit = Clamp((above.y - center.y) / center.w * Screen::height() / 2, 1.f / 8, 2.f);
  // Rounds up to a power of the square root of two: 0.6 gives 2 * log2 = -1.47, then -1, so about
  // 0.71.
  const float rounded = std::exp2(std::ceil(2 * std::log2(pixelsPerUnit)) / 2);

  const Quat turn =
      canvas.faceCamera ? LookRotation(view.forward, view.up) * Inverse(pose.rotation()) : kNoRotation;
  // Turns about the canvas's own position, which stays fixed: p becomes turn * p + position - turn
  // * position.
  const Mat4 toView = Compose(position - turn * position, turn, Vec3(1));
  Repaint(_painter, [&] { _painter.PaintTree(canvas.gameObject(), rounded, false, &toView); });
  Submit(view.viewProjection, true);
}

void CanvasRenderer::Submit(const Mat4& toClip, bool depthTest) {
  if (_painter.batches().empty()) return;
  _buffer.Upload(_painter.vertices(), _painter.indices(), Painter::kLayout);
  for (const Painter::Batch& batch : _painter.batches()) {
    gl::RenderState{.depthTest = depthTest}.Apply();
    UseSpriteProgram(batch.onTop ? InFrontOfAll(toClip) : toClip, batch.straightAlpha);
    batch.texture->Bind();
    _buffer.Draw(batch.firstIndex, batch.indexCount);
  }
}

void DrawInWorld(Canvas& canvas) { canvas.gameObject().AddComponent<WorldCanvasRenderer>(canvas); }

}  // namespace toepoke::ui
