#pragma once

#include <memory>
#include <optional>
#include <string>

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

enum class TextFit {
  Resize,  ///< The rectangle takes the size of the text.
  Shrink,  ///< The text gets smaller when it is wider than the rectangle.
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
  TextFit fit() const { return _fit; }
  Text& fit(TextFit fit);
  /// With `TextFit::Resize`, the width beyond which the text shrinks.
  Text& maxWidth(float width);

  Vec2 alignment = kCenter;

  /// The size of the text before any shrinking.
  Vec2 preferredSize();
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

  std::string _text;
  TextStyle _style;
  TextFit _fit = TextFit::Resize;
  float _maxWidth = 1e6f;
  std::unique_ptr<TextLayout> _layout;
};

/// Adds a child with a label in the world, its letters about `height` metres tall, readable from -z.
Text& AddWorldText(GameObject& parent, std::string text, float height, const TextStyle& style = {},
                   bool faceCamera = true);

}  // namespace toepoke::ui
