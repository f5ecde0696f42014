/*
 * Runs one reusable tween forwards to cover the screen and backwards to uncover it. A level load
 * starts a routine that covers, waits for the task and then asks to uncover. If that comes too
 * early, the request is remembered and Update repeats it until the minimum time has passed.
 */
#include "ui/windows/transition_effect_view.h"

#include "engine/tween/transform_tweens.h"
#include "framework/windows/window.h"

namespace toepoke {

void TransitionEffectView::Init(Contexts& contexts) {
  contexts.meta.CreateEntity(*this)->AddAnyLevelLoadingListener(*this);
  FadeOut();
}

void TransitionEffectView::Awake() {
  _material = image->material = MakeMaterial(image->material ? *image->material : Material{});
  const auto wipe = [this](float shown) { _material->SetFloat(ui::kTransitionProperty, shown); };
  const auto cover = [this] { CanvasGroupExtensions::SetActive(*globalCanvas, true); };
  const auto uncover = [this] { CanvasGroupExtensions::SetActive(*globalCanvas, false); };
  wipe(0);
  uncover();

  Transform& shape = globalRectTransform->transform();
  _sequence = Sequence(*this);
  // With the default times the shape is done at 0.4 and the picture wipes from 0.2 to 0.45, which
  // is the length of the whole sequence.
  _sequence.Insert(0, ScaleTo(shape, 1, fadeInShapeAnimDuration).From(fadeInFromScale).Ease(fadeInScaleEase))
      .Insert(0, LocalRotateTo(shape, Vec3(0), fadeInShapeAnimDuration)
                     .From(Vec3(0, 0, fadeInFromRotation))
                     .Ease(fadeInRotationEase))
      .Insert(0, globalCanvas->FadeTo(1, fadeInAlphaDuration).From(0).Ease(fadeInArtEase))
      .Insert(fadeInArtOffset, TweenValue(*this, 0.f, 1.f, fadeInArtDuration, wipe));
  _sequence.OnPlay(cover).OnComplete(cover).OnRewind(uncover).RealTime().Reusable();
  if (disableResetOnStart) _sequence.Complete();
}

void TransitionEffectView::FadeIn() {
  _showTimer = 0;
  // Drops a close left over from an earlier load, which would uncover this one.
  _closeScheduled = false;
  _isPlaying = true;
  _sequence.PlayForward();
}

void TransitionEffectView::FadeOut() {
  // At 0.1 seconds of the default 0.25 the close is only noted, and the tween is not touched yet.
  _closeScheduled = _showTimer < minimumShowTime;
  if (_closeScheduled) return;
  _isPlaying = false;
  if (_sequence) _sequence.PlayBackwards();
}

void TransitionEffectView::Update() {
  if (!_isPlaying) return;
  _showTimer += Time::deltaTime();
  if (_closeScheduled) FadeOut();
}

void TransitionEffectView::OnAnyLevelLoading(MetaEntity&, const Task<>& task) {
  // The routine of an earlier load must not uncover the screen while this one is still running.
  _covering.Cancel();
  _covering = StartRoutine(CoverDuring(task));
}

Routine TransitionEffectView::CoverDuring(Task<> load) {
  FadeIn();
  // A load that failed is done too, and must not leave the player in the dark.
  co_await PromiseYieldInstruction(load);
  FadeOut();
}

}  // namespace toepoke
