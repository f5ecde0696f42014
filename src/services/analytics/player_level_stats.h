#pragma once

#include "framework/boot/injectable_feature.h"
#include "model/context_systems.h"

namespace toepoke {

class IStorageService;

/// Measures each normal level while it is played, and reports the figures of a won one with the player's
/// consent: time in play, on the ground and in the air, how far the ball flew, shots, and defenders felled.
class PlayerLevelStatsSystem : public InjectableFeature {
 public:
  explicit PlayerLevelStatsSystem(Contexts& contexts);
};

/// Counts the starts of the game, once when the list starts.
class SessionCounterSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(IStorageService& storageService) { _storageService = &storageService; }
  void Initialize() override;

 private:
  IStorageService* _storageService = nullptr;
};

}  // namespace toepoke
