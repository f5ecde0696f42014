#pragma once

#include "engine/core/fields.h"
#include "framework/boot/injectable_feature.h"
#include "model/context_systems.h"

namespace toepoke {

struct InputConfig;

struct BreakableConfig {
  float velocityModifier = 0;
  float velocityTreshold = 0;
  FIELDS(velocityModifier, "The share of its lost speed that the ball gets back", velocityTreshold,
         "The slowest hit that breaks a prop, in metres a second");
};

/// Breaks the first prop that the ball hits in a step, if it hits hard enough, and lets the ball go on.
class BreakObjectSystem : public InputReactiveSystem {
 public:
  explicit BreakObjectSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::Collision) {}
  void Inject(BreakableConfig& breakableConfig, InputConfig& inputConfig);

 protected:
  bool Filter(const InputEntity& entity) override;

 private:
  void Execute(const Entities& entities) override;

  const BreakableConfig* _breakableConfig = nullptr;
  const InputConfig* _inputConfig = nullptr;
};

/// The same, for the props that can also burn.
class BurnObjectSystem : public BreakObjectSystem {
 public:
  using BreakObjectSystem::BreakObjectSystem;

 private:
  bool Filter(const InputEntity& entity) override;
};

/// In no step list: props stay whole until it is added to the fixed one, after the physics.
class BreakableSystems : public InjectableFeature {
 public:
  explicit BreakableSystems(Contexts& contexts) { Add<BreakObjectSystem>(contexts); }
};

}  // namespace toepoke
