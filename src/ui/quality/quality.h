#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "framework/boot/injectable_feature.h"
#include "model/quality.h"

namespace toepoke {

class Contexts;

/// One class of devices.
struct QualitySetting {
  QualityLevel level = QualityLevel::VERY_LOW;
  std::vector<std::string> gpuModels;
  int minMemory = 0;
  int minCpuCount = 0;
  FIELDS(level, gpuModels, "These get the level whatever their memory and processors", minMemory, "Megabytes",
         minCpuCount);
};

struct QualityConfig {
  std::vector<QualitySetting> androidLevels;
  FIELDS(androidLevels);

  /// The lowest class that names this device's graphics chip, or else the highest whose minimums it meets.
  QualityLevel GetQualityLevel();
};

/// Chooses the quality level at start, and applies it whenever it changes.
class QualitySystem : public InjectableFeature {
 public:
  explicit QualitySystem(Contexts& contexts);
};

/// Turns the fog on, when it starts, exactly if the engine's quality is high enough.
class FogActivator : public Behaviour {
 public:
  explicit FogActivator(int minActivationQualityLevel)
      : _minActivationQualityLevel(minActivationQualityLevel) {}

  /// Pushes the fog back while a tournament scene is loaded.
  void SetTournamentFog();

 private:
  void Start() override;

  int _minActivationQualityLevel;
};

/// The same for costly decorations.
class GFXActivator : public Behaviour {
 public:
  GFXActivator(int minActivationQualityLevel, std::vector<Ref<GameObject>> gfxGameObjects)
      : _minActivationQualityLevel(minActivationQualityLevel), _gfxGameObjects(std::move(gfxGameObjects)) {}

 private:
  void Start() override;

  int _minActivationQualityLevel;
  std::vector<Ref<GameObject>> _gfxGameObjects;
};

}  // namespace toepoke
