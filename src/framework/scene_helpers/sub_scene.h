#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/lighting.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

/// The ambient light and the fog of a scene, kept apart from it.
struct LightingPreset {
  AmbientMode ambientMode = AmbientMode::Trilight;
  Color skyColor = kWhite;
  Color equatorColor = kWhite;
  Color groundColor = kWhite;
  Color ambientColor = kWhite;
  float ambientIntensity = 1;
  bool fogEnabled = false;
  Color fogColor = kWhite;
  FogMode fogMode = FogMode::Linear;
  float fogDensity = 0;
  float fogStart = 0;
  float fogEnd = 0;
  FIELDS(ambientMode, skyColor, equatorColor, groundColor, ambientColor, "For the flat mode",
         ambientIntensity, "0 to 8", fogEnabled, fogColor, fogMode, fogDensity, fogStart, fogEnd);

  void ReadCurrentSceneData();
  void Apply() const;
};

/// Sits at the root of a part of a scene that has a file of its own.
class SubScene : public Behaviour {
 public:
  static constexpr char TAG[] = "SubScene";

  std::string Path;
  std::shared_ptr<LightingPreset> lightingPreset;
  Ref<GameObject> SceneObjects;

  /// The file's name without its extension, as it was when first asked for.
  const std::string& SceneName();
  GameObject& Root() const { return gameObject(); }

 private:
  std::string _name;
};

struct SubSceneLayer {
  std::string name;
  std::string sceneFolderPath;
  FIELDS(name, sceneFolderPath);
};

struct SubSceneConfig {
  std::vector<SubSceneLayer> layers;
  FIELDS(layers);

  /// Of the first layer with that name.
  std::optional<std::string> LayerFolderPath(std::string_view layerName) const;
};

}  // namespace toepoke
