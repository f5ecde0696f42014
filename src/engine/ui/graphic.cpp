/*
 * Turns the fields of images and shines into clips and draw calls on the painter. A partly filled
 * image is drawn whole behind clip planes, so its picture is cut and not squeezed. The painter
 * sets the colour before it calls a graphic's Paint, while Shine sets its own. ShineSweep draws
 * nothing itself: it only moves the progress that Shine::Paint reads.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/painter.h"

namespace toepoke::ui {
namespace {

/// Draws what lies within `degrees` (at most 180) clockwise of the direction `from` degrees past the top.
void DrawWedge(Painter& painter, const Picture& picture, Rect rect, float from, float degrees) {
  const auto clockwiseOf = [](float angle) {
    return Vec2(std::cos(angle * kDegToRad), -std::sin(angle * kDegToRad));
  };
  // The wedge is what two half planes share, hence the limit of 180. From 0 over 90 degrees, the
  // first keeps the right half and the second the upper half.
  const Painter::Clip start(painter, rect.center(), clockwiseOf(from));
  const Painter::Clip end(painter, rect.center(), -clockwiseOf(from + degrees));
  painter.Draw(picture, rect);
}

Sprite WindowOf(const Material& material) {
  const Vec4 window = material.textureWindow();
  const Vec2 topLeft(window.z, window.w);
  return {material.texture, topLeft, topLeft + Vec2(window)};
}

}  // namespace

void Image::Paint(Painter& painter) {
  const Rect rect = rectTransform().rect();
  const float fill = Clamp01(fillAmount);
  if (fill <= 0) return;
  const Picture& picture = material && material->texture ? Picture(WindowOf(*material)) : sprite;
  if (fill >= 1) return painter.Draw(picture, rect);

  if (fillMethod == FillMethod::Radial) {
    // Past a half it takes two wedges: 0.75 draws 0 to 180 degrees, then 180 to 270.
    DrawWedge(painter, picture, rect, 0, std::min(fill, 0.5f) * 360);
    if (fill > 0.5f) DrawWedge(painter, picture, rect, 180, (fill - 0.5f) * 360);
    return;
  }
  const bool fromMin = fillMethod == FillMethod::FromLeft || fillMethod == FillMethod::FromBottom;
  const bool sideways = fillMethod == FillMethod::FromLeft || fillMethod == FillMethod::FromRight;
  const Vec2 axis = sideways ? Vec2(1, 0) : Vec2(0, 1);
  // Only the coordinate along `axis` matters. At 0.25, FromLeft cuts at a quarter and keeps the
  // left; FromRight cuts at three quarters and keeps the right.
  const Painter::Clip edge(painter, rect.At(Vec2(fromMin ? fill : 1 - fill)), fromMin ? -axis : axis);
  painter.Draw(picture, rect);
}

void RawImage::Paint(Painter& painter) {
  if (!texture) return;
  Rect uv = uvRect;
  // In other textures v runs down from the top, so a `uvRect` from 0 to 1 becomes 1 to 0; a render
  // target's v is left as it is.
  if (!dynamic_cast<RenderTarget*>(texture.get())) {
    uv.min.y = 1 - uv.min.y;
    uv.max.y = 1 - uv.max.y;
  }
  painter.Draw(texture, uv, rectTransform().rect());
}

void Shine::Paint(Painter& painter) {
  if (progress <= 0 || progress >= 1) return;
  const Rect rect = rectTransform().rect().Shrunk(insets);
  const float band = rect.height() * 0.6f;
  // The slant shifts the band's edges by a quarter of the height at top and bottom, and the extra
  // way hides it at both ends. At height 100 the band is 60 wide, and its front runs from 60
  // before the left edge to 120 past the right.
  const Vec2 front(Lerp(rect.min.x - band, rect.max.x + 2 * band, progress), rect.center().y);
  const Vec2 forwards(1, -0.5f);
  const Painter::Clip ahead(painter, front, -forwards);
  const Painter::Clip behind(painter, front - Vec2(band, 0), forwards);
  painter.SetColor(color);
  painter.Draw(shape, rect);
}

void ShineSweep::Update() {
  _elapsed += Time::unscaledDeltaTime();
  const Ref<Shine> shine = GetComponent<Shine>();
  if (!shine || duration <= 0) return;
  const float running = _elapsed - initialDelay;
  // With a duration and an interval of 1, progress rises for a second, rests at 1, where Shine
  // draws nothing, and starts over at 2.
  shine->progress = running < 0 ? 0 : Clamp01(Repeat(running, duration + std::max(interval, 0.f)) / duration);
}

}  // namespace toepoke::ui
