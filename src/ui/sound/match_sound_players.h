/*
 * Turns events of the match into sounds for the ball, an opponent and the fever. The three
 * components share the SoundPlayer base and are driven from outside, through listener interfaces,
 * collisions and messages. The ball and the fever players get their dependencies from Init, while
 * the opponent's gets its own when its entity is created. Flags and times kept between calls let a
 * handler judge an event by what came before it.
 */
#pragma once

#include "framework/actors/game_object_entity.h"
#include "framework/sound/sound_player.h"
#include "gameplay/restorable.h"

namespace toepoke {

// The header only takes a reference and holds a pointer, so the name alone is enough here; code
// that reads the fields needs the full definition.
struct FeverConfig;

/// The ball's kicks, its bounces and the goal.
class BallSoundPlayerBehaviour : public SoundPlayer,
                                 public IRestorable,
                                 public IAnyGroundedRemovedListener,
                                 public IAnyGameResultListener {
 public:
  LayerMask bounceLayers = 0;
  Clip shootClip;
  Clip successClip;

  void Init(SoundConfig& config, Contexts& contexts);
  // Taking the address with `auto` works only while Init has a single overload.
  static constexpr auto kInjectionMethod = &BallSoundPlayerBehaviour::Init;
  void RestorePosition() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void OnAnyGroundedRemoved(GameEntity& entity) override;
  void OnAnyGameResult(MetaEntity&, GameResult result) override;

  /// Being put down on the pitch is no bounce.
  bool _firstCollision = true;
  bool _inGameplay = false;
  // Far in the past: at time 2 on a clock that counts up from 0, the gap is already 1002.
  double _weakKickTime = -1000;
};

/// One opponent's steps, slides, blocks and falls, heard only during play.
class EnemySoundPlayerBehaviour : public SoundPlayer,
                                  public IGameObjectEntityProcessor,
                                  public IAnyInterceptingListener,
                                  public IAnyInterceptedListener,
                                  public IAnyDefeatedByFeverListener,
                                  public IAnyGameStateListener {
 public:
  Clip attack;
  Clip fall;
  Clip punched;
  Clip shot;
  Clip step;
  // Equal ends leave no spread, so steps vary in pitch only once a range is set.
  Vec2 stepPitchRange{1, 1};

  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
  void OnEntityDestroyed(Contexts&, GameEntity&) override;

 private:
  void OnMessage(std::string_view message) override;
  void OnAnyIntercepting(GameEntity& entity) override;
  void OnAnyIntercepted(GameEntity& entity) override;
  void OnAnyDefeatedByFever(GameEntity& entity) override;
  // Only the new state matters: Dribble switches play on, and a change to any other state switches
  // it off.
  void OnAnyGameState(MetaEntity&, GameState current, GameState) override {
    SetInGameplay(current == GameState::Dribble);
  }
  void SetInGameplay(bool inGameplay);
  void PlayNow(const Clip& clip);
  void PlayLater(const Clip& clip, float delay);
  void StepDown();

  Ref<GameEntity> _myEntity;
  Ref<GameEntity> _gameListenerEntity;
  Ref<MetaEntity> _metaListenerEntity;
  bool _inGameplay = false;
};

class FeverSoundPlayerBehaviour : public SoundPlayer,
                                  public IRestorable,
                                  public IAnyFeverListener,
                                  public IAnyFeverRemovedListener,
                                  public IAnyFeverStageListener {
 public:
  Clips feverStart;
  Clip feverLoop;
  Clip smokeStart;

  void Init(SoundConfig& config, Contexts& contexts, FeverConfig& feverConfig);
  static constexpr auto kInjectionMethod = &FeverSoundPlayerBehaviour::Init;
  void RestorePosition() override;

 private:
  void OnAnyFever(MetaEntity&) override;
  void OnAnyFeverRemoved(MetaEntity&) override;
  void OnAnyFeverStage(MetaEntity&, int stage) override;

  FeverConfig* _feverConfig = nullptr;
};

}  // namespace toepoke
