#pragma once

#include "engine/scene/behaviour.h"
#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// Keeps the meta `RandomSeed` at the number of passes that the player has made through the zones.
class BoardRandomizationSystems : public InjectableFeature {
 public:
  explicit BoardRandomizationSystems(Contexts& contexts);
};

/// Binds the console command that tries a level with another seed.
struct BoardRandomizationInstaller {
  void InstallBindings(di::Container& container);
};

/// Its children are variants of one piece of a level: the seed chooses the one that stays active.
class PickOneRandomChild : public Behaviour {
 public:
  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &PickOneRandomChild::Init;
};

}  // namespace toepoke
