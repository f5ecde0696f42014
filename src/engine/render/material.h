#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace toepoke {

class Texture;

/// The number that stands for a shader property's name.
constexpr int PropertyToId(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int>(hash >> 1);
}

/// How a surface is drawn. Materials that differ only in `color` still batch together.
struct Material {
  /// Multiplies the vertex colours. An alpha below 1 makes the surface transparent.
  Color color{1, 1, 1, 1};
  std::shared_ptr<Texture> texture;
  /// The part of the texture that is shown, measured from its bottom left.
  Vec2 textureOffset{0};
  Vec2 textureScale{1};

  float gloss = 0.15f;  ///< Strength of the sun's highlight.
  float rim = 0.2f;     ///< Brightening towards the outline.
  float glow = 0;       ///< 1 is unlit.
  float swaySpeed = 2;  ///< Radians a second, for vertices that sway.
  float swayScale = 1;

  bool transparent = false;  ///< Needed when the alpha comes from the vertices or the texture.
  bool twoSided = false;
  /// Unseen itself, it hides whatever is drawn behind it later: the way to cut an opening in a surface.
  bool depthOnly = false;
  bool fog = true;
  bool receiveShadows = true;
  /// Lower orders are drawn first, within the opaque or the transparent pass.
  int order = 0;

  /// The world's shader reads "_Alpha" (1 when unset) and "_Desaturate".
  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
  float GetFloat(int id, float fallback = 0) const;
  float GetFloat(std::string_view name, float fallback = 0) const {
    return GetFloat(PropertyToId(name), fallback);
  }

  /// `color` with "_Alpha" applied.
  Color tint() const;
  /// The two above as scale (xy) and offset (zw) of coordinates that run from the top left.
  Vec4 textureWindow() const { return {textureScale, textureOffset.x, 1 - textureScale.y - textureOffset.y}; }
  bool blended() const { return transparent || tint().a < 1; }
  bool BatchesWith(const Material& other) const;

  /// Named numbers, by property id.
  std::vector<std::pair<int, float>> floats;
};

/// `MakeMaterial({.color = kGold, .gloss = 0.8f})`
inline std::shared_ptr<Material> MakeMaterial(Material material = {}) {
  return std::make_shared<Material>(std::move(material));
}

}  // namespace toepoke
