#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl.h"

union SDL_Event;
struct ImDrawData;
struct ImGuiContext;
struct ImFontAtlas;

namespace toepoke {

class Texture;

/// Dear ImGui on the engine's own GL ES wrappers; the backends that come with it need desktop GL.
class DebugGui {
 public:
  /// With `fontPixels`, the game's own font at that size; else the GUI's small built-in one.
  explicit DebugGui(float fontPixels = 0);
  DebugGui(const DebugGui&) = delete;
  ~DebugGui();

  void Handle(const SDL_Event& event);
  /// Widgets go between these two. This one follows the mouse.
  void BeginFrame();
  /// This one follows a finger, at a point measured from the top left.
  void BeginFrame(Vec2 pointer, bool isDown);
  void EndFrame();
  /// Ends the frame without drawing it, for `DrawLastFrame` to draw, perhaps more than once.
  void FinishFrame();
  void DrawLastFrame();

 private:
  void Draw(const ImDrawData& data);
  void StartFrame();

  ImGuiContext* _context = nullptr;
  gl::Program _program{"debug_gui"};
  gl::VertexBuffer _buffer;
  std::unique_ptr<Texture> _font;
  /// Applied after the frame, so that a key pressed and released between two frames is still seen.
  std::vector<int> _releasedKeys;
};

}  // namespace toepoke
