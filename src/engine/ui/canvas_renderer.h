#pragma once

#include "engine/render/gl.h"
#include "engine/ui/painter.h"

namespace toepoke {
struct View;
}

namespace toepoke::ui {

/// Paints canvases and sends their triangles to the GPU: the screen's over the world in every drawn frame.
class CanvasRenderer : public Object {
 public:
  CanvasRenderer();

  /// The triangles of all screen canvases as they stand. Needs no GL.
  const Painter& PaintScreen();
  void DrawWorldCanvas(Canvas& canvas, const View& view);

 private:
  void Submit(const Mat4& toClip, bool depthTest);

  Painter _painter;
  gl::VertexBuffer _buffer;
};

/// Has the cameras that see its layer draw a world canvas.
void DrawInWorld(Canvas& canvas);

}  // namespace toepoke::ui
