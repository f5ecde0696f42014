#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace toepoke {

/// Pixels in memory: four bytes each, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Image() = default;
  /// Transparent black.
  Image(int width, int height) : width(width), height(height), rgba(size_t{4} * width * height) {}
  /// Asks for each pixel's colour; `uv` is its centre, 0..1 from the top left.
  static Image Paint(int width, int height, const std::function<Color(Vec2 uv)>& colorAt);

  Color at(int x, int y) const;
  void Set(int x, int y, Color color);
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;
  std::string EncodePng() const;
  /// PNG or JPEG bytes. Throws when they hold no picture.
  static Image Decode(std::string_view bytes);
};

struct TextureOptions {
  /// Made from the painted picture when it reaches the GPU, each level from the one above; such a texture is
  /// painted whole, and `Update` may write into it only before its first draw.
  bool mipmaps = false;
  bool repeat = false;
  /// For a painted texture of which a screen shows a few out of many, as the countries' flags: its GPU copy
  /// goes once it has not been drawn for a while, and it is painted again when next drawn.
  bool dropsWhenUnused = false;
};

/// A picture on the GPU, made when first bound. v = 0 is the top row of its image.
class Texture {
 public:
  /// `paint` runs when the texture is first drawn, and again in each new context.
  explicit Texture(std::function<Image()> paint, TextureOptions options = {});
  /// Transparent, to be filled by `Update`.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  /// For a texture that is painted on demand these paint it.
  int width();
  int height();
  const TextureOptions& options() const { return _options; }

  /// Overwrites a region, (x, y) being its top left. Works without a context.
  void Update(int x, int y, const Image& pixels);
  /// Makes it transparent again.
  void Clear();
  /// Adds transparent rows at the bottom of one without mipmaps. What it holds stays, copied on the GPU if
  /// it is there.
  void GrowTo(int height);
  void Bind();
  /// Its context has gone, and with it whatever `Update` had written.
  bool isLost() const { return _wasBound && !_texture; }
  /// Lets go of the GPU copies of textures that drop when unused and have not been bound for `frames`.
  static void DropUnused(int64_t frames);

 protected:
  gl::Handle _texture;

 private:
  struct Patch {
    int x, y;
    Image pixels;
  };
  void Resolve();
  /// Level 0 from what is pending, and each level below made from the one above.
  void UploadWithMipmaps();

  int _width = 0;
  int _height = 0;
  TextureOptions _options;
  std::function<Image()> _paint;
  bool _needsClearing = false;
  std::vector<Patch> _pending;
  bool _isPainted = false;
  bool _wasBound = false;
  int64_t _boundFrame = 0;
};

/// A texture that a camera draws into. Its colours are premultiplied, and v = 0 is its *bottom* row.
class RenderTarget : public Texture {
 public:
  RenderTarget(int width, int height) : Texture(width, height) {}

  /// The framebuffer whose colour is this texture.
  unsigned framebuffer();
  Image Read();

 private:
  gl::Handle _framebuffer;
};

/// A region of a texture. Empty, it draws as a plain square.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Vec2 uvMin{0};  ///< Top left.
  Vec2 uvMax{1};

  explicit operator bool() const { return texture != nullptr; }
};

/// White shapes for particles and trails. They share a texture, so any mix of them is one draw.
enum class SpriteShape { Square, Disc, Glow, Ring, Star, Sparkle, Puff, Streak, Shadow };
Sprite BuiltinSprite(SpriteShape shape);

}  // namespace toepoke
