#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/compile_ahead.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace toepoke {
namespace {

constexpr QualityPreset kPresets[Graphics::kQualityLevels] = {
    {0, 0, 1, 0.12f, true}, {0, 1024, 1, 0.08f}, {4, 1024, 2}, {4, 1024, 4}, {4, 2048, 4}};
/// A software rasteriser shares the processors with the game, and each sample or shadow texel costs it as
/// much as a pixel: what a graphics chip draws at one level, it draws only with about twice the processors.
/// Below the top level a shadow map would also hold every other thread back until it is drawn, so soft
/// discs stand in for the shadows. The machines that reach the top levels with eight processors or more
/// keep the look that a chip gives at the middle one.
constexpr QualityPreset kSoftwarePresets[Graphics::kQualityLevels] = {{0, 0, 1, 0.12f, true},
                                                                      {0, 0, 1, 0.12f, true},
                                                                      {0, 0, 1, 0.1f, true},
                                                                      {0, 0, 1, 0.1f, true},
                                                                      {4, 1024, 2}};

/// Five seconds: as long as a screen that shows one of many flags stays closed before it opens again.
constexpr int64_t kFramesUnusedKept = 300;

}  // namespace

Graphics::Graphics() : _list(std::make_unique<DrawList>()) {
  OnPhase(Phase::Draw).Add(this, [this] {
    if (autoDraw) DrawFrame();
  });
}

Graphics::~Graphics() = default;

void Graphics::Attach() {
  _context = std::make_shared<char>();
  // What follows the name in brackets changes with every release of the driver.
  const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software = name.starts_with("llvmpipe") || name.starts_with("softpipe");
  Device::info().graphicsDeviceName = software ? name.substr(0, name.find(" (")) : name;
  _painter = std::make_unique<Painter>(software);
  _isSoftware = software;
}

void Graphics::Detach() {
  _ahead.clear();
  _painter.reset();
  _context.reset();
}

void Graphics::CompileAhead(const std::vector<DrawKind>& kinds) {
  if (attached() && _isSoftware && sideContexts) CompileAheadUnkept(toepoke::CompileAhead::Unkept(kinds));
}

void Graphics::CompileAheadUnkept(const std::vector<DrawKind>& unkept) {
  if (!attached() || !_isSoftware || !sideContexts || unkept.empty()) return;
  if (std::unique_ptr<SideContext> context = sideContexts())
    _ahead.push_back(std::make_unique<toepoke::CompileAhead>(std::move(context), unkept, preset().samples));
}

void Graphics::quality(int level) { _quality = Clamp(level, 0, kQualityLevels - 1); }

const QualityPreset& Graphics::preset() const {
  return (_isSoftware ? kSoftwarePresets : kPresets)[_quality];
}

void Graphics::CountDraw(size_t triangles) {
  ++_stats.draws;
  _stats.triangles += static_cast<int>(triangles);
}

std::vector<Camera*> Graphics::CamerasInOrder() const {
  std::vector<Camera*> cameras = _cameras;
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return std::pair(!a->target, a->order) < std::pair(!b->target, b->order);
  });
  return cameras;
}

DrawList& Graphics::Collect(const Camera& camera) {
  _list->Begin(camera, preset());
  for (Renderer* renderer : _renderers) {
    if (camera.cullingMask & MaskOf(renderer->gameObject().layer())) {
      Guarded(renderer, [&] { renderer->Submit(*_list); });
    }
  }
  _list->Sort();
  return *_list;
}

void Graphics::DrawToTarget(const Camera& camera) {
  if (!attached()) return;
  _painter->Begin(camera.target->framebuffer(), camera.pixelSize(), preset());
  _painter->Draw(camera, Collect(camera));
  _painter->End();
}

void Graphics::DrawFrame() {
  if (!attached()) return;
  std::erase_if(_ahead, [](const std::unique_ptr<toepoke::CompileAhead>& ahead) {
    if (ahead->done() && !ahead->error().empty()) Log::Warning("Drawing ahead: {}", ahead->error());
    return ahead->done();
  });
  _stats = {};
  onBeforeDraw.Invoke();
  const std::vector<Camera*> cameras = CamerasInOrder();
  for (Camera* camera : cameras) camera->Render();
  _painter->Begin(0, Screen::size(), preset());
  // A lone frame, drawn on request, has no frame before it to keep.
  const bool isKept =
      stillBackdrops > 0 && autoDraw && _pictureQuality == _quality && _painter->KeepLastPicture();
  _pictureQuality = _quality;
  for (Camera* camera : cameras) {
    if (!camera->target && !isKept) _painter->Draw(*camera, Collect(*camera));
  }
  _painter->End();
  onOverlay.Invoke();
  Texture::DropUnused(kFramesUnusedKept);
}

Image Graphics::CaptureFrame() {
  if (!attached()) throw std::runtime_error("A frame cannot be captured without a graphics context");
  DrawFrame();
  Image frame = ReadFramebuffer(0, Screen::width(), Screen::height());
  for (size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
  return frame;
}

FrameStats Graphics::CountFrame() {
  if (attached()) {
    DrawFrame();
    return _stats;
  }
  FrameStats total;
  for (const Camera* camera : CamerasInOrder()) {
    const FrameStats one = Collect(*camera).Count();
    total.draws += one.draws;
    total.triangles += one.triangles;
  }
  return total;
}

}  // namespace toepoke
