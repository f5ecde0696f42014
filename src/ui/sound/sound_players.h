#pragma once

#include "framework/sound/sound_player.h"
#include "model/contexts.h"

namespace toepoke {

/// Plays at each click of the button on its object or above it.
class ButtonSoundPlayerBehaviour : public SoundPlayer {
  void Awake() override;
};

class ChestSoundPlayerBehaviour : public SoundPlayer {
 public:
  Clip clickSound;

  /// The latch, the lid, and one of the alternative sounds for the prize.
  void PlayOpen();
};

class PlaySoundOnEnableBehaviour : public SoundPlayer {
  void OnEnable() override { Play(); }
};

class PlaySoundOnTriggerBehaviour : public SoundPlayer {
 public:
  LayerMask layerToCatch = 0;

  void OnTriggerEnter(Collider& other) override;
};

class CoinSoundPlayerBehaviour : public SoundPlayer {
 public:
  LayerMask ballLayer = 0;

  void OnTriggerEnter(Collider& other) override;
};

class GameResultSoundPlayerBehaviour : public SoundPlayer, public IAnyGameResultListener {
 public:
  std::vector<GameResult> resultsToPlay;

  void Inject(SoundConfig& config, Contexts& contexts);

 private:
  void OnAnyGameResult(MetaEntity&, GameResult result) override;
};

/// Plays once when a listed state is entered or left.
class GameStateSoundPlayerBehaviour : public SoundPlayer, public IAnyGameStateListener {
 public:
  std::vector<GameState> currentStatesToPlay;
  std::vector<GameState> previousStatesToPlay;

  void Inject(SoundConfig& config, Contexts& contexts);

 private:
  void OnAnyGameState(MetaEntity&, GameState current, GameState previous) override;
};

}  // namespace toepoke
