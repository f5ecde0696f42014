/*
 * Chooses a quality level for the device and hands it to the graphics module. The first system
 * writes the level into the meta context and the second reacts to it, so a level replaced from
 * elsewhere reaches the graphics in the same way. The fog and effect activators read the graphics
 * quality once, as they start, and do not follow later changes.
 */
#include "ui/quality/quality.h"

#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "model/context_systems.h"

namespace toepoke {
namespace {

class InitQualitySystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(QualityConfig& config) { _qualityConfig = &config; }

  void Initialize() override {
    Device::info().sleepTimeoutSeconds = 30;
    Time::targetFrameRate(60);
    SetQualityLevel(_qualityConfig->GetQualityLevel(), QualitySource::SCRIPT);
  }

 private:
  void SetQualityLevel(QualityLevel newLevel, QualitySource source) {
    // The level goes first, since the source is stored on the entity that holds it.
    _contexts.meta.ReplaceQualityLevel(newLevel);
    _contexts.meta.qualityLevelEntity()->ReplaceQualitySource(source);
  }

  QualityConfig* _qualityConfig = nullptr;
};

class SetQualitySystem : public MetaReactiveSystem {
 public:
  explicit SetQualitySystem(Contexts& contexts) : MetaReactiveSystem(contexts, MetaMatcher::QualityLevel) {}

 private:
  void Execute(const Entities& entities) override {
    // The graphics module counts one lower than the enum: a level numbered 3 sets quality 2.
    Module<Graphics>().quality(static_cast<int>(entities.front()->qualityLevel().value) - 1);
  }
};

}  // namespace

QualityLevel QualityConfig::GetQualityLevel() {
  // The loop below relies on rising levels, so that the last setting that fits is the highest.
  // This reorders the configuration's own list.
  std::ranges::stable_sort(androidLevels, {}, &QualitySetting::level);
  const DeviceInfo& device = Device::info();
  QualityLevel level = QualityLevel::VERY_LOW;
  for (const QualitySetting& setting : androidLevels) {
    // A graphics device listed by its exact name decides at once, whatever the memory and
    // processors; if several levels list it, the lowest wins.
    if (std::ranges::count(setting.gpuModels, device.graphicsDeviceName) > 0) return setting.level;
    // Both minimums must be met. If level 2 asks for 3000 MB and 4 processors and level 3 for 6000
    // and 8, a device with 4000 and 8 gets level 2.
    if (device.memoryMegabytes >= setting.minMemory && device.processorCount >= setting.minCpuCount) {
      level = setting.level;
    }
  }
  return level;
}

QualitySystem::QualitySystem(Contexts& contexts) {
  Add<InitQualitySystem>(contexts);
  Add<SetQualitySystem>(contexts);
}

void FogActivator::SetTournamentFog() {
  for (const Ref<Scene>& scene : Scenes::loaded()) {
    // Any loaded scene with this word in its name will do, and the first is enough, as the fog
    // distances are set on the shared lighting module.
    if (scene->name().find("Tournament") == std::string::npos) continue;
    Module<Lighting>().fogStart = 250;
    Module<Lighting>().fogEnd = 500;
    return;
  }
}

void FogActivator::Start() {
  Module<Lighting>().fogEnabled = Module<Graphics>().quality() >= _minActivationQualityLevel;
}

void GFXActivator::Start() {
  for (const Ref<GameObject>& object : _gfxGameObjects) {
    // Empty entries in the list are skipped.
    if (object) object->SetActive(Module<Graphics>().quality() >= _minActivationQualityLevel);
  }
}

}  // namespace toepoke
