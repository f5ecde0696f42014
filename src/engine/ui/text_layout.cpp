/*
 * Turns marked-up text into measured letters and broken lines. The reader walks the string once
 * and stamps a copy of its pen, which holds size, weight, colour and link, for the characters and
 * icons it keeps, while tags change that pen. The order of the later passes matters: kerning needs
 * the letter that follows, and line breaking adds up finished widths.
 */
#include "engine/ui/text_layout.h"

#include <charconv>

#include "engine/core/ascii.h"
#include "engine/core/engine.h"
#include "engine/ui/font.h"

namespace toepoke::ui {
namespace {

constexpr char32_t kReplacement = U'?';
/// The side of an inline picture, in ems.
constexpr float kPictureAdvance = 1.08f;
/// Outlined letters stand further apart, by this share of the outline.
constexpr float kOutlineTracking = 0.3f;

// Takes one UTF-8 sequence off the front of `text`, which must not be empty. A malformed one costs
// a single byte and gives the replacement, so reading moves on and can recover at the next byte.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // The mask keeps the lead byte's own bits: in E2 82 AC the length is 3, E2 & 0F leaves 2, and
  // the two followers make it 20AC.
  char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
  bool valid = length > 0 && length <= text.size();
  for (size_t i = 1; valid && i < length; ++i) {
    valid = (text[i] & 0xC0) == 0x80;
    codePoint = codePoint << 6 | (text[i] & 0x3F);
  }
  text.remove_prefix(valid ? length : 1);
  return valid ? codePoint : kReplacement;
}

/// What follows the last '=' of a tag, or the first, without quotes.
std::string_view ValueAfter(std::string_view tag, size_t equals) {
  if (equals == tag.npos) return {};
  tag.remove_prefix(equals + 1);
  if (tag.starts_with('"')) tag.remove_prefix(1);
  return tag.substr(0, tag.find('"'));
}

class MarkupReader {
 public:
  MarkupReader(TextLayout& layout, const TextStyle& style) : _layout(layout), _style(style) {
    _pen.size = style.size;
    _pen.weight = style.weight;
  }

  void Read(std::string_view text) {
    while (!text.empty()) {
      // A '<' without a '>', or with a tag that is refused, is taken as a plain character, and
      // reading goes on right behind it.
      const size_t close = text.front() == '<' ? text.find('>') : text.npos;
      if (close != text.npos && ReadTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        AddCharacter(TakeCodePoint(text));
      }
    }
  }

 private:
  void AddCharacter(char32_t codePoint) {
    const bool isJoinerOrSelector = codePoint == 0x200D || codePoint == 0xFE0F;
    if (isJoinerOrSelector || codePoint == '\r') return;
    Letter& letter = _layout.letters.emplace_back(_pen);
    letter.codePoint = codePoint;
    if (codePoint == '\n' || Module<Fonts>().HasGlyph(letter.weight, codePoint)) return;
    if ((codePoint >= 0x2190 && codePoint < 0x2C00) || codePoint >= 0x1F000) {
      letter.kind = Letter::Kind::Emoji;
    } else {
      letter.codePoint = kReplacement;
    }
  }

  bool ReadTag(std::string_view tag) {
    const std::string name = LowerCase(tag.substr(0, tag.find_first_of("= ")));
    const std::string_view value = ValueAfter(tag, tag.find('='));
    if (name == "br") {
      AddCharacter('\n');
    } else if (name == "sprite") {
      Letter& letter = _layout.letters.emplace_back(_pen);
      letter.kind = Letter::Kind::Icon;
      letter.icon = LowerCase(ValueAfter(tag, tag.rfind('=')));
    } else if (name == "/b" || name == "/color" || name == "/size" || name == "/link") {
      // A closing tag does not compare its name: it brings back the pen from before the latest
      // opening tag, and vanishes if none is open.
      if (_saved.empty()) return true;
      _pen = _saved.back();
      _saved.pop_back();
    } else {
      const Letter before = _pen;
      if (!Restyle(name, value)) return false;
      // Saved only once the tag is accepted, so that a refused one leaves nothing for a closing
      // tag to bring back.
      _saved.push_back(before);
    }
    return true;
  }

