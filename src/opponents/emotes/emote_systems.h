#pragma once

#include <memory>
#include <vector>

#include "framework/boot/injectable_feature.h"
#include "gameplay/flow/state_systems.h"

namespace toepoke {

struct AttitudeConfig;
struct EmoteConfig;
using Attitudes = std::vector<std::shared_ptr<AttitudeConfig>>;

struct EmoteInstaller {
  Attitudes allAttitudes;

  void InstallBindings(di::Container& container) const;
};

/// Turns results and mood requests into the defenders' emotes.
class EmoteSystems : public InjectableFeature {
 public:
  explicit EmoteSystems(Contexts& contexts);
};

/// Has every defender greet the kick-off. It is in no feature.
class ShowGameStartEmoteSystem : public EnterGameStateSystem {
 public:
  explicit ShowGameStartEmoteSystem(Contexts& contexts)
      : EnterGameStateSystem(contexts, GameState::Dribble) {}

 private:
  void OnEnter(GameState previous) override;
};

}  // namespace toepoke
