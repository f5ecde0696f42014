/*
 * Moves parts of the menus. Most behaviours here act once, as they wake or start: they read the
 * remote configuration and set their own rectangle, so a value that arrives later changes nothing
 * for them. Two go on working: an indicator that follows the last window to open, and a scrollbar
 * whose size is set again after each scroll.
 */
#include "ui/menu/menu_layout.h"

#include "engine/ui/controls.h"
#include "framework/remote_config/ads.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/menus.h"

namespace toepoke {

void ActivePanelBackgroundIndicator::Start() {
  for (const WindowBackgroundPair& pair : WindowBackgroundPairs) {
    pair.Window->Opened().Add(this, &ActivePanelBackgroundIndicator::WindowOpened);
  }
}

void ActivePanelBackgroundIndicator::WindowOpened(GUI::Window& window) {
  constexpr float kSeconds = 0.1f;
  // Windows are matched by address, and the first match wins, so a window listed twice uses only
  // its first rectangle.
  const auto pair =
      std::find_if(WindowBackgroundPairs.begin(), WindowBackgroundPairs.end(),
                   [&](const WindowBackgroundPair& one) { return one.Window.get() == &window; });
  if (pair == WindowBackgroundPairs.end()) return Log::Error("Window Not Found");

  // All four values travel together, since anchored position and size delta are measured from the
  // anchors: with one left out the indicator would end up beside its goal.
  const ui::RectTransform& goal = *pair->BackgroundRect;
  ui::RectTransform& rect = rectTransform();
  for (const Tween& tween :
       {rect.AnchorMaxTo(goal.anchorMax(), kSeconds), rect.AnchorMinTo(goal.anchorMin(), kSeconds),
        rect.MoveAnchoredTo(goal.anchoredPosition(), kSeconds),
        rect.SizeDeltaTo(goal.sizeDelta(), kSeconds)}) {
    tween.Ease(Ease::InOutBounce);
  }
}

void ChangeRectYOffsetMinForHideAdBannerInMainMenuABTest::Awake() {
  if (!Remote<DisableAdBannerInMainMenuConfig>().isEnabled) return;
  // Only the lower edge moves; x is read back and written unchanged.
  rectTransform().offsetMin({rectTransform().offsetMin().x, yOffsetMin});
}

void ChangeRectYPosForHideAdBannerInMainMenuABTest::Awake() {
  if (Remote<DisableAdBannerInMainMenuConfig>().isEnabled) rectTransform().SetAnchoredY(yPosition);
}

void OverrideTopBarHeight::Awake() {
  const MainMenuV2Config& config = Remote<MainMenuV2Config>();
  // This sets x to 0 as well, whatever the scene gave it.
  if (config.overrideTopBarHeight) rectTransform().anchoredPosition({0, config.topBarHeight});
}

void PlayButtonsPositionSetter::Start() {
  rectTransform().SetAnchoredY(Clamp(Remote<MainMenuV2Config>().playButtonsYPosition, lowest, highest));
}

void ABTestDioramaHandler::Start() {
  if (!FeatureManager::Config().UseDiorama) Destroy(gameObject());
}

void ScrollbarKnob::Awake() {
  ui::Scrollbar& scrollbar = *GetComponent<ui::Scrollbar>();
  scrollbar.value(1);
  scrollbar.size(0);
}

void ScrollbarKnob::OnScrollValueChanged(Vec2) { GetComponent<ui::Scrollbar>()->size(0); }

}  // namespace toepoke
