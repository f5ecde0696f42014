/*
 * Times how long a ball has lain still, brings its figure out with tweens, and sends it back once
 * the ball turns. The base class keeps the timer and the state; each skin supplies the two
 * movements.
 */
#include "progression/skins/idle_figures.h"

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"

namespace toepoke {

void IdleFigureBall::Update() {
  const Vec3 rotation = transform().eulerAngles();
  // Measured from the last turn noticed, not from the last frame, so a slow drift adds up until it
  // counts.
  if (SqrLength(rotation - lastRotation) < 1e-10f) {
    timer += Time::deltaTime();
  } else {
    timer = 0;
    lastRotation = rotation;
    PutBack();
  }
  if (timer >= max_afk_time) Pop();
}

void IdleFigureBall::Pop() {
  if (isPopping) return;
  isPopping = true;
  // Popping out may itself turn the ball, which Update takes for movement; this keeps PutBack
  // waiting meanwhile.
  canPutBack = false;
  for (const Tween& tween : _tweens) tween.Kill();
  PopOut().OnComplete([this] { canPutBack = true; });
}

void IdleFigureBall::PutBack() {
  if (!isPopping || !canPutBack) return;
  isPopping = false;
  for (const Tween& tween : _tweens) {
    if (tween.IsPlaying()) return;
  }
  PutIn();
}

Tween AppleBall::PopOut() {
  const Vec3 angles = transform().localEulerAngles();
  _tweens[0] = RotateTo(transform(), {270, angles.y, angles.z}, 0.15f);
  _tweens[1] = ScaleTo(*worm, 1, 0.35f);
  // The longer tween, 0.35 s against 0.15 s, so its end means both are done.
  return _tweens[1];
}

void AppleBall::PutIn() {
  const Vec3 angles = transform().localEulerAngles();
  _tweens[0] = RotateTo(*hatch, {0, angles.y, angles.z}, 0.25f);
  _tweens[1] = ScaleTo(*worm, 0, 0.25f);
}

Tween HamsterBall::PopOut() {
  RotateTo(transform(), Vec3(0), 0.25f);
  const Vec3 lid = hatch->localEulerAngles();
  _tweens[0] = LocalRotateTo(*hatch, {75, lid.y, lid.z}, 0.5f);
  _tweens[1] = LocalMoveYTo(*hamster, 0.4f, 0.5f);
  return _tweens[1];
}

void HamsterBall::PutIn() {
  const Vec3 lid = hatch->localEulerAngles();
  _tweens[0] = LocalRotateTo(*hatch, {0, lid.y, lid.z}, 0.25f);
  _tweens[1] = LocalMoveYTo(*hamster, 0, 0.25f);
}

}  // namespace toepoke
