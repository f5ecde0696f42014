/*
 * Walks a tree of objects and turns it into vertices, indices and batches. Visit goes depth first,
 * passing the tint down and keeping the clip planes of open masks on a stack. Enter must run
 * before an object draws, since the matrix, tint and snapping it sets are shared by all the
 * drawing methods. Those methods turn a picture into parts of the atlas or a texture and end in
 * Quad, which clips and appends. PaintTree adds to what is there, so several trees can share one
 * set of triangles until Clear.
 */
#include "engine/ui/painter.h"

#include "engine/core/engine.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace toepoke::ui {
namespace {

// Quad stores alpha as 255 times its value plus a half, cut to a whole number, so anything below
// this ends as 0.
constexpr float kInvisible = 1.f / 512;
constexpr int kLargestRadius = 200;

/// Large pictures come in a few sizes only, so that one that is being resized does not flood the atlas.
int RasterSize(float pixels) {
  const int size = std::max(RoundToInt(pixels), 1);
  // Above 128 the size goes up to the next multiple of 16: 130 becomes 144, and so do its
  // neighbours from 129 on.
  return size <= 128 ? size : (size + 15) / 16 * 16;
}

// The largest rectangle of this aspect around the same centre: 100 by 50 at an aspect of 1 gives
// 50 by 50.
Rect Fitted(Rect where, float aspect) {
  const float width = std::min(where.width(), where.height() * aspect);
  return Rect::Around(where.center(), {width, width / aspect});
}

}  // namespace

Painter::Clip::Clip(Painter& painter, Vec2 point, Vec2 inward) : _painter(painter) {
  painter.PushPlane(point, inward);
}

// Stores the plane in the space of the finished vertices, so it still holds when children bring
// matrices of their own. A point is inside where the dot product with the normal plus w is at
// least 0.
void Painter::PushPlane(Vec2 point, Vec2 inward) {
  const Vec3 along = Normalized(Vec3(_matrix * Vec4(-inward.y, inward.x, 0, 0)));
  // Under uneven scale the transformed `inward` is no longer square to the edge, so its part along
  // the edge is taken out. The length does not matter, as Quad uses only signs and ratios.
  const Vec3 normal = ProjectOnPlane(Vec3(_matrix * Vec4(inward, 0, 0)), along);
  _planes.emplace_back(normal, -Dot(normal, Vec3(_matrix * Vec4(point, 0, 1))));
}

void Painter::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _planes.clear();
}

void Painter::PaintTree(GameObject& root, float pixelsPerUnit, bool snap, const Mat4* toView) {
  _pixelsPerUnit = pixelsPerUnit;
  _snapTree = snap;
  _toView = toView;
  Visit(root, kWhite);
}

void Painter::Visit(GameObject& object, Color tint) {
  const Vec3 scale = object.transform().localScale();
  if (!object.activeSelf() || scale.x == 0 || scale.y == 0) return;
  RectTransform* rect = object.GetComponent<RectTransform>().get();
  const RectTransform::Parts parts = rect ? rect->parts() : RectTransform::Parts{};
  // A disabled canvas hides its whole subtree, whereas a disabled graphic hides only itself.
  if (parts.canvas && !parts.canvas->enabled()) return;
  if (parts.group && parts.group->enabled()) tint.a *= Clamp01(parts.group->alpha);
  if (parts.selectable && !parts.selectable->interactable) tint *= parts.selectable->disabledTint;
  if (tint.a < kInvisible) return;

  if (parts.graphic && parts.graphic->enabled()) {
    Enter(*rect, tint);
    Guarded(parts.graphic, [&] { PaintGraphic(*parts.graphic); });
  }
  // Taken before the mask adds its four planes, so that the resize below removes exactly those.
  const size_t outerPlanes = _planes.size();
  if (parts.mask && parts.mask->enabled()) {
    Enter(*rect, tint);
    for (Vec2 axis : {Vec2(1, 0), Vec2(0, 1)}) {
      PushPlane(rect->rect().min, axis);
      PushPlane(rect->rect().max, -axis);
    }
  }
  for (Transform* child : object.transform().children()) Visit(child->gameObject(), tint);
  // The mask ends before the shine, which is cut only by the masks further up and lies over the
  // children.
  _planes.resize(outerPlanes);
  if (parts.shine && parts.shine->enabled()) {
    // The children have left their own matrix and tint behind, so this object's are set again.
    Enter(*rect, tint);
    parts.shine->Paint(*this);
  }
}

void Painter::Enter(const RectTransform& rect, Color tint) {
  const Mat4& toWorld = rect.transform().localToWorld();
  _matrix = _toView ? *_toView * toWorld : toWorld;
  const float drift = std::abs(_matrix[0][0] - _pixelsPerUnit) + std::abs(_matrix[1][1] - _pixelsPerUnit);
  // Snapping is for objects that are neither turned nor scaled against the pixel grid; others
  // would jitter or bend.
  _snap = _snapTree && drift + std::abs(_matrix[0][1]) < 1e-4f;
  _tint = tint;
  _onTop = false;
}

