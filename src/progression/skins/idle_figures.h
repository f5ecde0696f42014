#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

// Ball skins with a figure inside, that comes out while the ball lies still.
namespace toepoke {

/// Brings its figure out once the ball has not turned for `max_afk_time`, and puts it back in when it turns.
class IdleFigureBall : public Behaviour {
 public:
  /// Seconds without a turn before the figure comes out.
  float max_afk_time = 0.5f;

  bool IsOut() const { return isPopping && canPutBack; }

 protected:
  /// Starts the tweens that bring the figure out; returns the figure's own, which ends with it fully out.
  virtual Tween PopOut() = 0;
  /// Starts the two tweens that put it back.
  virtual void PutIn() = 0;

  /// The two that run now, or ran last.
  Tween _tweens[2];

 private:
  void Update() override;
  void Pop();
  void PutBack();

  float timer = 0;
  Vec3 lastRotation{0};
  bool isPopping = false;
  /// Only once the figure is all the way out.
  bool canPutBack = false;
};

/// A worm peeps out of its hole, which the apple turns to the top first.
class AppleBall : public IdleFigureBall {
 public:
  /// What turns back when the worm goes in.
  Ref<Transform> hatch;
  /// At scale 0 while in.
  Ref<Transform> worm;

 private:
  Tween PopOut() override;
  void PutIn() override;
};

/// The ball rights itself, the lid at its top opens, and the hamster stands up through it.
class HamsterBall : public IdleFigureBall {
 public:
  /// Hinged so that a turn about its x-axis opens it.
  Ref<Transform> hatch;
  /// At height 0 while in.
  Ref<Transform> hamster;

 private:
  Tween PopOut() override;
  void PutIn() override;
};

}  // namespace toepoke
