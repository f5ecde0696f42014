/*
 * Animates a reward chest with tweens on its own transform: one class loops an idle wobble, the
 * other plays the opening. The idle keeps the pose read in Awake and returns to it before each
 * start. The opening is one sequence, in which Append adds a step and Join runs a tween beside it,
 * and its end calls onOpenAnimCompleted.
 */
#include "ui/rewards/reward_chest_tweens.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"

namespace toepoke {

void SagaMapChestTween::Awake() {
  _baseLocalPos = transform().localPosition();
  _baseLocalRot = transform().localRotation();
  _baseLocalScale = transform().localScale();
}

void SagaMapChestTween::OnEnable() {
  Invoke(startDelay, [this] { PlayChestIdleTween(); });
}

void SagaMapChestTween::OnDisable() { KillTweens(transform()); }

void SagaMapChestTween::PlayChestIdleTween() {
  Transform& chest = transform();
  // The three tweens are relative, so the chest must first be freed of old ones and put back in
  // its base pose; otherwise each replay would start from wherever it stood and drift.
  KillTweens(chest);
  chest.localPosition(_baseLocalPos).localRotation(_baseLocalRot).localScale(_baseLocalScale);
  ScaleTo(chest, {-scaleValue / 20, scaleValue, 0}, time * 0.5f).Relative().Ease(Ease::OutBack).Yoyo();
  MoveTo(chest, {0, moveValue, 0}, time * 0.5f).Relative().Ease(Ease::OutFlash).Yoyo();
  LocalRotateTo(chest, {10, -40, -10}, time).Relative().Ease(Ease::InOutSine).Yoyo();
}

Tween SagaMapChestOpenningTween::Up(float seconds, Ease ease) {
  return MoveTo(transform(), {0, yMovementAmplitude, 0}, seconds).Relative().Ease(ease);
}

Tween SagaMapChestOpenningTween::Down(float seconds, Ease ease) {
  return MoveTo(transform(), {0, -yMovementAmplitude, 0}, seconds).Relative().Ease(ease);
}

Tween SagaMapChestOpenningTween::PlayChestOpenningTween() {
  Transform& chest = transform();
  const float tf = timeFactor;
  Tween show = Sequence(chest);
  if (!skipAnimation) {
    for (int bounce = 0; bounce < 2; ++bounce) {
      show.Append(ScaleTo(chest, {0.9f, 1.3f, 0.9f}, 3 * tf).Ease(Ease::InQuad))
          .Join(Up(3 * tf, Ease::InSine));
      Tween down = Down(3 * tf, Ease::OutSine);
      // Only the second bounce starts the rays turning, so with skipAnimation this method never
      // turns them. They turn for 10 seconds whatever timeFactor is, outside the sequence.
      if (bounce == 1) {
        down = down.OnComplete([this] {
          LocalRotateTo(*Rays1, {0, 0, 720}, 10).Relative();
          LocalRotateTo(*Rays2, {0, 0, -720}, 10).Relative();
        });
      }
      show.Append(ScaleTo(chest, {1.2f, 0.8f, 1.2f}, 3 * tf).Ease(Ease::OutQuad)).Join(down);
    }
  }
  show.Append(ScaleTo(chest, {0.9f, 1.3f, 0.9f}, 2 * tf).Ease(Ease::InOutBack))
      .Join(Up(2 * tf, Ease::InSine));
  show.Join(LocalRotateTo(*hinge, {130, 0, 0}, 1.5f * tf).Ease(Ease::OutBack).Delay(tf).OnPlay([this] {
    if (smokeFX) smokeFX->Play();
    if (coinFX) coinFX->Play();
  }));
  show.Join(ScaleTo(*RayContainer, 1, 0.25f).Ease(Ease::OutBack).Delay(0.1f));
  show.Append(ScaleTo(chest, 1, tf).Ease(Ease::OutBack))
      .Join(Down(3 * tf, Ease::OutSine))
      .Join(ScaleTo(*RayContainer, 0.001f, 2).Ease(Ease::InSine));
  return show.OnComplete([this] {
    // Calling an empty std::function throws, so the callback is tested first.
    if (onOpenAnimCompleted) onOpenAnimCompleted();
  });
}

}  // namespace toepoke
