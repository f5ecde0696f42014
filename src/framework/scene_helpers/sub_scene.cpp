/*
 * Copies ambient light and fog between a preset and the lighting module, derives a sub-scene's
 * name from its path, and finds layer folders by name.
 */
#include "framework/scene_helpers/sub_scene.h"

#include "engine/core/ascii.h"
#include "engine/core/engine.h"

namespace toepoke {
namespace {

// One template serves both reading and applying, so a field added here must have the same name on
// both sides.
void CopyAmbientAndFog(const auto& from, auto& to) {
  to.equatorColor = from.equatorColor;
  to.skyColor = from.skyColor;
  to.groundColor = from.groundColor;
  to.ambientColor = from.ambientColor;
  to.ambientIntensity = from.ambientIntensity;
  to.fogEnabled = from.fogEnabled;
  to.fogMode = from.fogMode;
  to.fogColor = from.fogColor;
  to.fogDensity = from.fogDensity;
  to.fogStart = from.fogStart;
  to.fogEnd = from.fogEnd;
  to.ambientMode = from.ambientMode;
}

}  // namespace

void LightingPreset::ReadCurrentSceneData() { CopyAmbientAndFog(Module<Lighting>(), *this); }

void LightingPreset::Apply() const { CopyAmbientAndFog(*this, Module<Lighting>()); }

const std::string& SubScene::SceneName() {
  if (_name.empty()) {
    const std::string file(SubstringAfterLastIndexOf(Path, "/"));
    // "Shop.v2.scene" gives "Shop.v2": only the last extension goes, and a name without a point
    // stays whole.
    _name = file.substr(0, file.rfind('.'));
  }
  return _name;
}

std::optional<std::string> SubSceneConfig::LayerFolderPath(std::string_view layerName) const {
  for (const SubSceneLayer& layer : layers) {
    if (layer.name == layerName) return layer.sceneFolderPath;
  }
  return std::nullopt;
}

}  // namespace toepoke
