#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"

namespace toepoke {

class Camera;
class CompileAhead;
class DrawList;
class Painter;
class Renderer;
class SideContext;
struct DrawKind;

struct FrameStats {
  int draws = 0;
  int triangles = 0;
};

/// What one quality level buys.
struct QualityPreset {
  int samples;        ///< Of multisampling; 0 for none.
  int shadowMapSize;  ///< 0 for no shadows.
  int shadowTaps;     ///< 1, 2 or 4: the more, the softer.
  /// A mesh that has a `Mesh::coarse` copy draws that where it fills less of the view's height than this.
  float coarseBelow = 0;
  /// Without a shadow map, whether a soft dark disc lies under each thing that casts a shadow.
  bool blobShadows = false;
};

/// Draws the frame: `Module<Graphics>()`. Until `Attach` it costs nothing, and the game runs on unseen.
class Graphics : public Object {
 public:
  static constexpr int kQualityLevels = 5;

  Graphics();
  ~Graphics() override;

  /// To be called with an OpenGL ES 3.0 context current. Its framebuffer needs no depth and no samples.
  void Attach();
  /// To be called before that context goes.
  void Detach();
  bool attached() const { return _context != nullptr; }

  /// Whether `Phase::Draw` calls `DrawFrame`.
  bool autoDraw = true;
  /// The folder in which linked shader programs are kept from launch to launch; empty keeps none. Compiling
  /// even one wakes the driver's compiler, which then holds 6.5 MiB for as long as the game runs.
  std::string programCache;
  /// While above 0, the screen's cameras rest and their last picture is shown again under the overlays.
  int stillBackdrops = 0;
  /// Set by the window where it can make a context that shares the attached one's objects.
  std::function<std::unique_ptr<SideContext>()> sideContexts;
  /// With a software rasteriser, draws those of these kinds whose programs are not kept yet out of sight, on
  /// a thread of their own, so that the main context's first draw of each finds its code built
  /// (`CompileAhead`). Each call has a thread and a context of its own, for as long as it draws. Elsewhere,
  /// and once every program is kept, it does nothing.
  void CompileAhead(const std::vector<DrawKind>& kinds);
  /// The same for kinds that `toepoke::CompileAhead::Unkept` gave earlier in this launch, before the main
  /// context compiled their programs, so that they can be drawn ahead later.
  void CompileAheadUnkept(const std::vector<DrawKind>& unkept);

  /// Raised before any camera draws, and only for frames that are drawn.
  Event<> onBeforeDraw;
  /// Raised after the world, with the screen bound and no depth buffer.
  Event<> onOverlay;

  /// Draws every camera and the overlays into framebuffer 0, at the size of `Screen`. The caller swaps.
  void DrawFrame();
  /// Draws a frame and reads it back. Throws without a context.
  Image CaptureFrame();
  /// What a frame would take now, shadows included. Without a context the overlays are left out.
  FrameStats CountFrame();
  /// Of the frame drawn last.
  FrameStats stats() const { return _stats; }

  /// 0..4. What each buys depends on whether the frame is drawn by a graphics chip or by the processors.
  int quality() const { return _quality; }
  void quality(int level);
  const QualityPreset& preset() const;

  /// For the GL wrappers: what their objects live by, and where their draws are counted.
  std::weak_ptr<void> context() const { return _context; }
  void CountDraw(size_t triangles);

 private:
  friend class Camera;
  friend class Renderer;

  std::vector<Camera*> CamerasInOrder() const;
  DrawList& Collect(const Camera& camera);
  void DrawToTarget(const Camera& camera);

  std::vector<Camera*> _cameras;  // the enabled ones; they and the renderers take themselves out
  std::vector<Renderer*> _renderers;
  std::shared_ptr<void> _context;
  std::unique_ptr<DrawList> _list;
  std::unique_ptr<Painter> _painter;
  std::vector<std::unique_ptr<toepoke::CompileAhead>> _ahead;
  FrameStats _stats;
  int _quality = 3;
  bool _isSoftware = false;
  int _pictureQuality = -1;  // of the picture on the screen
};

}  // namespace toepoke
