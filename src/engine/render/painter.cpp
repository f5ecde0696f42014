#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"

namespace toepoke {
namespace {

using Kind = gl::Handle::Kind;

constexpr int kShadowUnit = 1;
/// The triangles that the software rasteriser's threads are handed at a time, at most two such batches being
/// in memory at once. Twice as many cost no less time a frame, and 0.6 MiB more in the heaviest level.
constexpr size_t kTrianglesPerFlush = 2000;
/// In nanoseconds. A batch takes a few milliseconds; past this the frame goes on rather than wait for good.
constexpr GLuint64 kLongestFlushWait = 1'000'000'000;

struct SharedSpriteProgram {
  gl::Program program = SpriteProgram();
};

void Clear(GLbitfield buffers, Color color = kBlack) {
  gl::NoScissor();
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

void AttachStorage(gl::Handle& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(Kind::Renderbuffer));
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
}

/// A canvas without samples keeps its colour in a texture, which `Painter::Copy` draws onto the destination
/// with a program that the interface compiles anyway: the driver's own copy would build code of its own.
void AttachTexture(gl::Handle& texture, GLenum format, glm::ivec2 size) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture.Create(Kind::Texture));
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
}

/// The weights of distance, of its square and of 1 in the fog's depth, and whether that is an exponent.
Vec4 FogTerms(const Lighting& lighting) {
  if (!lighting.fogEnabled) return Vec4(0);
  if (lighting.fogMode == FogMode::Exponential) return {lighting.fogDensity, 0, 0, 1};
  if (lighting.fogMode == FogMode::ExponentialSquared)
    return {0, lighting.fogDensity * lighting.fogDensity, 0, 1};
  const float span = std::max(lighting.fogEnd - lighting.fogStart, 0.01f);
  return {1 / span, 0, -lighting.fogStart / span, 0};
}

}  // namespace

void Painter::Begin(unsigned destination, Vec2 size, const QualityPreset& preset) {
  _destination = destination;
  _size = glm::max(size, Vec2(1));
  _preset = preset;
  _drawn = false;
}

bool Painter::BindCanvas() {
  // Samples can be resolved only into a buffer of the same format.
  GLint alphaBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, _destination);
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  const GLenum format = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;

  // The screen has a canvas of its own, as its picture may be kept. The textures that cameras draw into share
  // one, as large as the largest of them, each drawing into its bottom left corner.
  const bool forScreen = _destination == 0;
  const auto found = std::find_if(_canvases.begin(), _canvases.end(), [&](const Canvas& canvas) {
    return canvas.forScreen == forScreen && canvas.samples == _preset.samples && canvas.format == format &&
           (forScreen ? canvas.size == _size : glm::all(glm::greaterThanEqual(canvas.size, _size)));
  });
  const bool isOld = found != _canvases.end();
  if (isOld) {
    _canvases.splice(_canvases.begin(), _canvases, found);
    glBindFramebuffer(GL_FRAMEBUFFER, found->framebuffer.id());
  } else {
    // What it replaces is of no more use: the screen has a new size or quality, or a texture is larger.
    glm::ivec2 size = _size;
    std::erase_if(_canvases, [&](const Canvas& canvas) {
      // A new screen canvas also ends the one that borrowed the old one's depth.
      if (canvas.forScreen != forScreen) return forScreen && canvas.borrowsDepth;
      if (!forScreen && canvas.samples == _preset.samples) size = glm::max(size, canvas.size);
      return true;
    });
    // Textures are drawn before the screen, whose cameras clear the depth again, and a kept picture is only
    // colour: so where the screen's canvas is large enough, the textures draw with its depth.
    const auto screen = std::find_if(_canvases.begin(), _canvases.end(), [&](const Canvas& canvas) {
      return !forScreen && canvas.forScreen && canvas.samples == _preset.samples &&
             glm::all(glm::greaterThanEqual(canvas.size, size));
    });
    Canvas& canvas = _canvases.emplace_front(Canvas{size, _preset.samples, format, forScreen});
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer.Create(Kind::Framebuffer));
    if (canvas.samples > 0) {
      AttachStorage(canvas.color, GL_COLOR_ATTACHMENT0, format, size, canvas.samples);
    } else {
      AttachTexture(canvas.color, format, size);
    }
    if (screen != _canvases.end()) {
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, screen->depth.id());
      canvas.borrowsDepth = true;
    } else {
      AttachStorage(canvas.depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, canvas.samples);
    }
  }
  _canvases.front().frame = _frame;
  glViewport(0, 0, _size.x, _size.y);
  return isOld;
}

