/*
 * Lays text out, fits it to its rectangle and paints it. Setters that change the look drop the
 * cached layout through Invalidate, and Layout builds it again when it is next asked for. In the
 * layout pass, Resize writes the wanted size to the rectangle. Place then scales and aligns the
 * laid-out block, and painting, link hits and the measured letter size all go through it, so they
 * agree with one another.
 */
#include "engine/ui/text.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace toepoke::ui {
namespace {

constexpr int kLargestGlyph = 256;
constexpr float kWorldTextSize = 100;

/// Draws a glyph, or with `outline` its outline, with the pen at `pen`.
void DrawGlyph(Painter& painter, const Letter& letter, Vec2 pen, float size, float outline, float drop) {
  // Glyphs are fetched at their size on the screen, up to a limit. At 2 pixels a unit, size 40
  // asks for 80 pixels, while size 200 would need 400 and gets 256.
  const int pixels = Clamp(RoundToInt(size * painter.pixelsPerUnit()), 1, kLargestGlyph);
  const Region glyph = Module<Atlas>().Glyph(letter.weight, letter.codePoint, pixels, outline * pixels,
                                             RoundToInt(drop * pixels));
  // Below the limit one glyph pixel covers exactly one screen pixel, in spite of the rounding
  // above; at the limit the glyph is stretched to the wanted size.
  const float unit = pixels < kLargestGlyph ? 1 / painter.pixelsPerUnit() : size / pixels;
  // `topLeft` counts from the pen with y up, so the height is taken off to reach the lower left
  // corner.
  const Vec2 corner = pen + (glyph.topLeft - Vec2(0, glyph.size.y)) * unit;
  // Half a clear pixel all round keeps the edges smooth between pixels.
  const Vec2 texel = glyph.uv.size() / glm::max(glyph.size, 1.f);
  painter.Draw(Region{{glyph.uv.min - texel / 2.f, glyph.uv.max + texel / 2.f}, glyph.size},
               {corner - unit / 2, corner + glyph.size * unit + unit / 2});
}

}  // namespace

/// Where the laid-out text stands in the rectangle.
struct Text::Placement {
  // Refers to the cached layout, so a placement must not be kept across a call that resets or
  // rebuilds it.
  const TextLayout& layout;
  Rect box;
  float scale;
  float alignment;

  Vec2 Pen(const Letter& letter) const {
    const TextLayout::Line& line = layout.lines[letter.line];
    // A shorter line takes its share of the spare width: 120 units in a block of 200, aligned at
    // 0.5, start 40 in. Baselines count downwards from the top of the block, hence the minus.
    return box.At(kTopLeft) +
           Vec2((layout.size.x - line.width) * alignment + letter.x, -line.baseline) * scale;
  }
};

Color& FontMaterial::Named(std::string_view name) {
  if (name == "Face Color") return faceColor;
  if (name == "Face Bottom Color") return faceBottomColor;
  if (name == "Outline Color") return outlineColor;
  throw std::invalid_argument(fmt::format("A font material has no colour \"{}\"", name));
}

void FontMaterial::SetColor(std::string_view name, Color color) { Named(name) = color; }
Color FontMaterial::GetColor(std::string_view name) const {
  // Named only picks out a member and the colour is returned by value, so the const material is
  // not changed.
  return const_cast<FontMaterial*>(this)->Named(name);
}

std::shared_ptr<FontMaterial> MakeFontMaterial(const TextStyle& style, Color face) {
  return std::make_shared<FontMaterial>(FontMaterial{.faceColor = face,
                                                     .faceBottomColor = face,
                                                     .outline = style.outline,
                                                     .drop = style.drop,
                                                     .outlineColor = style.outlineColor});
}

Text::Text(std::string text, TextStyle style) : _text(std::move(text)), _style(style) {}
Text::~Text() = default;

Text& Text::text(std::string text) {
  // Setting the same text again keeps the layout, so callers may do it in every frame.
  if (text == _text) return *this;
  _text = std::move(text);
  return Invalidate();
}

Text& Text::fontSize(float size) {
  _style.size = size;
  return Invalidate();
}

Text& Text::outlineColor(Color color) {
  _style.outlineColor = color;
  return Invalidate();
}

// Later changes to the shared material do not pass through here: Layout compares the outline
// itself, and Paint reads the colours anew each time.
Text& Text::fontMaterial(std::shared_ptr<FontMaterial> material) {
  _material = std::move(material);
  return Invalidate();
}

