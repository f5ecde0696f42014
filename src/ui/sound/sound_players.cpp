/*
 * Connects simple triggers, such as a click, a collider or a change of game state, to the shared
 * SoundPlayer. Injected players first pass the config to the base and then register as listeners,
 * so events reach them from then on. Handlers filter by a mask or a list before they play.
 */
#include "ui/sound/sound_players.h"

#include "engine/physics/collider.h"
#include "engine/ui/controls.h"

namespace toepoke {

void ButtonSoundPlayerBehaviour::Awake() {
  SoundPlayer::Awake();
  GetComponentInParent<ui::Button>()->onClick.Add(this, [this] { Play(false); });
}

void ChestSoundPlayerBehaviour::PlayOpen() {
  PlayClip(clickSound);
  MoveToNextAudio();
  Play();
  PlayDelayedAlternative(0.75f);
}

void PlaySoundOnTriggerBehaviour::OnTriggerEnter(Collider& other) {
  // With the default mask of 0 no layer passes, and the player stays silent.
  if (layerToCatch & MaskOf(other.gameObject().layer())) Play();
}

void CoinSoundPlayerBehaviour::OnTriggerEnter(Collider& other) {
  if (ballLayer & MaskOf(other.gameObject().layer())) Play();
}

void GameResultSoundPlayerBehaviour::Inject(SoundConfig& config, Contexts& contexts) {
  SoundPlayer::Inject(config);
  contexts.meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
}

void GameResultSoundPlayerBehaviour::OnAnyGameResult(MetaEntity&, GameResult result) {
  if (std::ranges::count(resultsToPlay, result) > 0) Play();
}

void GameStateSoundPlayerBehaviour::Inject(SoundConfig& config, Contexts& contexts) {
  SoundPlayer::Inject(config);
  contexts.meta.CreateEntity(*this)->AddAnyGameStateListener(*this);
}

void GameStateSoundPlayerBehaviour::OnAnyGameState(MetaEntity&, GameState current, GameState previous) {
  const bool isEntered = std::ranges::count(currentStatesToPlay, current) > 0;
  const bool isLeft = std::ranges::count(previousStatesToPlay, previous) > 0;
  // One sound even if the change both leaves a listed state and enters one.
  if (isEntered || isLeft) Play();
}

}  // namespace toepoke
