#include "engine/core/engine.h"
#include "engine/render/texture.h"

namespace toepoke {
namespace {

/// Like the UI's atlas, no power of two: the software rasteriser would compile a second shader for that.
constexpr int kCell = 72;
constexpr int kShapes = static_cast<int>(SpriteShape::Shadow) + 1;

/// Coverage of a shape whose edge is `inside` away, over about a pixel and a half.
float Edge(float inside) { return Clamp01(inside * kCell / 3); }

/// How far `p` lies inside a star with straight edges.
float InsideStar(Vec2 p, int points, float innerRadius) {
  const float sector = kPi / points;
  const float angle = PingPong(std::atan2(p.x, p.y), sector);
  const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * Length(p);
  const Vec2 tip(0, 0.97f), edge = Normalized(Vec2(std::sin(sector), std::cos(sector)) * innerRadius - tip);
  return Dot(Vec2(edge.y, -edge.x), folded - tip);
}

/// `p` runs from -1 to 1, upwards.
float Coverage(SpriteShape shape, Vec2 p) {
  const float radius = Length(p), fade = Clamp01(1 - radius);
  switch (shape) {
    case SpriteShape::Square: return 1;
    case SpriteShape::Disc: return Edge(0.95f - radius);
    case SpriteShape::Glow: return fade * fade;
    case SpriteShape::Ring: return Edge(0.08f - std::abs(radius - 0.86f));
    case SpriteShape::Star: return Edge(InsideStar(p, 5, 0.5f));
    case SpriteShape::Sparkle: return Edge(InsideStar(p, 4, 0.26f)) + fade * fade * 0.6f;
    case SpriteShape::Puff: return Edge(0.8f + 0.15f * std::abs(std::sin(3 * std::atan2(p.x, p.y))) - radius);
    case SpriteShape::Streak: return Clamp01(2.2f * (0.97f - std::abs(p.x)));
    case SpriteShape::Shadow: {
      // Even in the middle, fading smoothly over the outer half.
      const float t = Clamp01((0.97f - radius) / 0.5f);
      return t * t * (3 - 2 * t);
    }
  }
  return 0;
}

struct SpriteSheet {
  std::shared_ptr<Texture> texture = std::make_shared<Texture>([] {
    return Image::Paint(kCell * kShapes, kCell, [](Vec2 uv) {
      const int cell = static_cast<int>(uv.x * kShapes);
      const Vec2 p(2 * (uv.x * kShapes - cell) - 1, 1 - 2 * uv.y);
      return WithAlpha(kWhite, Coverage(static_cast<SpriteShape>(cell), p));
    });
  });
};

}  // namespace

Sprite BuiltinSprite(SpriteShape shape) {
  const Vec2 cell(static_cast<int>(shape), 0), sheet(kShapes, 1);
  const float halfPixel = 0.5f / kCell;
  return {Module<SpriteSheet>().texture, (cell + halfPixel) / sheet, (cell + 1.f - halfPixel) / sheet};
}

}  // namespace toepoke
