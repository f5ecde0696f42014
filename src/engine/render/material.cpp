/*
 * Keeps a material's named numbers and decides from them, together with the plain fields, whether
 * two materials can share a batch.
 */
#include "engine/render/material.h"

#include <tuple>

namespace toepoke {

void Material::SetFloat(int id, float value) {
  // Dropping the old entry first keeps one per id, so `GetFloat` can stop at its first match.
  std::erase_if(floats, [&](const auto& entry) { return entry.first == id; });
  floats.emplace_back(id, value);
}

float Material::GetFloat(int id, float fallback) const {
  for (auto [known, value] : floats) {
    if (known == id) return value;
  }
  return fallback;
}

Color Material::tint() const {
  constexpr int kAlpha = PropertyToId("_Alpha");
  return WithAlpha(color, color.a * GetFloat(kAlpha, 1));
}

bool Material::BatchesWith(const Material& other) const {
  const auto look = [](const Material& m) {
    // `blended()` is compared but the alpha is not: with `transparent` off, tints of 0.5 and 0.7
    // still batch, 0.5 and 1 do not.
    return std::tuple(m.texture.get(), m.gloss, m.rim, m.glow, m.swaySpeed, m.swayScale, m.blended(),
                      m.twoSided, m.depthOnly, m.fog, m.receiveShadows, m.order, m.GetFloat("_Desaturate"),
                      m.textureWindow());
  };
  const auto heightFog = [](const Material& m) {
    constexpr int kStart = PropertyToId("_FogStartHeight"), kFade = PropertyToId("_FogFadeHeight");
    return std::pair(m.GetFloat(kStart), m.GetFloat(kFade));
  };
  return look(*this) == look(other) && heightFog(*this) == heightFog(other);
}

}  // namespace toepoke