  bool Restyle(const std::string& name, std::string_view value) {
    const char* end = value.data() + value.size();
    if (name == "b") {
      _pen.weight = FontWeight::Black;
    } else if (name == "link") {
      _pen.link = static_cast<int>(_layout.links.size());
      _layout.links.emplace_back(value);
    } else if (name == "color" && value.starts_with('#') && (value.size() == 7 || value.size() == 9)) {
      uint32_t hex = 0;
      if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return false;
      // Eight digits carry the alpha last: #ff000080 is ff0000 at 128 / 255, about half.
      _pen.color = value.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, (hex & 255) / 255.f);
    } else if (name == "size" && !value.empty()) {
      int number = 0;
      if (std::from_chars(value.data() + value.starts_with('+'), end, number).ec != std::errc()) return false;
      const bool relative = value.starts_with('+') || value.starts_with('-');
      // Relative sizes start from the style, not from the pen, so nested ones do not add up: at
      // 48, -5 gives 43 and 80% gives 38.4.
      const float size =
          value.ends_with('%') ? _style.size * number / 100 : number + (relative ? _style.size : 0);
      _pen.size = std::max(size, 1.f);
    } else {
      return false;
    }
    return true;
  }

  TextLayout& _layout;
  const TextStyle& _style;
  Letter _pen;
  std::vector<Letter> _saved;
};

void MeasureLetters(std::vector<Letter>& letters, const TextStyle& style) {
  for (size_t i = 0; i < letters.size(); ++i) {
    Letter& letter = letters[i];
    if (letter.codePoint == '\n') continue;
    float ems = kPictureAdvance;
    if (letter.kind == Letter::Kind::Glyph) {
      ems = Module<Fonts>().Advance(letter.weight, letter.codePoint) + style.outline * kOutlineTracking;
      if (i + 1 < letters.size()) ems += Fonts::Kerning(letter.codePoint, letters[i + 1].codePoint);
    }
    letter.advance = ems * letter.size;
  }
}

/// One past the last letter of the line that starts at `first`.
size_t LineEnd(const std::vector<Letter>& letters, size_t first, float wrapWidth) {
  // Lines break behind a space. While this still equals `first` there was none, so a word too wide
  // for the line runs over.
  size_t afterSpace = first;
  float width = 0;
  for (size_t i = first; i < letters.size(); ++i) {
    if (letters[i].codePoint == '\n') return i + 1;
    // With advances of 20 and a width of 100, "aaa bbb" passes the width at its second b and
    // breaks at index 4, the first b.
    width += letters[i].advance;
    if (letters[i].codePoint == ' ') {
      afterSpace = i + 1;
    } else if (wrapWidth > 0 && width > wrapWidth && afterSpace > first) {
      return afterSpace;
    }
  }
  return letters.size();
}

}  // namespace

TextLayout::TextLayout(std::string_view markup, const TextStyle& style, float wrapWidth)
    : wrapWidth(wrapWidth) {
  MarkupReader(*this, style).Read(markup);
  MeasureLetters(letters, style);

  const float capHeight = Module<Fonts>().CapHeight(style.weight);
  size_t first = 0;
  do {
    const size_t end = LineEnd(letters, first, wrapWidth);
    Line line;
    float x = 0;
    // An empty text still gets one line, as tall as the style; a blank line between others takes
    // its height from its newline.
    float tallest = first == end ? style.size : 0;
    for (size_t i = first; i < end; ++i) {
      Letter& letter = letters[i];
      letter.line = lines.size();
      letter.x = std::exchange(x, x + letter.advance);
      if (letter.codePoint != ' ' && letter.codePoint != '\n') line.width = x;
      tallest = std::max(tallest, letter.size);
    }
    // Capitals sit in the middle of their line.
    line.baseline = size.y + tallest * (style.lineSpacing + capHeight) / 2;
    // Until here `size.y` is the top of this line, which the baseline needed. For letters of 40, a
    // spacing of 1.15 and capitals of 0.7, the line is 46 tall and the baseline 37 down, leaving 9
    // above and below the capitals.
    size = {std::max(size.x, line.width), size.y + tallest * style.lineSpacing};
    lines.push_back(line);
    first = end;
  } while (first < letters.size());
}

}  // namespace toepoke::ui