void Painter::PaintGraphic(Graphic& graphic) {
  const Rect rect = graphic.rectTransform().rect();
  // Declared out here so that the clip lives until Paint has run.
  std::optional<Clip> wipe;
  if (const Material* material = graphic.material.get()) {
    _tint *= material->tint();
    _onTop = material->GetFloat(kDepthTestProperty) == kDepthAlways;
    const float shown = material->GetFloat(kTransitionProperty, 1);
    if (shown <= 0) return;
    // The cut runs through a point on the diagonal and keeps the lower left: 0.25 puts it a
    // quarter of the way up.
    if (shown < 1) wipe.emplace(*this, rect.At(Vec2(shown)), Vec2(-1));
  }
  if (graphic.color.a * _tint.a < kInvisible) return;
  SetColor(graphic.color, graphic.color * graphic.shade, rect);
  graphic.Paint(*this);
}

// Rounds to whole pixels with the object's own offset included. At 2 pixels per unit and no
// offset, 3.3 becomes pixel 7, which is 3.5.
Vec2 Painter::Snap(Vec2 point) const {
  if (!_snap) return point;
  const Vec2 origin(_matrix[3]);
  // Not quite a half, so that the many places that fall exactly between two pixels all go the same way.
  return (glm::floor(point * _pixelsPerUnit + origin + 0.51f) - origin) / _pixelsPerUnit;
}

void Painter::SetColor(Color top, Color bottom, Rect span) {
  const auto premultiplied = [](Color color) { return Color(Vec3(color) * color.a, color.a); };
  // Clamped before the multiplication, so that no channel ends up above alpha.
  _top = premultiplied(glm::clamp(top * _tint, 0.f, 1.f));
  _bottom = premultiplied(glm::clamp(bottom * _tint, 0.f, 1.f));
  _span = span;
}

void Painter::Draw(const Picture& picture, Rect where) {
  if (where.width() <= 0 || where.height() <= 0) return;
  Atlas& atlas = Module<Atlas>();
  switch (picture.kind) {
    case Picture::Kind::Plain: return Draw(atlas.White(), {Snap(where.min), Snap(where.max)});
    case Picture::Kind::Shape: return DrawShape(picture, {Snap(where.min), Snap(where.max)});
    case Picture::Kind::Icon: return DrawIcon(picture, where);
    case Picture::Kind::Emoji:
      where = Fitted(where, 1);
      return Draw(atlas.Emoji(picture.emoji, RasterSize(where.width() * _pixelsPerUnit)), where);
    case Picture::Kind::Texture: {
      const Sprite& sprite = picture.sprite;
      // A sprite's `uvMin` is its top left, but Quad puts the minimum of `uv` at the bottom left,
      // so the v values trade places.
      return Draw(sprite.texture, {{sprite.uvMin.x, sprite.uvMax.y}, {sprite.uvMax.x, sprite.uvMin.y}},
                  where);
    }
  }
}

void Painter::DrawPosed(const Picture& picture, Vec2 size, const Mat4& pose) {
  // The planes on the stack are already transformed, so masks go on cutting the posed picture.
  const Mat4 matrix = std::exchange(_matrix, _matrix * pose);
  const bool snap = std::exchange(_snap, false);
  Draw(picture, Rect::Around(Vec2(0), size));
  _matrix = matrix;
  _snap = snap;
}

// Builds a rounded shape from one disc cut into nine parts: the corners keep their size, and the
// edges and the middle stretch.
void Painter::DrawShape(const Picture& picture, Rect where) {
  const float radius = std::min(picture.radius, std::min(where.width(), where.height()) / 2);
  // The small addition keeps a product such as 7.9999 from being cut down to 7.
  const int pixels = Clamp(FloorToInt(radius * _pixelsPerUnit + 0.01f), 1, kLargestRadius);
  // Beyond the largest radius, and below one pixel, the disc is drawn at another scale than it was made.
  const bool exact = pixels > 1 && pixels < kLargestRadius;
  // The size of one disc pixel in canvas units. A radius of 300 at one pixel per unit uses the
  // disc of 200 at 1.5.
  const float unit = exact ? 1 / _pixelsPerUnit : radius / pixels;
  if (unit <= 0) return;
  const Region disc =
      Module<Atlas>().Disc(pixels, picture.thickness / unit, std::min(picture.blur, radius) / unit);

  // The outer cuts take in the clear pixel around the disc, which smooths the edges when it is turned.
  const Vec2 at[] = {where.min - unit, where.min + pixels * unit, where.max - pixels * unit,
                     where.max + unit};
  const Vec2 edge = (pixels + 1.f) / disc.size;
  const Vec2 uv[] = {disc.uv.min, disc.uv.At(edge), disc.uv.At(1.f - edge), disc.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The middle of a ring is clear, so it is left out.
      if (picture.thickness > 0 && picture.thickness < radius && x == 1 && y == 1) continue;
      Draw(Region{{{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, disc.size},
           {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}});
    }
  }
}

