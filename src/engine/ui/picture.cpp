/*
 * Describes what an image shows, and turns icons and emoji into textures. The factories only fill
 * in fields, so a missing icon comes to light when its pixels are made and not when it is named.
 */
#include "engine/ui/picture.h"

#include "engine/core/engine.h"
#include "engine/ui/font.h"

namespace toepoke::ui {
namespace {

Picture Shape(float radius, float thickness, float blur) {
  Picture picture;
  picture.kind = Picture::Kind::Shape;
  picture.radius = radius;
  picture.thickness = thickness;
  picture.blur = blur;
  return picture;
}

}  // namespace

Picture Icon(std::string name) { return SlicedIcon(std::move(name), 0); }

Picture SlicedIcon(std::string name, float endShare) {
  Picture picture;
  picture.kind = Picture::Kind::Icon;
  picture.icon = std::move(name);
  picture.sliceShare = endShare;
  return picture;
}

Picture Emoji(char32_t codePoint) {
  Picture picture;
  picture.kind = Picture::Kind::Emoji;
  picture.emoji = codePoint;
  return picture;
}

Picture Rounded(float radius) { return Shape(radius, 0, 0); }
Picture Outline(float radius, float thickness) { return Shape(radius, thickness, 0); }
// The radius is raised to at least the blur, which leaves the fade room to finish: Soft(4, 10)
// gets a radius of 10.
Picture Soft(float radius, float blur) { return Shape(std::max(radius, blur), 0, blur); }

Sprite ToSprite(const Picture& picture, int pixels) {
  if (picture.kind != Picture::Kind::Icon && picture.kind != Picture::Kind::Emoji) return picture.sprite;
  // Captures copies, because the texture may paint long after the caller's picture is gone.
  const auto paint = [picture, pixels] {
    // The rasterisers premultiply, so the alpha is made straight again here.
    return Unpremultiplied(picture.kind == Picture::Kind::Icon
                               ? RasteriseIcon(picture.icon, pixels)
                               : Module<Fonts>().RasteriseEmoji(picture.emoji, pixels));
  };
  return {std::make_shared<Texture>(paint, TextureOptions{.mipmaps = true})};
}

}  // namespace toepoke::ui
