/*
 * Fades a canvas group and switches its touch blocking, then raises `Shown` or `Hidden` ahead of
 * the caller's callback. Blocking changes before the fade in `Show` and `HideWithAnimation`, but
 * after it in `Hide`.
 */
#include "ui/kits/universal_background.h"

#include "competition/leagues/parallax_card.h"
#include "engine/ui/canvas.h"

namespace toepoke {

void UniversalBackground::Blocking(bool blocking) {
  canvasGroup->interactable = blocking;
  canvasGroup->blocksRaycasts = blocking;
}

void UniversalBackground::ShowImmediately() {
  canvasGroup->alpha = 1;
  Blocking(true);
  Shown.Invoke();
}

void UniversalBackground::HideImmediately() {
  canvasGroup->alpha = 0;
  Blocking(false);
  Hidden.Invoke();
}

void UniversalBackground::Show(Callback onComplete) {
  Blocking(true);
  if (showSequence) showSequence->StartSequence();
  canvasGroup->FadeTo(1, showDuration).OnComplete([this, onComplete] {
    // Set again, as a fade towards 0 running beside this one may have moved it.
    canvasGroup->alpha = 1;
    Shown.Invoke();
    // An empty `std::function` throws when called, hence the test.
    if (onComplete) onComplete();
  });
}

void UniversalBackground::Hide(Callback onComplete) {
  canvasGroup->FadeTo(0, hideDuration).OnComplete([this, onComplete] {
    Blocking(false);
    Hidden.Invoke();
    if (onComplete) onComplete();
  });
}

void UniversalBackground::HideWithAnimation(Callback onComplete) {
  if (showSequence) showSequence->PlayBackSequence();
  Blocking(false);
  canvasGroup->FadeTo(0, 3).OnComplete([this, onComplete] {
    Hidden.Invoke();
    if (onComplete) onComplete();
  });
}

}  // namespace toepoke
