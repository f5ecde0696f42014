#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

namespace toepoke::ui {

/// A letter, emoji or icon of a text.
struct Letter {
  enum class Kind { Glyph, Emoji, Icon };

  Kind kind = Kind::Glyph;
  char32_t codePoint = 0;
  std::string icon;
  float size = 0;
  FontWeight weight = FontWeight::Bold;
  Color color = kWhite;
  int link = -1;

  float x = 0;  ///< From the start of its line.
  float advance = 0;
  size_t line = 0;
};

/// Marked-up text, broken into lines and measured.
struct TextLayout {
  struct Line {
    float width = 0;
    float baseline = 0;  ///< Down from the top.
  };

  /// A `wrapWidth` of zero breaks only where the text says so.
  TextLayout(std::string_view markup, const TextStyle& style, float wrapWidth);

  std::vector<Letter> letters;
  std::vector<Line> lines;
  std::vector<std::string> links;
  Vec2 size{0};
  float wrapWidth;
};

}  // namespace toepoke::ui
