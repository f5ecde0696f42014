/*
 * Animates a chest in two phases: an idle wobble of three independent looping tweens, and an
 * opening built as one sequence with a callback at its end. Both move the chest by relative steps,
 * so the idle wobble first restores the pose saved on waking, and the opening pairs each rise with
 * an equal fall.
 */
#include "ui/effects/chest_tweens.h"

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
  KillTweens(chest);
  // The tweens below add to the pose they start from; begun in the middle of a wobble, they would
  // shift the chest a little further at each replay.
  chest.localPosition(_baseLocalPos).localRotation(_baseLocalRot).localScale(_baseLocalScale);
  // With a scaleValue of 0.1, a chest at scale 1 goes to 0.995 in x and 1.1 in y. Scale and height
  // take half of `time` for each leg, the rotation below all of it.
  ScaleTo(chest, Vec3(-scaleValue / 20, scaleValue, 0), time * 0.5f).Relative().Ease(Ease::OutBack).Yoyo();
  // The nearest of the engine's eases to a single flash.
  MoveTo(chest, {0, moveValue, 0}, time * 0.5f).Relative().Ease(Ease::OutSine).Yoyo();
  LocalRotateTo(chest, {10, -40, -10}, time).Relative().Ease(Ease::InOutSine).Yoyo();
}

void SagaMapChestOpenningTween::PlayChestOpenningTween() {
  Transform& chest = transform();
  const float tf = timeFactor;
  const Vec3 up{0, yMovementAmplitude, 0};
  const auto move = [&chest](Vec3 by, float seconds, Ease ease) {
    return MoveTo(chest, by, seconds).Relative().Ease(ease);
  };
  Tween show = Sequence(*this);
  if (!skipAnimation) {
    for (int bounce = 0; bounce < 2; ++bounce) {
      show.Append(ScaleTo(chest, {0.9f, 1.3f, 0.9f}, 3 * tf).Ease(Ease::InQuad));
      show.Join(move(up, 3 * tf, Ease::InSine));
      show.Append(ScaleTo(chest, {1.2f, 0.8f, 1.2f}, 3 * tf).Ease(Ease::OutQuad));
      Tween down = move(-up, 3 * tf, Ease::OutSine);
      // The rays start to spin when the second bounce lands, at two turns in 10 seconds and in
      // opposite directions. These tweens are not part of the sequence, so its completion does not
      // wait for them.
      if (bounce == 1) {
        down.OnComplete([this] {
          if (Rays1) LocalRotateTo(*Rays1, {0, 0, 720}, 10).Relative();
          if (Rays2) LocalRotateTo(*Rays2, {0, 0, -720}, 10).Relative();
        });
      }
      show.Join(down);
    }
  }
  show.Append(ScaleTo(chest, {0.9f, 1.3f, 0.9f}, 2 * tf).Ease(Ease::InOutBack));
  show.Join(move(up, 2 * tf, Ease::InSine));
  show.Join(LocalRotateTo(*hinge, {130, 0, 0}, 1.5f * tf).Ease(Ease::OutBack).Delay(tf).OnPlay([this] {
    if (smokeFX) smokeFX->Play();
    if (coinFX) coinFX->Play();
  }));
  // The growing and shrinking of the rays take fixed seconds, whatever timeFactor is.
  if (RayContainer) show.Join(ScaleTo(*RayContainer, Vec3(1), 0.25f).Ease(Ease::OutBack).Delay(0.1f));
  show.Append(ScaleTo(chest, Vec3(1), tf).Ease(Ease::OutBack));
  show.Join(move(-up, 3 * tf, Ease::OutSine));
  if (RayContainer) show.Join(ScaleTo(*RayContainer, Vec3(0.001f), 2).Ease(Ease::InSine));
  show.OnComplete([this] {
    // Read when the sequence ends, so it may still be set while the chest is opening.
    if (onOpenAnimCompleted) onOpenAnimCompleted();
  });
}

}  // namespace toepoke
