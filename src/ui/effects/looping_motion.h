#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace toepoke {

/// Pulses between its scale and `scaleFactor` while enabled.
class UIScalingAnimation : public Behaviour {
 public:
  /// The scale reached, not a multiple of the original.
  Vec3 scaleFactor{1.2f};
  float duration = 1;
  Ease ease = Ease::InOutSine;
  Vec3 originalScale{1};

  UIScalingAnimation() = default;
  UIScalingAnimation(float factor, float seconds) : scaleFactor(factor), duration(seconds) {}

  void Play();
  void Stop();
  void SetScalingFactor(float factor) { scaleFactor = Vec3(factor); }
  void SetDuration(float seconds) { duration = seconds; }
  void SetOriginalScale(Vec3 scale) { originalScale = scale; }

 private:
  void Awake() override { originalScale = transform().localScale(); }
  void OnEnable() override { Play(); }
  void OnDisable() override { Stop(); }
};

enum class FloatAxis { X, Y };

/// Drifts to and fro along one axis while enabled. Keep it centred in its parent: it does not follow anchors.
class UIFloatingAnimation : public Behaviour {
 public:
  Vec3 startPosition{0};
  FloatAxis axis = FloatAxis::X;
  float duration = 1;
  float offset = 10;
  Ease ease = Ease::InOutSine;
  float initialDelay = 0;

  UIFloatingAnimation() = default;
  UIFloatingAnimation(FloatAxis axis, float offset, float seconds)
      : axis(axis), duration(seconds), offset(offset) {}

  void Play();
  void Stop();

 private:
  void Awake() override { startPosition = transform().localPosition(); }
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

/// Swells and shrinks with game time.
class UIScaleWave : public Behaviour {
 public:
  explicit UIScaleWave(float speed = 1, float amount = 0.3f) : _speed(speed), _amount(amount) {}

 private:
  void Update() override { transform().localScale(1 + _amount * std::sin(Time::time() * _speed)); }

  float _speed;
  float _amount;
};

/// Scales to `m_ScaleFactor` from its start on, once or back and forth.
class ScaleUIEffect : public Behaviour {
 public:
  float m_Duration = 1;
  float m_ScaleFactor = 1;
  float m_Delay = 0;
  bool m_IsLooping = false;

 private:
  void Start() override;

  Tween m_ScaleSequence;
};

/// Spins for ever.
class Rotate : public Behaviour {
 public:
  /// The axis, as long as the speed in degrees a second. In axis mode it is read once, on waking.
  Vec3 amount{0};
  bool isLocal = false;
  /// Adds `amount` to the Euler angles in place of turning about it.
  bool eulerAngles = false;
  float speedFactor = 1;

 private:
  void Awake() override;
  void Update() override;

  float _speed = 0;
  Vec3 _axis{0};
};

namespace Tormil {

/// Spins about its own axes.
class Rotate : public Behaviour {
 public:
  Vec3 eulerAngles{0};
  float speed = 1;

 private:
  void Update() override { transform().Rotate(eulerAngles * speed * Time::deltaTime()); }
};

}  // namespace Tormil
}  // namespace toepoke
