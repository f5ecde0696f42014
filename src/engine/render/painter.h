#pragma once

#include <list>
#include <map>

#include "engine/render/draw_list.h"

struct __GLsync;

namespace toepoke {

/// Turns draw lists into GL calls. It exists only while there is a context.
class Painter {
 public:
  explicit Painter(bool isSoftware) : _isSoftware(isSoftware) {}
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter() { ForgetFlush(); }

  /// Cameras draw between these two. `End` puts the picture into `destination` and leaves that bound.
  void Begin(unsigned destination, Vec2 size, const QualityPreset& preset);
  void Draw(const Camera& camera, const DrawList& list);
  /// In place of drawing. False when there is no picture of this size and quality.
  bool KeepLastPicture() { return _drawn = BindCanvas(); }
  void End();

 private:
  /// Colour and depth to draw into, multisampled if the quality says so. Without samples its colour is a
  /// texture.
  struct Canvas {
    glm::ivec2 size{0};
    int samples = 0;
    unsigned format = 0;
    bool forScreen = false;
    bool borrowsDepth = false;  // draws with the depth of the screen's canvas
    int64_t frame = 0;          // the last in which it was drawn into
    gl::Handle framebuffer{}, color{}, depth{};
  };
  struct Shader {
    gl::Program program;
    int64_t pass = -1;  // the last one whose camera and light it was given
  };

  /// Whether it has been used before.
  bool BindCanvas();
  /// Draws the picture of a canvas without samples onto the destination.
  void Copy(const Canvas& canvas);
  void BindShadowMap();
  void DrawShadows(const DrawList& list);
  void DrawOpaque(const DrawList& list);
  /// Hands the triangles set up so far to the software rasteriser's threads, once they have drawn the batch
  /// before. They keep a batch's triangles until it is drawn, and this thread, left to run ahead, would have
  /// a frame's batches waiting at once (some 6 MiB in the heaviest level); so two at most are in memory, one
  /// drawn while the next is set up.
  void Flush();
  /// The last batch, once nothing waits for it.
  void ForgetFlush();
  void DrawBatch(const DrawList& list, const DrawList::MeshBatch& batch);
  void DrawLayers(const DrawList& list);
  gl::Program& UseSurfaceProgram(const DrawList& list, const Material& material);
  void SetEnvironment(gl::Program& program, const DrawList& list) const;

  bool _isSoftware;
  __GLsync* _lastFlush = nullptr;  // until the rasteriser has drawn it
  QualityPreset _preset{};
  unsigned _destination = 0;
  glm::ivec2 _size{0};
  bool _drawn = false;
  int64_t _pass = 0;
  int64_t _frame = 0;           // counts the pictures put on the screen
  std::list<Canvas> _canvases;  // the screen's and the one that textures share, the last used first
  gl::Handle _shadowFramebuffer, _shadowMap;
  int _shadowMapSize = 0;
  std::map<std::pair<int, bool>, Shader> _surfaceShaders;  // by shadow taps and whether textured
  gl::Program _shadowProgram{"shadow"};
  gl::VertexBuffer _effects;
  gl::Handle _copyArray, _copyVertices;  // the triangle that `Copy` draws
};

/// The program of lit surfaces, with `shadowTaps` taps of the shadow map (0 for none), reading a texture or
/// not.
gl::Program SurfaceProgram(int shadowTaps, bool textured);

/// The one program for unlit pictures (`UseSpriteProgram`).
gl::Program SpriteProgram();

/// Starts to use the one program for unlit pictures, which particles, trails and canvases share so that it is
/// compiled once. A vertex is a position, texture coordinates and a premultiplied colour.
void UseSpriteProgram(const Mat4& toClip, bool straightAlpha);

/// Moves all that `toClip` shows up to the near plane, where it passes any depth test. Switching the test off
/// would do the same, but costs the software rasteriser another shader.
Mat4 InFrontOfAll(Mat4 toClip);

/// Top row first.
Image ReadFramebuffer(unsigned framebuffer, int width, int height);

}  // namespace toepoke