void Painter::DrawIcon(const Picture& picture, Rect where) {
  Atlas& atlas = Module<Atlas>();
  const float aspect = atlas.IconAspect(picture.icon);
  const Rect fitted = Fitted(where, aspect);
  const Region icon = atlas.Icon(picture.icon, RasterSize(fitted.width() * _pixelsPerUnit));
  if (picture.sliceShare <= 0) {
    const Vec2 corner = Snap(fitted.min);
    // Within a pixel of its raster size, a snapped icon is drawn at exactly that size, one texel
    // to a pixel. One 130 wide, rastered at 144, is scaled instead.
    const bool exact = std::abs(icon.size.x - fitted.width() * _pixelsPerUnit) < 1;
    return Draw(icon, {corner, exact && _snap ? corner + icon.size / _pixelsPerUnit : Snap(fitted.max)});
  }
  // The ends keep the proportions of the fitted icon and the middle fills the rest. An icon of
  // aspect 2 in 300 by 50 fits at 100 wide; a share of 0.3 gives ends of 30 and a middle of 240.
  const float end = fitted.width() * picture.sliceShare;
  const float at[] = {where.min.x, where.min.x + end, where.max.x - end, where.max.x};
  const float share[] = {0, picture.sliceShare, 1 - picture.sliceShare, 1};
  for (int x = 0; x < 3; ++x) {
    Draw(Region{{icon.uv.At({share[x], 0}), icon.uv.At({share[x + 1], 1})}, icon.size},
         {{at[x], fitted.min.y}, {at[x + 1], fitted.max.y}});
  }
}

void Painter::Draw(const Region& region, Rect where) {
  if (region.size.x > 0) Quad(Module<Atlas>().texture(), false, region.uv, where);
}

void Painter::Draw(const std::shared_ptr<Texture>& texture, Rect uv, Rect where) {
  // Render targets, like the atlas, count as premultiplied; other textures are marked as straight
  // alpha.
  Quad(texture, dynamic_cast<RenderTarget*>(texture.get()) == nullptr, uv, where);
}

void Painter::Quad(const std::shared_ptr<Texture>& texture, bool straightAlpha, Rect uv, Rect where) {
  if (where.width() < 1e-3f || where.height() < 1e-3f) return;
  Corner* corners = _corners.data();
  // Two halves of one buffer, swapped after each plane, so clipping allocates nothing.
  Corner* kept = corners + kMostCorners;
  size_t count = 0;
  for (Vec2 share : {kBottomLeft, kTopLeft, kTopRight, kBottomRight}) {
    const Vec2 at = glm::mix(where.min, where.max, share);
    const Color color =
        _top == _bottom ? _top : Lerp(_bottom, _top, InverseLerp(_span.min.y, _span.max.y, at.y));
    corners[count++] = {_matrix[0] * at.x + _matrix[1] * at.y + _matrix[3], uv.At(share), color};
  }

  // Cuts the polygon by one plane at a time: corners inside are kept, and a new one is added where
  // an edge crosses.
  for (const Vec4& plane : _planes) {
    size_t keptCount = 0;
    // One step may add two corners, so it needs room for both.
    for (size_t i = 0; i < count && keptCount + 2 <= kMostCorners; ++i) {
      const Corner& a = corners[i];
      const Corner& b = corners[(i + 1) % count];
      const float aInside = Dot(Vec3(plane), a.position) + plane.w;
      const float bInside = Dot(Vec3(plane), b.position) + plane.w;
      if (aInside >= 0) kept[keptCount++] = a;
      if ((aInside >= 0) == (bInside >= 0)) continue;
      // Distances of 3 and -1 put the crossing at 0.75. The signs differ here, so the divisor is
      // not 0.
      const float t = aInside / (aInside - bInside);
      kept[keptCount++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
    }
    if (keptCount < 3) return;
    std::swap(corners, kept);
    count = keptCount;
  }

  // Only the last batch can be extended; adding to an earlier one would change what lies on top.
  if (_batches.empty() || _batches.back().texture != texture || _batches.back().onTop != _onTop) {
    _batches.push_back({texture, straightAlpha, _onTop, _indices.size()});
  }
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (size_t i = 0; i < count; ++i) {
    const glm::u8vec4 color = corners[i].color * 255.f + 0.5f;
    _vertices.push_back({corners[i].position, corners[i].uv, {color.r, color.g, color.b, color.a}});
  }
  // A fan around the first corner, which suits a convex polygon: 5 corners give 3 triangles and 9
  // indices.
  for (uint32_t i = 2; i < count; ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
  _batches.back().indexCount += 3 * (count - 2);
}

}  // namespace toepoke::ui