void Painter::End() {
  gl::NoScissor();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _destination);
  if (_drawn && _canvases.front().samples == 0) {
    Copy(_canvases.front());
  } else if (_drawn) {
    // Samples are resolved only by the driver's copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _canvases.front().framebuffer.id());
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  } else {
    Clear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _destination);
  glViewport(0, 0, _size.x, _size.y);
  gl::RenderState{}.Apply();
  ForgetFlush();
  if (_destination != 0) return;
  // A camera that draws into a texture does so every frame while its picture is shown. Once a frame has gone
  // by with none of them, their canvas (as large as four pictures of that size) is of no use.
  std::erase_if(_canvases, [&](const Canvas& canvas) { return !canvas.forScreen && canvas.frame != _frame; });
  ++_frame;
}

void Painter::Copy(const Canvas& canvas) {
  // One triangle over the destination, whose pixel centres fall on the texels' centres of the canvas's corner
  // that was drawn. Nearest texels, a white tint and no blending leave each pixel as it was.
  const Vec2 corner = 2.f * Vec2(_size) / Vec2(canvas.size);
  const std::vector<ui::Painter::Vertex> vertices = {{{-1, -1, 0}, {0, 0}, {255, 255, 255, 255}},
                                                     {{-1, 3, 0}, {0, corner.y}, {255, 255, 255, 255}},
                                                     {{3, -1, 0}, {corner.x, 0}, {255, 255, 255, 255}}};
  const bool first = !_copyArray;
  glBindVertexArray(first ? _copyArray.Create(Kind::VertexArray) : _copyArray.id());
  glBindBuffer(GL_ARRAY_BUFFER, first ? _copyVertices.Create(Kind::Buffer) : _copyVertices.id());
  glBufferData(GL_ARRAY_BUFFER, sizeof(ui::Painter::Vertex) * vertices.size(), vertices.data(),
               first ? GL_STATIC_DRAW : GL_STREAM_DRAW);
  if (first) gl::SetLayout(ui::Painter::kLayout, sizeof(ui::Painter::Vertex));

  glBindFramebuffer(GL_FRAMEBUFFER, _destination);
  glViewport(0, 0, _size.x, _size.y);
  gl::RenderState{gl::Blend::Off}.Apply();
  UseSpriteProgram(Mat4(1), /*straightAlpha=*/false);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, canvas.color.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Painter::Draw(const Camera& camera, const DrawList& list) {
  ++_pass;
  if (list._shadows) DrawShadows(list);
  BindCanvas();
  const bool clearsColor = camera.clear == ClearMode::Color;
  Clear(GL_DEPTH_BUFFER_BIT | (clearsColor ? GL_COLOR_BUFFER_BIT : 0), camera.background);
  _drawn = true;
  DrawOpaque(list);
  DrawLayers(list);
}

void Painter::BindShadowMap() {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  if (std::exchange(_shadowMapSize, _preset.shadowMapSize) != _preset.shadowMapSize) {
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Create(Kind::Texture));
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, _shadowMapSize, _shadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Create(Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap.id(), 0);
  }
  glBindTexture(GL_TEXTURE_2D, _shadowMap.id());
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.id());
  glViewport(0, 0, _shadowMapSize, _shadowMapSize);
}

void Painter::DrawShadows(const DrawList& list) {
  BindShadowMap();
  Clear(GL_DEPTH_BUFFER_BIT);
  // An empty border leaves everything beyond the map in the sun.
  gl::Scissor(1, 1, _shadowMapSize - 2, _shadowMapSize - 2);
  _shadowProgram.Use();
  _shadowProgram.Set("uViewProjection", list._sunView.viewProjection);
  for (const DrawList::MeshBatch& batch : list._casters) {
    // The far side casts, so a lit surface never shades itself.
    gl::RenderState{gl::Blend::Off, true, true, batch.mirrored ? gl::Cull::Back : gl::Cull::Front}.Apply();
    batch.mesh->Upload().DrawInstanced(batch.instances, DrawList::kInstanceVectors);
  }
}

gl::Program& Painter::UseSurfaceProgram(const DrawList& list, const Material& material) {
  const int taps = list._shadows && material.receiveShadows && !material.blended() ? _preset.shadowTaps : 0;
  const std::pair key(taps, material.texture != nullptr);
  auto found = _surfaceShaders.find(key);
  if (found == _surfaceShaders.end())
    found = _surfaceShaders.emplace(key, Shader{SurfaceProgram(taps, key.second)}).first;
  Shader& shader = found->second;
  shader.program.Use();
  if (std::exchange(shader.pass, _pass) != _pass) SetEnvironment(shader.program, list);
  return shader.program;
}

