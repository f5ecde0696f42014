#pragma once

#include <string>

#include "engine/render/texture.h"

namespace toepoke::ui {

/// What an image shows. It is only a description: the pixels are made when it is first drawn, at the size at
/// which it appears. The default is a plain rectangle. Shapes are white, to be tinted by the image's colour.
struct Picture {
  enum class Kind { Plain, Icon, Emoji, Shape, Texture };

  Picture() = default;
  Picture(Sprite sprite) : kind(sprite ? Kind::Texture : Kind::Plain), sprite(std::move(sprite)) {}

  Kind kind = Kind::Plain;
  std::string icon;
  char32_t emoji = 0;
  float radius = 0;
  float thickness = 0;
  float blur = 0;
  float sliceShare = 0;
  Sprite sprite;
};

/// assets/icons/NAME.svg, keeping its proportions.
Picture Icon(std::string name);
/// An icon that widens in the middle: `endShare` of its width at either end keeps its proportions.
Picture SlicedIcon(std::string name, float endShare);
/// A colour emoji: `Emoji(U'😀')`.
Picture Emoji(char32_t codePoint);

/// A radius that rounds the short sides completely: a pill, or a disc.
inline constexpr float kFullyRound = 1e6f;
Picture Rounded(float radius = kFullyRound);
/// The rim of a rounded rectangle.
Picture Outline(float radius, float thickness);
/// A rounded rectangle whose edge fades inwards over `blur`: a shadow or a glow.
Picture Soft(float radius, float blur);

/// An icon or emoji as a texture of its own, painted on first use, for sprites and particles in the world.
Sprite ToSprite(const Picture& picture, int pixels = 128);

}  // namespace toepoke::ui
