#pragma once

#include <string>
#include <unordered_map>

#include "engine/ui/font.h"

namespace toepoke::ui {

/// A picture in the atlas. Its texture coordinates run from its bottom left to its top right.
struct Region {
  Rect uv;
  Vec2 size{0};     ///< In pixels; zero when there is nothing to draw.
  Vec2 topLeft{0};  ///< Of a glyph, from the pen.
};

/// The one texture that holds every glyph, icon and shape in use, each at the size at which it is shown, so
/// that a whole screen is one draw with a trivial shader. It starts with few rows; when they fill it grows in
/// steps to a square, keeping what it holds, and when that fills it starts afresh. Once what the last second
/// drew would fit into half of its first rows, as when play follows a menu, it starts afresh at its first
/// size, so that a screen with few pictures keeps a small texture.
class Atlas {
 public:
  Atlas() { Reset(Start::First); }

  /// It can change with any call below: read it after the region.
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  /// Counts the fresh starts and the growths. What was painted before one has to be painted again.
  int generation() const { return _generation; }

  Region White();
  Region Disc(int radius, float thickness, float blur);
  /// A missing icon is logged once and draws nothing.
  Region Icon(const std::string& name, int width);
  float IconAspect(const std::string& name);
  Region Emoji(char32_t codePoint, int pixels);
  Region Glyph(FontWeight weight, char32_t codePoint, int pixels, float outline = 0, int drop = 0);

 private:
  struct IconInfo {
    uint32_t id = 0;
    float aspect = 0;  // zero when missing
  };
  enum class Kind : uint64_t { White, Disc, Icon, Emoji, Glyph };

  struct Placed {
    Region inPixels;
    int64_t drawnFrame = 0;  // the last frame that asked for it
  };

  template <class Make>
  Region Find(Kind kind, uint32_t what, int size, int detail, Make make);
  /// Starts afresh at the first size if what the last second asked for takes little room.
  void LetGoOfWhatIsUnused();
  const IconInfo& Info(const std::string& name);
  /// Its sides, in pixels.
  static int Largest();
  static int Smallest();
  Region Pack(const GlyphBitmap& bitmap);
  Region InTexture(Region inPixels) const;
  /// Afresh, at the first size, as large again if it had filled, or as wide as it is.
  enum class Start { First, Larger, AsWide };
  void Reset(Start start = Start::AsWide);

  int _generation = 0;
  int64_t _resetFrame = -1;
  int64_t _nextTidy = 0;  // the frame at which it next looks at what is drawn
  glm::ivec2 _size{0};
  std::shared_ptr<Texture> _texture;
  std::vector<int> _skyline;  // for each narrow column, the first free row
  std::unordered_map<uint64_t, Placed> _regions;
  std::unordered_map<std::string, IconInfo> _icons;
};

}  // namespace toepoke::ui
