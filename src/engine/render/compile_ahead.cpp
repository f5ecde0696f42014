/*
 * Builds every listed kind of draw ahead of need on a second thread. The constructor turns each
 * kind into a plain `Draw` on the calling thread, so that the worker never touches a `Texture`.
 * The worker then attaches the side context, draws one triangle per kind into a small canvas in
 * the order given, and lets the context go. It raises the done flag last, and the destructor waits
 * for it.
 */
#include "engine/render/compile_ahead.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <iterator>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/ui/painter.h"

namespace toepoke {
namespace {

/// As small as a canvas may be; the driver's code does not depend on the size.
constexpr int kCanvasSide = 16;

/// The format of the screen canvas's colour, which follows the window's (`Painter::BindCanvas`).
GLenum ScreenCanvasFormat() {
  GLint bound = 0, alphaBits = 0;
  // The window's own framebuffer is number 0. The caller's binding is put back, so asking leaves
  // its drawing undisturbed.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

/// Blended surfaces and sprites receive no shadow, and the qualities of the software rasteriser that need
/// this have no shadow map.
gl::Program ProgramOf(const DrawKind& kind) {
  return kind.program == DrawKind::Program::Surface ? SurfaceProgram(0, kind.texture != nullptr)
                                                    : SpriteProgram();
}

CompileAhead::Draw DrawOf(const DrawKind& kind) {
  const bool surface = kind.program == DrawKind::Program::Surface;
  const bool interface = kind.program == DrawKind::Program::Interface;
  // Sprites and interface pictures are blended whatever `kind.blended` says. Blending also
  // switches depth writing off in the state below.
  const bool blended = !surface || kind.blended;
  auto [vertex, fragment] = ProgramOf(kind).Sources();
  CompileAhead::Draw draw{
      .program = surface ? "surface" : "sprite",
      .vertex = std::move(vertex),
      .fragment = std::move(fragment),
      .state = {blended ? gl::Blend::Premultiplied : gl::Blend::Off, !interface, !blended},
      .writesColor = !kind.depthOnly,
      .layout = surface     ? CompileAhead::Layout::Surface
                : interface ? CompileAhead::Layout::Interface
                            : CompileAhead::Layout::Sprite};
  if (Texture* texture = kind.texture.get()) {
    draw.textureWidth = std::max(texture->width(), 1);
    draw.textureHeight = std::max(texture->height(), 1);
    draw.textureLevels =
        texture->options().mipmaps
            ? std::bit_width(static_cast<unsigned>(std::max(draw.textureWidth, draw.textureHeight)))
            : 1;
    draw.repeat = texture->options().repeat;
  }
  return draw;
}

/// Linked once for all the draws of one thread: the driver's code for a draw depends on the draws of its
/// program before it.
class Programs {
 public:
  Programs() = default;
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;
  ~Programs() {
    // Needs the context that linked them to be current still.
    for (const auto& [text, id] : _linked) glDeleteProgram(id);
  }

  GLuint Use(const CompileAhead::Draw& draw) {
    const std::string text = draw.vertex + draw.fragment;
    // Programs are told apart by their full source text, so kinds with the same shaders share one,
    // whatever name they carry.
    auto found =
        std::find_if(_linked.begin(), _linked.end(), [&](const auto& one) { return one.first == text; });
    if (found == _linked.end()) {
      const GLuint id = glCreateProgram();
      // Listed before it is compiled, so that the destructor deletes it even if compiling throws.
      found = _linked.insert(_linked.end(), {text, id});
      gl::CompileAndLink(id, draw.program, draw.vertex, draw.fragment);
    }
    glUseProgram(found->second);
    return found->second;
  }

 private:
  std::vector<std::pair<std::string, GLuint>> _linked;
};

// The GL objects of a single draw. Both constructor and destructor need the context to be current,
// and the texture is made later, only if the draw has one.
struct Objects {
  GLuint framebuffer = 0, color = 0, depth = 0, texture = 0, array = 0;
  GLuint buffers[3] = {};

  Objects() {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glGenVertexArrays(1, &array);
    glGenBuffers(3, buffers);
  }
  ~Objects() {
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &array);
    if (texture) glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &framebuffer);
  }
};

void Storage(GLuint buffer, GLenum attachment, GLenum format, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, kCanvasSide, kCanvasSide);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// One triangle over the canvas, with everything else at its rest value.
template <class V>
void UploadTriangle(GLuint buffer) {
  std::vector<V> vertices(3);
  // The corners reach to 3, twice the canvas's width from -1, so that the long edge passes through
  // the corner (1, 1) and the whole square is covered.
  vertices[0].position = {-1, -1, 0};
  vertices[1].position = {-1, 3, 0};
  vertices[2].position = {3, -1, 0};
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(V), vertices.data(), GL_STATIC_DRAW);
}

