/*
 * Switches between a usable button and an overlay over it: the kit's load event flips the two
 * while the game runs, and enabling reads the kit's state afresh.
 */
#include "services/ads/wait_for_rewarded_widget.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {

void WaitForRewardedWidget::Awake() {
  _btn = GetComponentInParent<ui::Button>();
  _canvas = GetComponent<ui::CanvasGroup>();
  MarletPennon::SubscribeOnRewardedVideoLoaded(this, [this](bool isLoaded) { SetWaiting(!isLoaded); });
}

void WaitForRewardedWidget::OnEnable() { SetWaiting(!MarletPennon::IsRewardedVideoAvailable()); }

void WaitForRewardedWidget::SetWaiting(bool isWaiting) {
  if (_btn) _btn->interactable = !isWaiting;
  if (!_canvas) return;
  // Hidden, the overlay must not catch the taps meant for the button.
  _canvas->interactable = _canvas->blocksRaycasts = isWaiting;
  _canvas->alpha = isWaiting ? 1 : 0;
}

}  // namespace toepoke
