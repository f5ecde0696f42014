#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/actors/game_object_entity.h"
#include "gameplay/physics/contact_reporters.h"
#include "gameplay/restorable.h"

namespace toepoke {

class AudioSource;

namespace GUI {
class Window;
}

/// The star over a defender's head. It shows if he is the starred one, and is collected at his first fall.
class DefenederLevelStarView : public Behaviour,
                               public IGameObjectEntityProcessor,
                               public IStarredListener,
                               public IDeadListener,
                               public IRestorable {
 public:
  void Inject(Contexts& contexts);
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
  void OnEntityDestroyed(Contexts& contexts, GameEntity& entity) override;
  void OnStarred(GameEntity& entity) override;
  void OnDead(GameEntity& entity) override;
  void RestorePosition() override;

 private:
  void OnEnable() override { _sequence.Rewind(); }

  Contexts* _contexts = nullptr;
  Tween _sequence;
  Ref<GameEntity> _gameEntity;
  Ref<AudioSource> _audioSource;
};

/// A star that stands in the level, and leaps away when the ball touches it.
class LevelStarTriggerBehaviour : public TriggerDetectorBehaviour {
 public:
  LevelStarTriggerBehaviour() : TriggerDetectorBehaviour(TriggerType::LevelStar) {}

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnEnable() override { _sequence.Rewind(); }

  Tween _sequence;
};

/// Tells the player that the current level has a star to win.
class LevelStarsEnabled : public Behaviour, public IAnyCurrentLevelListener, public IRestorable {
 public:
  Ref<GameObject> leftStar;
  Ref<GameObject> rightStar;

  void Inject(Contexts& contexts);
  void OnAnyCurrentLevel(MetaEntity&, int, const std::string&) override { Refresh(); }
  void RestorePosition() override { Refresh(); }

 private:
  void Refresh();

  Contexts* _contexts = nullptr;
};

/// When enabled in an open window, pops in one star for the zone and one for each that was collected.
class GameOverLevelStarsAnimator : public Behaviour {
 public:
  std::vector<Ref<Transform>> stars;
  Ref<GameObject> starSlotsContainer;
  float sequenceDelay = 0.3f;

  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  void Awake() override;
  void OnEnable() override;

  Contexts* _contexts = nullptr;
  Ref<GUI::Window> _gameOverWindow;
  Ref<AudioSource> _audioSource;
  std::vector<Tween> _cachedStarTweens;
};

/// Darkens the image of its object, so that the stars stand out.
class ChangeImageAlphaOnLevelStarsABTest : public Behaviour {
 public:
  /// From 0 to 255.
  float alpha = 255;

 private:
  void Awake() override;
};

/// Moves its rectangle out of the stars' way.
class ChangeYPosOnLevelStarsABTest : public Behaviour {
 public:
  float yPos = 0;

 private:
  void Awake() override;
};

}  // namespace toepoke
