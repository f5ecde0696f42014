#pragma once

#include "engine/core/curve.h"
#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "gameplay/landmark_entity.h"

namespace toepoke {

struct Material;

struct GoalAnimationConfig {
  Gradient colors;
  Curve durationCurve;
  float duration = 1;
  int maxLoops = 1;
  FIELDS(colors, durationCurve, "The speed of a flash by the share of the flashes done", duration, maxLoops);
};

struct GFXConfig {
  GoalAnimationConfig Gate;
  GoalAnimationConfig Net;
  bool animateVolume = false;
  FIELDS(Gate, Net, animateVolume, "Fades the glow in the goal mouth away after a goal");
};

/// Makes the entity through which the systems find the goal.
class AddGoalEntity : public LandmarkEntity {
 public:
  void Awake() override { Claim(_game->goalEntity()).isGoal(true); }
};

enum class GoalAnimationElement { Gate, Net };

/// Runs the mesh on its object through a gradient when a goal is scored.
class GoalAnimation : public Behaviour, public IAnyGameResultListener {
 public:
  explicit GoalAnimation(GoalAnimationElement element = GoalAnimationElement::Gate) : elementType(element) {}

  GoalAnimationElement elementType;
  /// These four come from the `GFXConfig`.
  Gradient animationGradient;
  Curve durationCurve;
  float duration = 1;
  int maxLoops = 1;

  void Init(Contexts& contexts, GFXConfig& config);
  static constexpr auto kInjectionMethod = &GoalAnimation::Init;
  void PropagateConfig();

  void OnAnyGameResult(MetaEntity&, GameResult result) override;

 private:
  const GFXConfig* _config = nullptr;
  std::shared_ptr<Material> _material;
  Tween _tweener;
};

/// Fades the mesh on its object away when a goal is scored.
class FadeGoalVolumeAnimation : public Behaviour, public IAnyGameResultListener {
 public:
  float duration = 0.5f;

  void Inject(Contexts& contexts, GFXConfig& config);
  void Start() override;
  void OnAnyGameResult(MetaEntity&, GameResult result) override;

 private:
  Contexts* _contexts = nullptr;
  const GFXConfig* _config = nullptr;
  std::shared_ptr<Material> _material;
};

/// Gives its object the remote goal size while `BiggerGoal` is on.
class GoalSizeAbTest : public Behaviour {
 public:
  void Awake() override;
};

/// A board that fades on a plain goal and is back when play resumes.
class ChestBoardBehaviour : public Behaviour {
 public:
  void Awake() override;

 private:
  void SetAlpha(float alpha);

  std::shared_ptr<Material> _material;
  float _baseAlpha = 1;
  float _currentAlpha = 1;
  Tween _fadeTween;
};

/// Shows its object for a while at the spot where the ball scored.
class ScoreParticleView : public Behaviour, public IAnyGameResultListener {
 public:
  float duration = 2;

  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void Start() override;
  void OnAnyGameResult(MetaEntity&, GameResult result) override;
  void Hide() { gameObject().SetActive(false); }

 private:
  Contexts* _contexts = nullptr;
};

/// These only mark objects, for tools that look for them.
class GoalTrigger : public Component {
 public:
  bool isPerfect = false;
};
class GoalWallView : public Component {};
class MissTrigger : public Component {};
class ShootAreaTrigger : public Component {};
class OutTriggerBehaviour : public Component {};

}  // namespace toepoke
