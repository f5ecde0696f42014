#pragma once

#include <memory>
#include <string>

#include "engine/ui/raster.h"
#include "engine/ui/text.h"

namespace toepoke::ui {

struct GlyphBitmap {
  Bitmap pixels;
  Vec2 topLeft{0};  ///< From the pen on the baseline, in pixels.
};

/// The typeface in its three weights, and the emoji that the game shows, each a picture in assets/emoji. Each
/// file is opened on first use. Measures are in ems.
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
  /// Square; clear, with a warning, when the emoji is not shipped.
  Bitmap RasteriseEmoji(char32_t codePoint, int pixels);

 private:
  struct Faces;
  std::unique_ptr<Faces> _faces;
};

/// For the build: draws each emoji of a colour font at its largest size into FOLDER/HEX.png, where
/// `RasteriseEmoji` finds it, so that the game ships only the emoji that it shows.
void WriteEmojiStrikes(const std::string& fontFile, const std::u32string& codePoints,
                       const std::string& folder);

}  // namespace toepoke::ui
