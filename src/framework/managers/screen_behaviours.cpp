/*
 * Moves, scales and stacks screen elements in answer to bus events and scene callbacks. The
 * currency bar records its parent and sibling index in Start, travels to the zone-reward window
 * when a zone is completed, and uses the record to return once the reward is collected. The menu
 * buttons are laid out separately, by a routine that runs once.
 */
#include "framework/managers/screen_behaviours.h"

#include "engine/platform/prefs.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/managers/window_manager.h"
#include "framework/remote_config/features.h"
#include "services/kit/privacy/privacy_utils.h"

namespace toepoke {
namespace {

// The object's own flag comes first. A room button must also have an active first child; one
// without children is judged by its own flag alone.
bool IsShown(const Transform& button) {
  if (!button.gameObject().activeSelf()) return false;
  const bool hidesByChild = button.gameObject().GetComponent<IRoomButton>() && button.childCount() > 0;
  return !hidesByChild || button.GetChild(0).gameObject().activeSelf();
}

}  // namespace

void TopBar::ShowCoinsLabel() {
  if (!FeatureManager::Config().ZoneReward) return;
  for (const Ref<GameObject>& label : coinsLabel) {
    if (label) label->SetActive(true);
  }
}

void TopBar::ReorderHierarchy() {
  const Ref<Kestwin::Window> zoneRewardView = GameManager::Instance().zoneRewardWindow;
  if (!FeatureManager::Config().ZoneReward || !zoneRewardView) return;
  transform().SetParent(zoneRewardView->transform());
  // Last among its siblings, the bar is drawn over the window's other content.
  transform().SetAsLastSibling();
}

void TopBar::Hide() {
  if (!FeatureManager::Config().ZoneReward) return;
  // The parent comes first, because the index counts among the children of the current parent.
  transform().SetParent(firstParent);
  transform().SetSiblingIndex(childIndex);
}

// Scaling to 0 instead of deactivating keeps the bar enabled, and with it the subscription that
// brings it back when `start` is false.
void TopBar::HandlePenalty(bool start) {
  if (FeatureManager::Config().Penalty) transform().localScale(start ? 0 : 1);
}

void TopBar::HandleFreekick(bool start) {
  if (FeatureManager::Config().Freekick) transform().localScale(start ? 0 : 1);
}

void TopBar::OnEnable() {
  BusSystem::OnZoneCompleted().AddWhileEnabled(this, &TopBar::ReorderHierarchy);
  BusSystem::OnZoneRewardCollected().AddWhileEnabled(this, &TopBar::Hide);
  BusSystem::OnPenaltyArrange().AddWhileEnabled(this, &TopBar::HandlePenalty);
  BusSystem::OnFreekickArrange().AddWhileEnabled(this, &TopBar::HandleFreekick);
  ShowCoinsLabel();
}

void TopBar::Start() {
  firstParent = transform().parent();
  childIndex = transform().GetSiblingIndex();
}

Routine MainMenuButtonPositioner::PlaceButtons() {
  co_await NextFrame();
  int placed = 0;
  for (Transform* button : transform().children()) {
    if (!IsShown(*button)) continue;
    // The count grows for shown buttons only, so hidden ones leave no gap: from height 300 with a
    // gap of 100, three buttons with the middle one hidden stand at 300 and 200.
    button->SetLocalY(startHeight - gapBetweenButtons * placed++);
  }
}

void RetryButton::OnLevelRetry() { BusSystem::CallOnLevelRetry(); }

void PlayerCountryGetter::Awake() { Prefs::SetString("Player Country", PrivacyUtils::GetLocale()); }

}  // namespace toepoke