TextStyle Text::LetterStyle() const {
  TextStyle style = _style;
  if (_material) {
    style.outline = _material->outline;
    style.drop = _material->drop;
    style.outlineColor = _material->outlineColor;
  }
  return style;
}

Text& Text::fit(TextFit fit) {
  _fit = fit;
  return Invalidate();
}

Text& Text::maxWidth(float width) {
  _maxWidth = width;
  return Invalidate();
}

Text& Text::Invalidate() {
  _layout.reset();
  // A negative width means not yet measured.
  _naturalWidth = -1;
  if (isActiveAndEnabled()) MarkLayoutDirty();
  return *this;
}

void Text::OnEnable() {
  Module<LayoutPass>().Add(*this, [this] { Resize(); });
}

// Returns the width at which lines break, or 0 for none. Text too wide for its room is normally
// scaled down by Place; it wraps here only if that would take it below the smallest size allowed.
float Text::WrapWidth() {
  if (_fit == TextFit::Wrap) return rectTransform().size().x;
  const float floor = FindModule<TypeFloor>() ? FindModule<TypeFloor>()->smallestSize : 0;
  if (floor <= 0 || _text.empty()) return 0;
  const RectTransform& rect = rectTransform();
  // The room is the rectangle's width where something else decides it, and the maximum width where
  // the text sizes its own rectangle.
  const bool sized = _fit == TextFit::Shrink || rect.anchorMin().x != rect.anchorMax().x;
  const float room = sized ? rect.size().x : _maxWidth;
  const float least = std::min(1.f, floor / _style.size);
  if (_naturalWidth < 0) _naturalWidth = TextLayout(_text, LetterStyle(), 0).size.x;
  // With size 40 and a floor of 20, `least` is 0.5. A natural width of 500 in a room of 200 would
  // still need 250, so lines break at 400, and Place shrinks them by no more than half to fit.
  return _naturalWidth * least > room + 0.1f && room > 0 ? room / least : 0;
}

const TextLayout& Text::Layout() {
  const float wrapWidth = WrapWidth();
  // A material's outline may have widened since.
  const TextStyle style = LetterStyle();
  // Text, font size and fit reset the layout through Invalidate; the wrap width and the material's
  // outline can change without it, so they are compared here.
  if (!_layout || _layout->wrapWidth != wrapWidth || _laidOutline != style.outline) {
    if (_laidOutline != style.outline) _naturalWidth = -1;
    _layout = std::make_unique<TextLayout>(_text, style, wrapWidth);
    _laidOutline = style.outline;
  }
  return *_layout;
}

Vec2 Text::preferredSize() { return Layout().size; }

float Text::drawnSize() {
  const Placement placement = Place();
  // Zero stands for no letter found yet, so text of blanks alone gives 0.
  float smallest = 0;
  for (const Letter& letter : placement.layout.letters) {
    if (letter.codePoint == ' ' || letter.codePoint == '\n') continue;
    smallest = smallest > 0 ? std::min(smallest, letter.size) : letter.size;
  }
  return smallest * placement.scale;
}

void Text::Resize() {
  // A shrinking text adapts to its rectangle and never changes it.
  if (_fit == TextFit::Shrink) return;
  RectTransform& rect = rectTransform();
  const Vec2 natural = Layout().size;
  // Place scales text that is too wide, and the height follows: 400 by 50 with a maximum width of
  // 200 becomes 200 by 25.
  const float width = std::min(natural.x, _maxWidth);
  // A shrunk label is only as tall as its shrunk lines.
  const Vec2 wanted(width, natural.x > 0 ? natural.y * std::min(1.f, width / natural.x) : natural.y);
  Vec2 delta = rect.sizeDelta();
  // Only an axis whose anchors coincide is sized by the text; a stretched one belongs to the
  // parent. A wrapping text keeps its width, from which its lines are made, and sets only its
  // height.
  if (rect.anchorMin().x == rect.anchorMax().x && _fit == TextFit::Resize) delta.x = wanted.x;
  if (rect.anchorMin().y == rect.anchorMax().y) delta.y = wanted.y;
  if (delta != rect.sizeDelta()) rect.sizeDelta(delta);
}

