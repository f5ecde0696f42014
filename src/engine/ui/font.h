#pragma once

#include <memory>

#include "engine/ui/raster.h"
#include "engine/ui/text.h"

namespace toepoke::ui {

struct GlyphBitmap {
  Bitmap pixels;
  Vec2 topLeft{0};  ///< From the pen on the baseline, in pixels.
};

/// The typeface in its three weights, and the emoji. Each file is opened on first use. Measures are in ems.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  bool HasGlyph(FontWeight weight, char32_t codePoint);
  float Advance(FontWeight weight, char32_t codePoint);
  float CapHeight(FontWeight weight);
  /// Closes the gap between capitals such as "AV".
  static float Kerning(char32_t left, char32_t right);

  /// White. With an `outline`, the glyph grown by that many pixels and drawn out downwards by `drop` more.
  GlyphBitmap Rasterise(FontWeight weight, char32_t codePoint, int pixels, float outline, int drop);
  /// Square; clear when there is no such emoji.
  Bitmap RasteriseEmoji(char32_t codePoint, int pixels);

 private:
  struct Faces;
  std::unique_ptr<Faces> _faces;
};

}  // namespace toepoke::ui