void DrawOnce(const CompileAhead::Draw& draw, Programs& programs, GLenum format, int samples) {
  Objects objects;
  glBindFramebuffer(GL_FRAMEBUFFER, objects.framebuffer);
  Storage(objects.color, GL_COLOR_ATTACHMENT0, format, samples);
  Storage(objects.depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
  glViewport(0, 0, kCanvasSide, kCanvasSide);

  const GLuint program = programs.Use(draw);
  const Mat4 identity(1);
  // The programs name their matrix differently. GL ignores a uniform at location -1, so setting
  // the name that a program lacks does nothing.
  for (const char* uniform : {"uViewProjection", "toClip"})
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, &identity[0].x);

  if (draw.textureLevels > 0) {
    const GLint wrap = draw.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glActiveTexture(GL_TEXTURE0);
    glGenTextures(1, &objects.texture);
    glBindTexture(GL_TEXTURE_2D, objects.texture);
    // Room is made but no pixels are sent; what the triangle shows is never looked at.
    glTexStorage2D(GL_TEXTURE_2D, draw.textureLevels, GL_RGBA8, draw.textureWidth, draw.textureHeight);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    draw.textureLevels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }

  // Bound before the index buffer, because the vertex array records which index buffer belongs to
  // it.
  glBindVertexArray(objects.array);
  const uint32_t indices[] = {0, 1, 2};
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, objects.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
  draw.state.Apply();
  const GLboolean color = draw.writesColor ? GL_TRUE : GL_FALSE;
  // Set for every draw, since the mask outlasts it and a depth-only kind would otherwise leave
  // colour off for the next.
  glColorMask(color, color, color, color);
  if (draw.layout == CompileAhead::Layout::Surface) {
    UploadTriangle<Vertex>(objects.buffers[0]);
    const int attributes = gl::SetLayout(kVertexLayout, sizeof(Vertex));
    // The first three rows of an identity matrix, then a white tint, in the order that `DrawList`
    // packs its instances.
    const Vec4 instance[DrawList::kInstanceVectors] = {
        {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 1, 1, 1}};
    glBindBuffer(GL_ARRAY_BUFFER, objects.buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, sizeof instance, instance, GL_STATIC_DRAW);
    gl::SetInstanceLayout(attributes, DrawList::kInstanceVectors);
    glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
  } else if (draw.layout == CompileAhead::Layout::Interface) {
    UploadTriangle<ui::Painter::Vertex>(objects.buffers[0]);
    gl::SetLayout(ui::Painter::kLayout, sizeof(ui::Painter::Vertex));
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  } else {
    UploadTriangle<DrawList::EffectVertex>(objects.buffers[0]);
    gl::SetLayout(DrawList::kEffectLayout, sizeof(DrawList::EffectVertex));
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  }
  // Waits until the driver has carried out the draw, so that the thread is not reported done with
  // work still queued.
  glFinish();
}

}  // namespace

std::vector<DrawKind> CompileAhead::Unkept(const std::vector<DrawKind>& kinds) {
  std::vector<DrawKind> unkept;
  // Keeps the order of `kinds`, on which the driver's code depends.
  std::ranges::copy_if(kinds, std::back_inserter(unkept),
                       [](const DrawKind& kind) { return !ProgramOf(kind).IsKept(); });
  return unkept;
}

CompileAhead::CompileAhead(std::unique_ptr<SideContext> context, const std::vector<DrawKind>& kinds,
                           int samples)
    : _context(std::move(context)), _samples(samples) {
  for (const DrawKind& kind : kinds) _draws.push_back(DrawOf(kind));
  // The format is captured here, on the calling thread, because it is the window's context that
  // must be asked. `_draws` is complete by now and is not changed again, so the thread may read it
  // without a lock.
  _thread = std::thread([this, format = ScreenCanvasFormat()] {
    if (!_context->MakeCurrent()) {
      _error = "the side context cannot be made current";
    } else {
      try {
        // Lives inside the `try`, so its programs are deleted before the context is released, also
        // when a draw throws.
        Programs programs;
        for (const Draw& draw : _draws) DrawOnce(draw, programs, format, _samples);
      } catch (const std::exception& error) {
        _error = error.what();
      }
    }
    _context->Release();
    // Comes after the last write to `_error`: whoever sees the flag set may read the text without
    // a lock.
    _done = true;
  });
}

CompileAhead::~CompileAhead() {
  // The thread uses the members, so it must end before they go; destroying a joinable
  // `std::thread` would also end the process.
  if (_thread.joinable()) _thread.join();
}

}  // namespace toepoke