void Painter::SetEnvironment(gl::Program& program, const DrawList& list) const {
  const Lighting& light = list._lighting;
  const auto ambient = [&](Color color) {
    return Vec3(light.ambientMode == AmbientMode::Flat ? light.ambientColor : color) * light.ambientIntensity;
  };
  program.Set("uViewProjection", list._view.viewProjection);
  program.Set("uEye", list._view.position);
  program.Set("uToSun", -light.sunDirection);
  program.Set("uSunColor", Vec3(light.sunColor));
  program.Set("uAmbientUp", ambient(light.skyColor));
  program.Set("uAmbientSide", ambient(light.equatorColor));
  program.Set("uAmbientDown", ambient(light.groundColor));
  program.Set("uFogColor", Vec3(light.fogColor));
  program.Set("uFogTerms", FogTerms(light));
  program.Set("uSunViewProjection", list._sunView.viewProjection);
  program.Set("uShadowMap", kShadowUnit);
  program.Set("uShadowTexel", 1.f / std::max(_shadowMapSize, 1));
}

/// The software rasteriser sets triangles up on this thread, and its other threads stand idle until a flush.
void Painter::DrawOpaque(const DrawList& list) {
  size_t waiting = 0;
  for (const DrawList::MeshBatch& batch : list._opaque) {
    DrawBatch(list, batch);
    waiting += batch.mesh->triangleCount() * batch.instances.size() / DrawList::kInstanceVectors;
    if (!_isSoftware || waiting < kTrianglesPerFlush) continue;
    Flush();
    waiting = 0;
  }
}

void Painter::Flush() {
  // The fence closes the batch and hands it to the threads.
  GLsync flushed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  if (_lastFlush) {
    glClientWaitSync(_lastFlush, 0, kLongestFlushWait);
    glDeleteSync(_lastFlush);
  }
  _lastFlush = flushed;
}

void Painter::ForgetFlush() {
  if (_lastFlush) glDeleteSync(std::exchange(_lastFlush, nullptr));
}

void Painter::DrawBatch(const DrawList& list, const DrawList::MeshBatch& batch) {
  const Material& material = *batch.material;
  gl::Program& program = UseSurfaceProgram(list, material);
  program.Set("uFinish", Vec4(material.gloss, material.rim, material.glow, material.GetFloat("_Desaturate")));
  program.Set("uEffects",
              Vec3(std::fmod(Time::time() * material.swaySpeed, 2 * kPi), material.swayScale, material.fog));
  const float fogDepth = material.GetFloat("_FogFadeHeight");
  program.Set("uHeightFog", Vec2(material.GetFloat("_FogStartHeight"), fogDepth > 0 ? 1 / fogDepth : 0));
  if (material.texture) {
    material.texture->Bind();
    program.Set("uTextureWindow", material.textureWindow());
  }
  const gl::Cull cull = material.twoSided ? gl::Cull::Off : batch.mirrored ? gl::Cull::Front : gl::Cull::Back;
  const bool blended = material.blended();
  gl::RenderState{blended ? gl::Blend::Premultiplied : gl::Blend::Off, true, !blended, cull}.Apply();
  if (material.depthOnly) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  batch.mesh->Upload().DrawInstanced(batch.instances, DrawList::kInstanceVectors);
  if (material.depthOnly) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Painter::DrawLayers(const DrawList& list) {
  if (!list._effectIndices.empty())
    _effects.Upload(list._effectVertices, list._effectIndices, DrawList::kEffectLayout);
  for (const DrawList::Layer& layer : list._layers) {
    if (layer.batch.mesh) {
      DrawBatch(list, layer.batch);
    } else if (layer.custom) {
      Guarded(layer.custom, [&] { layer.custom->Draw(list._view); });
    } else {
      const Mat4& toClip = list._view.viewProjection;
      UseSpriteProgram(layer.onTop ? InFrontOfAll(toClip) : toClip, /*straightAlpha=*/true);
      layer.texture->Bind();
      gl::RenderState{.depthTest = true}.Apply();
      _effects.Draw(layer.firstIndex, layer.indexCount);
    }
  }
}

gl::Program SurfaceProgram(int shadowTaps, bool textured) {
  return gl::Program("surface",
                     fmt::format("#define SHADOW_TAPS {}\n#define TEXTURED {:d}\n", shadowTaps, textured));
}

gl::Program SpriteProgram() { return gl::Program("sprite"); }

void UseSpriteProgram(const Mat4& toClip, bool straightAlpha) {
  gl::Program& program = Module<SharedSpriteProgram>().program;
  program.Use();
  program.Set("toClip", toClip);
  program.Set("straightAlpha", straightAlpha ? 1.f : 0.f);
}

Mat4 InFrontOfAll(Mat4 toClip) {
  for (int column = 0; column < 4; ++column) toClip[column].z = -0.999f * toClip[column].w;
  return toClip;
}

Image ReadFramebuffer(unsigned framebuffer, int width, int height) {
  Image image(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  const auto row = [&](int y) { return image.rgba.begin() + size_t{4} * width * y; };
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return image;
}

}  // namespace toepoke
