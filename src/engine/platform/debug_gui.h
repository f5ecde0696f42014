#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl.h"

union SDL_Event;
struct ImDrawData;

namespace toepoke {

class Texture;

/// Dear ImGui on the engine's own GL ES wrappers; the backends that come with it need desktop GL.
class DebugGui {
 public:
  DebugGui();
  DebugGui(const DebugGui&) = delete;
  ~DebugGui();

  void Handle(const SDL_Event& event);
  /// Widgets go between these two.
  void BeginFrame();
  void EndFrame();

 private:
  void Draw(const ImDrawData& data);

  gl::Program _program{"debug_gui"};
  gl::VertexBuffer _buffer;
  std::unique_ptr<Texture> _font;
  /// Applied after the frame, so that a key pressed and released between two frames is still seen.
  std::vector<int> _releasedKeys;
};

}  // namespace toepoke
