/*
 * Measures and rasterises glyphs with FreeType, and loads emoji from pictures made beforehand.
 * Measures come from unscaled font units, so they do not depend on the pixel size that Rasterise
 * last set on the shared face. Faces owns the library, the stroker and the faces, which open on
 * first use and stay open. WriteEmojiStrikes works apart from them with a library of its own, and
 * meets RasteriseEmoji only in the file names from EmojiAsset.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace toepoke::ui {
namespace {

// A FontWeight's number is the index into this list, so the order must match the enum.
constexpr const char* kFiles[] = {"fonts/LeagueSpartan-Bold.otf", "fonts/LeagueSpartan-ExtraBold.otf",
                                  "fonts/LeagueSpartan-Black.otf"};

struct KerningClass {
  std::u32string_view left, right;
  float ems;
};
// In ems, negative to pull the right letter closer: "AV" at 60 pixels closes up by 4.8. The first
// class that holds the pair decides.
constexpr KerningClass kKerning[] = {
    {U"AL", U"TVWY", -0.08f},    {U"FPTVWY", U"A", -0.075f}, {U"TVWY", U"acdegos.,", -0.07f},
    {U"AKVXY", U"CGOQ", -0.03f}, {U"DO", U"AVXY", -0.03f},
};

// Smears the glyph downwards by taking, for each pixel, the strongest cover among itself and the
// `drop` pixels above it. With 10 rows and a drop of 3, the result has 13 rows, and its row 11
// looks at rows 8 and 9.
GlyphBitmap Whiten(const FT_BitmapGlyphRec& glyph, int drop) {
  const int width = static_cast<int>(glyph.bitmap.width);
  const int rows = static_cast<int>(glyph.bitmap.rows);
  GlyphBitmap result{Bitmap(width, rows + drop), Vec2(glyph.left, glyph.top)};
  for (int y = 0; y < rows + drop; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t cover = 0;
      for (int row = std::max(y - drop, 0); row <= std::min(y, rows - 1); ++row) {
        cover = std::max(cover, glyph.bitmap.buffer[row * glyph.bitmap.pitch + x]);
      }
      // All four channels get the cover, which is white with premultiplied alpha.
      std::fill_n(&result.pixels.rgba[size_t{4} * (y * width + x)], 4, cover);
    }
  }
  return result;
}

}  // namespace

struct Fonts::Faces {
  struct Face {
    // FreeType reads a memory face from these bytes without copying them, so they must stay mapped
    // for as long as the handle is open.
    std::shared_ptr<const std::string_view> file;
    FT_Face handle = nullptr;
    std::unordered_map<char32_t, float> advances;
    float capHeight = 0;
  };

  Faces() {
    // FreeType calls return 0 on success, so the chain stops at the first failure.
    if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker)) {
      throw std::runtime_error("The font library did not start");
    }
  }
  ~Faces() {
    FT_Stroker_Done(stroker);
    // Also closes the faces that were opened. It runs before the members are destroyed, while
    // their files are still mapped.
    FT_Done_FreeType(library);
  }

  Face& Open(int index) {
    Face& face = faces[index];
    if (face.handle) return face;
    face.file = MapAsset(kFiles[index]);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face.file->data());
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(face.file->size()), 0, &face.handle)) {
      throw std::runtime_error(std::string(kFiles[index]) + " is not a font");
    }
    return face;
  }
  Face& Open(FontWeight weight) { return Open(static_cast<int>(weight)); }

  /// In ems.
  static Vec2 AdvanceAndTop(FT_Face face, char32_t codePoint) {
    // A code point that fails to load measures 0 instead of throwing.
    if (FT_Load_Char(face, codePoint, FT_LOAD_NO_SCALE)) return Vec2(0);
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    return Vec2(metrics.horiAdvance, metrics.horiBearingY) / static_cast<float>(face->units_per_EM);
  }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  Face faces[std::size(kFiles)];
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {}
Fonts::~Fonts() = default;

bool Fonts::HasGlyph(FontWeight weight, char32_t codePoint) {
  return FT_Get_Char_Index(_faces->Open(weight).handle, codePoint) != 0;
}

float Fonts::Advance(FontWeight weight, char32_t codePoint) {
  Faces::Face& face = _faces->Open(weight);
  // A new entry starts at 0 and is then measured, so a glyph is loaded once, even if it fails.
  const auto [entry, isNew] = face.advances.try_emplace(codePoint);
  if (isNew) entry->second = Faces::AdvanceAndTop(face.handle, codePoint).x;
  return entry->second;
}

float Fonts::CapHeight(FontWeight weight) {
  Faces::Face& face = _faces->Open(weight);
  // Zero stands for "not measured yet"; the top of a flat capital gives the height.
  if (face.capHeight == 0) face.capHeight = Faces::AdvanceAndTop(face.handle, 'H').y;
  return face.capHeight;
}

float Fonts::Kerning(char32_t left, char32_t right) {
  for (const KerningClass& pair : kKerning) {
    if (pair.left.find(left) != pair.left.npos && pair.right.find(right) != pair.right.npos) return pair.ems;
  }
  return 0;
}

GlyphBitmap Fonts::Rasterise(FontWeight weight, char32_t codePoint, int pixels, float outline, int drop) {
  const FT_Face face = _faces->Open(weight).handle;
  FT_Glyph glyph = nullptr;
  // FT_Get_Glyph hands out a copy that this method must free. If any step fails there is no copy
  // yet, and the result is empty.
  if (FT_Set_Pixel_Sizes(face, 0, pixels) || FT_Load_Char(face, codePoint, FT_LOAD_NO_HINTING) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (outline > 0) {
    // The stroker takes its radius in 64ths of a pixel: an outline of 1.5 becomes 96.
    FT_Stroker_Set(_faces->stroker, RoundToInt(outline * 64), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outside border alone, once filled, is the whole grown glyph and not just a ring around
    // it.
    FT_Glyph_StrokeBorder(&glyph, _faces->stroker, /*inside=*/false, /*destroy=*/true);
  }
  GlyphBitmap result;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    result = Whiten(*reinterpret_cast<FT_BitmapGlyph>(glyph), drop);
  }
  // On success the conversion has freed the outline and put the bitmap in `glyph`; on failure the
  // outline is still there. Either way one glyph is left to free.
  FT_Done_Glyph(glyph);
  return result;
}