Text::Placement Text::Place() {
  const TextLayout& layout = Layout();
  const Rect rect = rectTransform().rect();
  // The tolerance keeps rounding from shrinking text in a rectangle made to measure. Only the
  // width is fitted, and a negative width counts as 0.
  const float scale = layout.size.x > rect.width() + 0.1f ? std::max(rect.width(), 0.f) / layout.size.x : 1;
  const Vec2 corner = rect.min + (rect.size() - layout.size * scale) * alignment;
  return {layout, {corner, corner + layout.size * scale}, scale, alignment.x};
}

std::optional<std::string> Text::LinkAt(Vec2 pixel) {
  const Placement placement = Place();
  const Vec2 point = rectTransform().ScreenToLocal(pixel);
  for (const Letter& letter : placement.layout.letters) {
    const Vec2 pen = placement.Pen(letter);
    const float size = letter.size * placement.scale;
    // Reaches from 0.3 of the letter size below the baseline to a full size above it, so that the
    // whole cell can be hit and not just the ink.
    const Rect cell{pen - Vec2(0, size * 0.3f), pen + Vec2(letter.advance * placement.scale, size)};
    if (letter.link >= 0 && cell.Contains(point)) return placement.layout.links[letter.link];
  }
  return std::nullopt;
}

void Text::Paint(Painter& painter) {
  const Placement placement = Place();
  const TextStyle style = LetterStyle();
  const Color faceTop = _material ? _material->faceColor : kWhite;
  const Color faceBottom = _material ? _material->faceBottomColor : kWhite;
  const float capHeight = Module<Fonts>().CapHeight(style.weight);
  const auto forEachLetter = [&](auto draw) {
    for (const Letter& letter : placement.layout.letters) {
      if (letter.codePoint == ' ' || letter.codePoint == '\n') continue;
      const float size = letter.size * placement.scale;
      // The letters rise by half the drop, so that letters and drop together are centred.
      const Vec2 pen = placement.Pen(letter) + Vec2(0, style.drop * size / 2);
      // Only y is taken from the snapped pen; x stays as laid out, which leaves the spacing of the
      // letters alone.
      draw(letter, Vec2(pen.x, painter.Snap(pen).y), size);
    }
  };

  // A pass of its own before all the faces, so that no letter's outline covers its neighbour.
  // Icons and emoji get none.
  if (style.outline > 0 || style.drop > 0) {
    // Fading faster than the letters keeps the outline from showing through them.
    painter.SetColor(WithAlpha(style.outlineColor, style.outlineColor.a * color.a * color.a));
    forEachLetter([&](const Letter& letter, Vec2 pen, float size) {
      if (letter.kind == Letter::Kind::Glyph)
        DrawGlyph(painter, letter, pen, size, style.outline, style.drop);
    });
  }
  forEachLetter([&](const Letter& letter, Vec2 pen, float size) {
    if (letter.kind == Letter::Kind::Glyph) {
      const Color face = color * letter.color;
      // The gradient spans the same heights for each letter, from a quarter size below the
      // baseline to the capitals' top, whatever the shape of the glyph.
      painter.SetColor(face * faceTop, face * shade * faceBottom,
                       {pen - Vec2(0, size * 0.25f), pen + Vec2(0, size * capHeight)});
      return DrawGlyph(painter, letter, pen, size, 0, 0);
    }
    // Pictures keep their own colours and take only the fading from the text.
    painter.SetColor(WithAlpha(kWhite, color.a));
    // Taking off the drop cancels the rise already in the pen, so pictures are centred on half the
    // height of the capitals.
    const Vec2 middle(letter.advance * placement.scale / 2, size * (capHeight - style.drop) / 2);
    painter.Draw(letter.kind == Letter::Kind::Icon ? Icon(letter.icon) : Emoji(letter.codePoint),
                 Rect::Around(pen + middle, Vec2(size * 1.04f)));
  });
}

Text& AddWorldText(GameObject& parent, std::string text, float height, const TextStyle& style,
                   bool faceCamera) {
  GameObject& root = AddRect(parent, "WorldText").gameObject();
  // The text is laid out at size 100 and scaled down as a whole: a height of 0.5 gives a scale of
  // 0.005.
  root.transform().localScale(height / kWorldTextSize);
  root.AddComponent<Canvas>(Space::World).faceCamera = faceCamera;
  return AddRect(root, "Text")
      .gameObject()
      .AddComponent<Text>(std::move(text), style)
      .fontSize(kWorldTextSize);
}

}  // namespace toepoke::ui
