/*
 * Plays the match sounds of the ball, the enemies and the fever, driven by entity listeners, a
 * ball-kick bus event, collisions and messages. The ball and enemy players keep an _inGameplay
 * flag that mutes most of their sounds outside play. The enemy player hears of interceptions and
 * fever defeats of any entity, so it compares that entity with its own before it plays. The fever
 * player ends a running cross-fade before it stops or fades out.
 */
#include "ui/sound/match_sound_players.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "framework/bus/bus_system.h"
#include "gameplay/fever/fever_config.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/modes/interlude_managers.h"

namespace toepoke {
namespace {

constexpr float kWeakKickLoudness = 0.5f;
// A weak kick at 10.0 s mutes the ball's leaving the ground until about 10.3 s; at 10.4 s the
// shoot sound plays again.
constexpr double kWeakKickHopSeconds = 0.3;

}  // namespace

void BallSoundPlayerBehaviour::Init(SoundConfig& config, Contexts& contexts) {
  Inject(config);
  contexts.game.CreateEntity(*this)->AddAnyGroundedRemovedListener(*this);
  contexts.meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
  // A kick that lifts the ball is heard as it leaves the ground; one too weak for that, at once and softer.
  BusSystem::OnBallKicked().Add(*this, [this](bool lifted) {
    if (lifted || !_inGameplay) return;
    PlayClip(shootClip, kWeakKickLoudness);
    _weakKickTime = Time::time();
  });
  // The result that stands now may be the last level's goal, which has had its sound.
  _inGameplay = ResultIs(contexts.meta, GameResult::InProgress);
}

void BallSoundPlayerBehaviour::RestorePosition() {
  Stop();
  _firstCollision = true;
}

void BallSoundPlayerBehaviour::OnCollisionEnter(const Collision& collision) {
  // This test comes first so that a collision outside play, or with another layer, doesn't use up
  // _firstCollision.
  if (!_inGameplay || !(bounceLayers & MaskOf(collision.collider.gameObject().layer()))) return;
  // The first landing after RestorePosition is silent; the exchange reads and clears the flag at
  // once, so the second is heard.
  if (std::exchange(_firstCollision, false)) return;
  Stop();
  Play(false);
}

void BallSoundPlayerBehaviour::OnAnyGroundedRemoved(GameEntity&) {
  // The little hop of a weak kick has had its sound.
  if (Time::time() - _weakKickTime > kWeakKickHopSeconds) PlayClip(shootClip);
}

void BallSoundPlayerBehaviour::OnAnyGameResult(MetaEntity&, GameResult result) {
  // In an interlude a winning result stands for a miss.
  if (IsWin(result) && !ActiveInterlude()) PlayClip(successClip);
  _inGameplay = result == GameResult::InProgress;
}

void EnemySoundPlayerBehaviour::OnEntityCreated(Contexts& contexts, GameEntity& entity) {
  _myEntity = entity;
  _gameListenerEntity = contexts.game.CreateEntity(*this);
  _gameListenerEntity->AddAnyDefeatedByFeverListener(*this);
  _gameListenerEntity->AddAnyInterceptedListener(*this);
  _gameListenerEntity->AddAnyInterceptingListener(*this);
  _metaListenerEntity = contexts.meta.CreateEntity(*this);
  _metaListenerEntity->AddAnyGameStateListener(*this);
  SetInGameplay(StateIs(contexts.meta, GameState::Dribble));
}

void EnemySoundPlayerBehaviour::OnEntityDestroyed(Contexts&, GameEntity&) {
  _myEntity = nullptr;
  // The listener entities are separate from the enemy's own, so they are destroyed here too, or
  // events would go on calling this player.
  if (_gameListenerEntity) _gameListenerEntity->Destroy();
  if (_metaListenerEntity) _metaListenerEntity->Destroy();
}

void EnemySoundPlayerBehaviour::OnMessage(std::string_view message) {
  if (message == "RagdollReady") PlayLater(fall, 0.25f);
  if (message == "StepDown") StepDown();
}

void EnemySoundPlayerBehaviour::OnAnyIntercepting(GameEntity& entity) {
  if (&entity == _myEntity.get()) PlayNow(attack);
}

void EnemySoundPlayerBehaviour::OnAnyIntercepted(GameEntity& entity) {
  if (&entity == _myEntity.get()) PlayNow(shot);
}

void EnemySoundPlayerBehaviour::OnAnyDefeatedByFever(GameEntity& entity) {
  if (&entity != _myEntity.get()) return;
  PlayNow(punched);
  PlayLater(fall, 0.75f);
}

void EnemySoundPlayerBehaviour::SetInGameplay(bool inGameplay) {
  _inGameplay = inGameplay;
  if (!inGameplay) Stop();
}

void EnemySoundPlayerBehaviour::PlayNow(const Clip& clip) {
  if (!_inGameplay) return;
  PlayClip(clip);
  MoveToNextAudio();
}

void EnemySoundPlayerBehaviour::PlayLater(const Clip& clip, float delay) {
  // Gameplay is checked when the sound is asked for, not when the delay ends.
  if (!_inGameplay) return;
  // The clip is loaded into the source itself, so the player moves on afterwards: a further
  // delayed sound using the same source would replace this one while it waits.
  Audio().clip = clip;
  Audio().PlayDelayed(delay);
  MoveToNextAudio();
}

void EnemySoundPlayerBehaviour::StepDown() {
  if (!_inGameplay) return;
  PlayClip(step, Volume(), RandomBetween(stepPitchRange));
  MoveToNextAudio();
}

void FeverSoundPlayerBehaviour::Init(SoundConfig& config, Contexts& contexts, FeverConfig& feverConfig) {
  Inject(config);
  // Only the address is kept, so the config must outlive this player.
  _feverConfig = &feverConfig;
  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(*this);
  listener->AddAnyFeverListener(*this);
  listener->AddAnyFeverRemovedListener(*this);
  listener->AddAnyFeverStageListener(*this);
}

void FeverSoundPlayerBehaviour::RestorePosition() {
  FinishCrossFadeNow();
  Stop();
}

void FeverSoundPlayerBehaviour::OnAnyFever(MetaEntity&) {
  PlayRandomClip(feverStart);
  CrossFade(feverLoop, 3);
}

void FeverSoundPlayerBehaviour::OnAnyFeverRemoved(MetaEntity&) {
  // A fever cut short must fade the loop that is coming in, or that would play for ever.
  FinishCrossFadeNow();
  FadeOut(0.5f);
}

void FeverSoundPlayerBehaviour::OnAnyFeverStage(MetaEntity&, int stage) {
  // With numberOfStages 3, stages 1 and 2 play the clip, while 0 and 3 do not.
  if (stage > 0 && stage < _feverConfig->numberOfStages) PlayClip(smokeStart);
}

}  // namespace toepoke