// Lower-case hex without padding: U+1F600 gives emoji/1f600.png. The writer and the reader both
// rely on it.
std::string EmojiAsset(char32_t codePoint) { return fmt::format("emoji/{:x}.png", uint32_t{codePoint}); }

Bitmap Fonts::RasteriseEmoji(char32_t codePoint, int pixels) {
  const std::optional<Bitmap> strike = ReadPicture(EmojiAsset(codePoint));
  if (!strike) {
    Log::Warning("The emoji U+{:X} is not among those shipped, and shows blank", uint32_t{codePoint});
    return Bitmap(pixels, pixels);
  }
  return Resampled(*strike, pixels, pixels);
}

void WriteEmojiStrikes(const std::string& fontFile, const std::u32string& codePoints,
                       const std::string& folder) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, fontFile.c_str(), 0, &face) ||
      FT_Select_Size(face, 0)) {
    throw std::runtime_error(fontFile + " is no colour font");
  }
  for (const char32_t codePoint : codePoints) {
    // A glyph may load and still have no colour picture, so the pixel mode is checked too.
    if (FT_Load_Char(face, codePoint, FT_LOAD_COLOR) ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
      throw std::runtime_error(
          fmt::format("{} has no colour picture for U+{:X}", fontFile, uint32_t{codePoint}));
    }
    const FT_Bitmap& strike = face->glyph->bitmap;
    // Centres the picture in a square: one of 136 by 128 gets a side of 136 and starts 4 rows
    // down.
    const int side = static_cast<int>(std::max(strike.width, strike.rows));
    Bitmap square(side, side);
    for (unsigned y = 0; y < strike.rows; ++y) {
      for (unsigned x = 0; x < strike.width; ++x) {
        const uint8_t* bgra = strike.buffer + y * strike.pitch + 4 * x;
        square.Set(x + (side - strike.width) / 2, y + (side - strike.rows) / 2,
                   Color(bgra[2], bgra[1], bgra[0], bgra[3]) / 255.f);
      }
    }
    const std::string name = EmojiAsset(codePoint);
    // Keeps the slash of the asset name, so `folder` comes without one at its end.
    square.SavePng(folder + name.substr(name.find('/')));
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

}  // namespace toepoke::ui
