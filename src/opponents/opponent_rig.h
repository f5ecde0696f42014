#pragma once

#include "engine/scene/behaviour.h"
#include "framework/actors/game_object_entity.h"
#include "gameplay/restorable.h"

namespace toepoke {

class Animator;

/// Animates a tree-driven opponent by how his object moves, and passes the end of a slide on to his trees.
class DefenderAnimationController : public Behaviour, public IRestorable {
 public:
  /// The speed that the animator takes for a sprint.
  float maxSpeed = 1;
  /// How quickly the animation follows a change of pace, per second.
  float speedDamp = 10;

  void RagdollReady();
  void RestorePosition() override;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnMessage(std::string_view message) override;

  Ref<Animator> _animator;
  Vec3 _previousPosition{0};
  Vec3 _smoothedVelocity{0};
};

/// Puts its object and his limbs on the opponents' layer at the start of every attempt.
class AICollisionController : public Component, public IRestorable {
 public:
  void RestorePosition() override;

 private:
  void Awake() override { RestorePosition(); }
};

/// Goes on each body of an opponent: once he has touched the ball, all of him lets it pass for a moment. The
/// start and the end of every limb's contact would each kick it otherwise, and send it off the pitch.
class KickOnce : public Behaviour {
  void OnCollisionEnter(const Collision& collision) override;
};

/// Marks an opponent's reach for a level designer. It does nothing in the game.
class AggroGizmo : public Component {
 public:
  Color color{1, 0, 0, 1};
};

class AddBonesComponent : public Component, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
};

class AddChildCollidersComponent : public Component, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
};

class AddGoalieComponent : public Component, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts&, GameEntity& entity) override { entity.isGoalie(true); }
};

}  // namespace toepoke
