#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace toepoke::ui {

struct TextLayout;

enum class FontWeight { Bold, ExtraBold, Black };

struct TextStyle {
  float size = 48;
  FontWeight weight = FontWeight::ExtraBold;
  /// The width of the outline, and how much further it reaches below the letters, as shares of the size.
  float outline = 0;
  float drop = 0;
  Color outlineColor = kBlack;
  float lineSpacing = 1.15f;
};

/// How the letters of any number of labels are drawn: a change shows on each of them in the next frame. Its
/// colours can also be reached by name: "Face Color", "Face Bottom Color" and "Outline Color".
struct FontMaterial {
  /// Multiplies each label's own colour, from the top of the letters to their foot.
  Color faceColor = kWhite;
  Color faceBottomColor = kWhite;
  /// As in `TextStyle`, for the outline and the drop below the letters, which share `outlineColor`.
  float outline = 0;
  float drop = 0;
  Color outlineColor = kBlack;

  /// Throws for a name it does not know.
  void SetColor(std::string_view name, Color color);
  Color GetColor(std::string_view name) const;

 private:
  Color& Named(std::string_view name);
};

/// A material with the outline, drop and colour of a style.
std::shared_ptr<FontMaterial> MakeFontMaterial(const TextStyle& style, Color face = kWhite);

/// How far labels may shrink to fit: set once by whoever owns the look.
struct TypeFloor {
  /// The smallest letters that shrinking may give; a label breaks into lines instead. Zero lets them shrink
  /// freely. A label whose style is smaller still is never shrunk.
  float smallestSize = 0;
};

enum class TextFit {
  Resize,  ///< The rectangle takes the size of the text.
  Shrink,  ///< The text gets smaller when it is wider than the rectangle, down to the type floor.
  Wrap,    ///< Lines break at the rectangle's width, and it takes their height unless it is stretched.
};

/// A label. It understands emoji and the tags <sprite name="coin"> (any icon), <color=#rrggbb>, <size=40>,
/// <size=-5>, <size=80%>, <b>, <link="id"> and <br>, in either case; anything else is shown as written.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {});
  ~Text() override;

  const std::string& text() const { return _text; }
  Text& text(std::string text);
  const TextStyle& style() const { return _style; }
  float fontSize() const { return _style.size; }
  Text& fontSize(float size);
  Text& outlineColor(Color color);
  /// When set, its outline and faces are drawn in place of the style's.
  const std::shared_ptr<FontMaterial>& fontMaterial() const { return _material; }
  Text& fontMaterial(std::shared_ptr<FontMaterial> material);
  TextFit fit() const { return _fit; }
  Text& fit(TextFit fit);
  /// With `TextFit::Resize`, the width beyond which the text shrinks, and then breaks into lines.
  Text& maxWidth(float width);

  Vec2 alignment = kCenter;

  /// The size of the text before any shrinking.
  Vec2 preferredSize();
  /// Its smallest letters as they are drawn, shrinking included, in its own units.
  float drawnSize();
  /// The id of the link under a point of the screen.
  std::optional<std::string> LinkAt(Vec2 pixel);

  void Paint(Painter& painter) override;

 protected:
  void OnEnable() override;

 private:
  struct Placement;
  Text& Invalidate();
  const TextLayout& Layout();
  Placement Place();
  void Resize();
  /// Zero, unless shrinking to the width that it has would take the letters under the type floor.
  float WrapWidth();
  /// The style, with the material's outline and drop.
  TextStyle LetterStyle() const;

  std::string _text;
  TextStyle _style;
  TextFit _fit = TextFit::Resize;
  float _maxWidth = 1e6f;
  std::unique_ptr<TextLayout> _layout;
  float _naturalWidth = -1;  // on one line, or as its breaks say
  std::shared_ptr<FontMaterial> _material;
  float _laidOutline = 0;  // the outline that the layout made room for
};

/// Adds a child with a label in the world, its letters about `height` metres tall, readable from -z.
Text& AddWorldText(GameObject& parent, std::string text, float height, const TextStyle& style = {},
                   bool faceCamera = true);

}  // namespace toepoke::ui
