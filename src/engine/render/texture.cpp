/*
 * Holds RGBA pictures in memory and brings them to the GPU on demand. Painted pictures and written
 * regions queue up as patches, and binding creates the storage, clears it where needed and uploads
 * the queue in order. Mipmapped textures take another path, which merges the patches in memory and
 * derives each level from the one above. A texture whose GPU copy is gone is painted again at its
 * next bind, whereas regions already uploaded are not kept. Binding needs a current GL context;
 * queueing does not.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/render/painter.h"

namespace toepoke {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A row at a time, so that a large texture needs no second copy in memory.
void ClearBoundTexture(int width, int height, int fromRow = 0) {
  // A new image is all zeros, so this one row is transparent black. The texture to clear must
  // already be bound.
  const Image row(width, 1);
  for (int y = fromRow; y < height; ++y) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.rgba.data());
  }
}

/// Where a texel of a smaller level samples the larger one along a side: the two texels and the second's
/// weight in 256ths, as the driver's linear filter takes them.
struct Tap {
  int first, second, weight;
};

std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps;
  for (int i = 0; i < to; ++i) {
    if (from == to) {
      taps.push_back({i, i, 0});
      continue;
    }
    // The position is in 256ths of a texel, rounded to nearest. Going from 5 texels to 2, the
    // first lands on 192 (texels 0 and 1, weight 192) and the second on 832 (texels 3 and 4,
    // weight 64).
    const int at = static_cast<int>(std::floor(((i + 0.5) * from / to - 0.5) * 256 + 0.5));
    taps.push_back({at >> 8, std::min((at >> 8) + 1, from - 1), at & 255});
  }
  return taps;
}

// Adding 128 before the shift rounds to nearest: halfway between 0 and 255 gives 128, in either
// direction. A falling step relies on the shift keeping the sign of a negative product.
int Mix(int a, int b, int weight) { return a + (((b - a) * weight + 128) >> 8); }

/// The next level down of a mipmapped texture, each side halved (an odd side rounded down, a side of 1 kept).
/// Its texels are the larger level filtered as the driver's own halving filters it, byte for byte, but
/// without a drawing of the driver's, which it would compile code for.
Image HalfSize(const Image& image) {
  Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
  const std::vector<Tap> across = Taps(image.width, half.width), down = Taps(image.height, half.height);
  const auto texel = [&](int x, int y, int channel) {
    return image.rgba[size_t{4} * (y * image.width + x) + channel];
  };
  for (int y = 0; y < half.height; ++y) {
    const Tap& row = down[y];
    for (int x = 0; x < half.width; ++x) {
      const Tap& column = across[x];
      for (int channel = 0; channel < 4; ++channel) {
        // Each of the two rows is mixed and rounded to whole bytes before the rows are mixed with
        // each other. Doing it the other way round could change a byte.
        const int top = Mix(texel(column.first, row.first, channel), texel(column.second, row.first, channel),
                            column.weight);
        const int bottom = Mix(texel(column.first, row.second, channel),
                               texel(column.second, row.second, channel), column.weight);
        half.rgba[size_t{4} * (y * half.width + x) + channel] =
            static_cast<uint8_t>(Mix(top, bottom, row.weight));
      }
    }
  }
  return half;
}

/// Those that drop when unused and are on the GPU now.
struct DroppableTextures {
  // Plain pointers that own nothing. `Bind` adds them, and a texture takes itself out when it is
  // destroyed.
  std::unordered_set<Texture*> onGpu;
};

}  // namespace

Image Image::Paint(int width, int height, const std::function<Color(Vec2)>& colorAt) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // The half puts the sample at the pixel's centre: with a width of 4, u runs 0.125, 0.375,
    // 0.625, 0.875.
    for (int x = 0; x < width; ++x) image.Set(x, y, colorAt({(x + 0.5f) / width, (y + 0.5f) / height}));
  }
  return image;
}

Color Image::at(int x, int y) const {
  const uint8_t* pixel = &rgba.at(size_t{4} * (y * width + x));
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}

void Image::Set(int x, int y, Color color) {
  uint8_t* pixel = &rgba.at(size_t{4} * (y * width + x));
  // Values outside 0..1 are clamped, and the rest round to the nearest byte, so 0.5 becomes 128. A
  // colour read by `at` is written back as the same bytes.
  for (int i = 0; i < 4; ++i) pixel[i] = static_cast<uint8_t>(Clamp01(color[i]) * 255 + 0.5f);
}

void Image::SavePng(const std::string& path) const {
  // The surface borrows the pixels without copying them, so it must not outlive this image. SDL
  // asks for a mutable pointer, hence the cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                           32, 4 * width, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
  }
}

std::string Image::EncodePng() const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                           32, 4 * width, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // Deflate never grows the data by more than a little, and the rows gain one byte each.
  std::string buffer(rgba.size() + static_cast<size_t>(height) + 4096 + rgba.size() / 100, '\0');
  // A memory stream cannot grow, so the buffer has its full size beforehand: 100 by 100 pixels
  // reserve 44596 bytes. It is cut to the written length at the end.
  SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The 0 leaves the stream open, because its position, read next, is the length of the PNG.
  const bool isWritten = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  const Sint64 length = SDL_RWtell(stream);
  SDL_RWclose(stream);
  if (!isWritten || length < 0)
    throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", SDL_GetError()));
  buffer.resize(static_cast<size_t>(length));
  return buffer;
}

Image Image::Decode(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes the loader close the stream, also when it fails.
  const Surface loaded(IMG_Load_RW(stream, 1), SDL_FreeSurface);
  if (!loaded) throw std::runtime_error(fmt::format("Not a picture: {}", IMG_GetError()));
  const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) throw std::runtime_error(fmt::format("Not a picture: {}", SDL_GetError()));
  Image image(surface->w, surface->h);
  for (int y = 0; y < image.height; ++y) {
    // Rows are copied one by one because a surface's pitch may be larger than its pixels need.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch;
    std::copy_n(row, size_t{4} * image.width, image.rgba.data() + size_t{4} * image.width * y);
  }
  return image;
}

Texture::Texture(std::function<Image()> paint, TextureOptions options)
    : _options(options), _paint(std::move(paint)) {}

// Without a paint function `Resolve` does nothing, so the size given here stands until `GrowTo`.
Texture::Texture(int width, int height) : _width(width), _height(height) {}

Texture::~Texture() {
  // The set must not keep a pointer to a texture that is gone, since `DropUnused` follows each
  // one.
  if (DroppableTextures* droppable = FindModule<DroppableTextures>()) droppable->onGpu.erase(this);
}

void Texture::DropUnused(int64_t frames) {
  DroppableTextures* droppable = FindModule<DroppableTextures>();
  if (!droppable) return;
  std::erase_if(droppable->onGpu, [&](Texture* texture) {
    // With `frames` at 60, a texture bound in frame 100 stays through frame 160 and goes in 161.
    // One that has already lost its GPU copy is just taken off the set; `Bind` enters it again.
    if (texture->_texture && Time::frameCount() - texture->_boundFrame <= frames) return false;
    texture->_texture.Reset();
    return true;
  });
}

void Texture::Resolve() {
  // The flag is set before painting, so a paint function that asks for the texture's size does not
  // start itself again.
  if (!_paint || std::exchange(_isPainted, true)) return;
  Image image = _paint();
  _width = image.width;
  _height = image.height;
  // The painting goes in front of patches queued before it, so that they are drawn over it and not
  // lost beneath.
  _pending.insert(_pending.begin(), {0, 0, std::move(image)});
}

int Texture::width() {
  Resolve();
  return _width;
}

int Texture::height() {
  Resolve();
  return _height;
}

void Texture::Update(int x, int y, const Image& pixels) { _pending.push_back({x, y, pixels}); }

void Texture::Clear() {
  // Painting first keeps a later `Resolve` from bringing the picture back after the clearing.
  // Patches queued after this call survive, because `Bind` clears before it uploads.
  Resolve();
  _pending.clear();
  _needsClearing = true;
}

void Texture::GrowTo(int height) {
  const int before = _height;
  if (height <= before) return;
  _height = height;
  // Off the GPU, it is made this tall when first bound, with its patches where they were.
  if (!_texture) return;
  // The caller may be in the middle of reading from a framebuffer, so its binding is noted here
  // and put back after the copy.
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  gl::Handle grown, source;
  glActiveTexture(GL_TEXTURE0);
  // Storage made by `glTexStorage2D` has a fixed size, so growing takes a second texture. The old
  // one is attached to a framebuffer as the source, and its rows are copied into the new one,
  // which stays bound.
  glBindTexture(GL_TEXTURE_2D, grown.Create(gl::Handle::Kind::Texture));
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _width, height);
  const GLint wrap = _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Create(gl::Handle::Kind::Framebuffer));
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.id(), 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _width, before);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  // New storage has undefined contents; just the rows below the copied ones still need clearing.
  ClearBoundTexture(_width, height, before);
  _texture.Swap(grown);
}

void Texture::Bind() {
  glActiveTexture(GL_TEXTURE0);
  _boundFrame = Time::frameCount();
  if (_texture) {
    glBindTexture(GL_TEXTURE_2D, _texture.id());
  } else {
    // A first bind keeps a painting that `width` or `height` already caused. A later creation must
    // paint again, as the earlier pixels were handed over and the queue no longer has them.
    if (std::exchange(_wasBound, true)) _isPainted = false;
    // These calls run `Resolve`, so they must come before the queue is looked at below. The
    // minimum of 1 is there because GL refuses storage with an empty side.
    const int wide = std::max(width(), 1), high = std::max(height(), 1);
    // Counts the levels down to 1 by 1: a longer side of 300 gives 9, namely 300, 150, 75, 37, 18,
    // 9, 4, 2, 1.
    const int levels = _options.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(wide, high))) : 1;
    const GLint wrap = _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // A texture without a paint function is left out, since its contents could not be made again.
    if (_options.dropsWhenUnused && _paint) Module<DroppableTextures>().onGpu.insert(this);
    glBindTexture(GL_TEXTURE_2D, _texture.Create(gl::Handle::Kind::Texture));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, wide, high);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Fresh storage is undefined, so it is cleared unless the first patch has the full size and
    // overwrites it anyway.
    _needsClearing =
        _pending.empty() || _pending[0].pixels.width != wide || _pending[0].pixels.height != high;
  }
  if (std::exchange(_needsClearing, false)) ClearBoundTexture(_width, _height);
  if (_pending.empty()) return;
  if (_options.mipmaps) return UploadWithMipmaps();
  // Later patches overwrite earlier ones where they overlap, so the order of the queue matters.
  for (const auto& [x, y, pixels] : std::exchange(_pending, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.rgba.data());
  }
}

void Texture::UploadWithMipmaps() {
  std::vector<Patch> pending = std::exchange(_pending, {});
  // `Bind` calls this with at least one patch pending. The first must be the whole picture,
  // because the smaller levels are computed from pixels in memory and nothing is read back from
  // the GPU.
  Image level = std::move(pending[0].pixels);
  if (pending[0].x != 0 || pending[0].y != 0 || level.width != _width || level.height != _height) {
    throw std::logic_error("A mipmapped texture is written whole, by its paint");
  }
  for (size_t i = 1; i < pending.size(); ++i) {
    const auto& [x, y, pixels] = pending[i];
    for (int row = 0; row < pixels.height; ++row) {
      // Further patches are written into the picture before any level is made, so that the smaller
      // levels show them too. Nothing is clipped here: a patch must lie within the picture.
      std::copy_n(pixels.rgba.begin() + ptrdiff_t{4} * pixels.width * row, size_t{4} * pixels.width,
                  level.rgba.begin() + ptrdiff_t{4} * (level.width * (y + row) + x));
    }
  }
  for (int index = 0;; ++index) {
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    level.rgba.data());
    // Ends on the same level that `Bind` counted to: 8 by 2 goes on to 4 by 1, 2 by 1 and 1 by 1,
    // four levels in all.
    if (level.width == 1 && level.height == 1) break;
    level = HalfSize(level);
  }
}

unsigned RenderTarget::framebuffer() {
  if (!_framebuffer) {
    // Binding first makes sure that there is a texture to attach. The framebuffer is left bound
    // just when it is created here; later calls return its id and bind nothing.
    Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Create(gl::Handle::Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.id(), 0);
  }
  return _framebuffer.id();
}

Image RenderTarget::Read() { return ReadFramebuffer(framebuffer(), width(), height()); }

}  // namespace toepoke
