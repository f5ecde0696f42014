#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/gl.h"

namespace toepoke {

class Texture;

/// A kind of draw in a camera's picture, as the software rasteriser tells them apart: it builds code of its
/// own for each, when one is first drawn.
///
/// What the driver builds for a draw also depends on the draws of that program before it: the interface's
/// pictures and the world's sprites share one, so kinds are listed in the order in which the game first draws
/// them.
struct DrawKind {
  /// The world's sprites are depth-tested; the interface's are not, and have their colours in bytes.
  enum class Program { Surface, Sprite, Interface };
  Program program = Program::Surface;
  /// Of a surface: see-through, drawn after the opaque ones without writing depth. Pictures always are.
  bool blended = false;
  /// Read as this one is, with its size, mipmaps and wrapping. None for a surface without a texture.
  std::shared_ptr<Texture> texture;
  /// Of an opaque surface: writes depth alone (`Material::depthOnly`), which is another kind.
  bool depthOnly = false;
};

/// A context that shares the objects of the one attached, for another thread.
class SideContext {
 public:
  virtual ~SideContext() = default;
  /// On the thread that is to draw with it.
  virtual bool MakeCurrent() = 0;
  /// On that thread once it is done, whether or not it could be made current: lets go of it, and of whatever
  /// the window library keeps for the thread.
  virtual void Release() = 0;
};

/// Draws each kind once, out of sight, on a thread of its own. The driver builds their code there and keeps
/// it in its shader cache, where the main context finds it at its own first draw of that kind.
class CompileAhead {
 public:
  /// Those of `kinds` whose programs the game does not keep yet. Once it keeps one, the driver's cache holds
  /// its code as well, as nothing but a first launch on the machine lacks it.
  static std::vector<DrawKind> Unkept(const std::vector<DrawKind>& kinds);

  /// The shaders' sources and the textures' sizes are read here, on the calling thread.
  CompileAhead(std::unique_ptr<SideContext> context, const std::vector<DrawKind>& kinds, int samples);
  CompileAhead(const CompileAhead&) = delete;
  CompileAhead& operator=(const CompileAhead&) = delete;
  /// Waits for the thread.
  ~CompileAhead();

  bool done() const { return _done; }
  /// Once done; empty when every kind was drawn.
  const std::string& error() const { return _error; }

  /// What the thread draws, read on the calling thread.
  enum class Layout { Surface, Sprite, Interface };
  struct Draw {
    std::string program, vertex, fragment;
    gl::RenderState state;
    bool writesColor = true;
    Layout layout = Layout::Surface;
    int textureWidth = 0, textureHeight = 0, textureLevels = 0;
    bool repeat = false;
  };

 private:
  std::unique_ptr<SideContext> _context;
  std::vector<Draw> _draws;
  int _samples = 0;
  std::string _error;
  std::atomic<bool> _done = false;
  std::thread _thread;
};

}  // namespace toepoke
