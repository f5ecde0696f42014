/*
 * Endless or one-off motions of a transform. The tweened ones aim at absolute values and return to
 * a stored scale or position when stopped, while Rotate adds a small turn in each Update.
 */
#include "ui/effects/looping_motion.h"

#include "engine/tween/transform_tweens.h"

namespace toepoke {

void UIScalingAnimation::Play() { ScaleTo(transform(), scaleFactor, duration).Ease(ease).Yoyo(); }

void UIScalingAnimation::Stop() {
  KillTweens(transform());
  transform().localScale(originalScale);
}

void UIFloatingAnimation::OnEnable() {
  DelayedCall(transform(), initialDelay, [this] { Play(); }).RealTime().EndsWith(this);
}

void UIFloatingAnimation::Play() {
  const Tween drift = axis == FloatAxis::Y ? LocalMoveYTo(transform(), startPosition.y + offset, duration)
                                           : LocalMoveXTo(transform(), startPosition.x + offset, duration);
  drift.Ease(ease).Yoyo();
}

void UIFloatingAnimation::Stop() {
  KillTweens(transform());
  transform().localPosition(startPosition);
}

void ScaleUIEffect::Start() {
  const Tween grow = ScaleTo(transform(), m_ScaleFactor, m_Duration).Ease(Ease::OutQuad);
  m_ScaleSequence = Sequence(*this).Insert(m_Delay, grow);
  if (m_IsLooping) m_ScaleSequence.Yoyo();
}

void Rotate::Awake() {
  // An amount of {0, 90, 0} gives 90 degrees a second about y.
  _speed = Length(amount);
  _axis = Normalized(amount);
}

void Rotate::Update() {
  Transform& pose = transform();
  const float seconds = Time::deltaTime() * speedFactor;
  if (eulerAngles) {
    pose.localEulerAngles(pose.localEulerAngles() + amount * seconds);
  } else if (_axis != Vec3(0)) {
    // The turn is multiplied on the right, which takes its axis in the object's own space, so a
    // world axis is converted first. Normalizing keeps rounding errors from building up over many
    // frames.
    const Vec3 axis = isLocal ? _axis : pose.InverseTransformDirection(_axis);
    pose.localRotation(glm::normalize(pose.localRotation() * AngleAxis(_speed * seconds, axis)));
  }
}

}  // namespace toepoke
