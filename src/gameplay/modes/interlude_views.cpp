/*
 * Connects the screens to a penalty or free-kick manager. Each of these views waits in a routine
 * until its manager exists, then registers itself there, so the manager can call the tutorial and
 * reward text directly. In the other direction the views follow level events on the bus, or the
 * opening of their window, and read the manager's state at that moment.
 */
#include "gameplay/modes/interlude_views.h"

#include "engine/platform/prefs.h"
#include "engine/ui/controls.h"
#include "framework/bus/bus_system.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "framework/windows/window.h"

namespace toepoke {

Routine InterludeView::AwaitManager() {
  // Polls, because the manager only becomes visible in its own Start, which may run after this
  // one.
  co_await Until([this] { return static_cast<bool>(manager()); });
  Register(*manager());
}

void InterludeStreakUI::OnEnable() {
  BusSystem::OnNewLevelStart().AddWhileEnabled(this, &InterludeStreakUI::HandleLevelStart);
}

void InterludeStreakUI::HandleLevelStart() { container->SetActive(manager()->isLevelActive); }

void InterludeTutorial::DisableTutorial() {
  ShowHint(false);
  EnableStreakUI(true);
}

void InterludeTutorial::EnableStreakUI(bool isEnable) {
  if (const auto streakUI = manager()->streakUI()) streakUI->container->SetActive(isEnable);
}

void InterludeTutorial::OnEnable() {
  BusSystem::OnNewLevelLoad().AddWhileEnabled(this, &InterludeTutorial::HandleLevelLoad);
}

void InterludeTutorial::HandleLevelLoad() {
  const bool isSwitchedOn = manager()->isSwitchedOn();
  // A flag that was never stored reads 0, so a new player gets the hint.
  const bool needsHint = isSwitchedOn && manager()->isLevelActive && manager()->GetTutorial() != 1;
  ShowHint(needsHint);
  EnableStreakUI(isSwitchedOn && !needsHint);
}

void InterludeTutorial::ShowHint(bool isShown) {
  container->SetActive(isShown);
  tutorialText->SetActive(isShown);
}

void InterludeRewardText::SetRewardText(int value) {
  // The first value after a level begins wins; later calls change nothing until BeginLevel lowers
  // the flag.
  if (!std::exchange(isTextSet, true)) coinText->text(fmt::format("Reward {} {}", value, iconToAppend));
}

void InterludeLabel::Write(int number) const { text->text(fmt::format("{} {}", highScoreTxt, number)); }

void InterludeLabel::Awake() {
  text = GetComponent<ui::Text>();
  const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>();
  window->Opened().Add(this, [this] { Refresh(*manager()); });
  // One that was hidden until now has missed the opening.
  if (window->IsActive()) Refresh(*manager());
}

void InterludeHighScoreLabel::Refresh(InterludeManager& manager) {
  if (!Prefs::HasKey(manager.mode.highScoreKey)) {
    text->text("");
  } else if (_storageService->GetInt(SaveKeys::stage) != 0) {
    Write(manager.GetHighScore());
  }
}

void InterludeSkipView::Awake() {
  // Raises the same event as a missed shot, so the manager's miss handler does the paying out.
  button->onClick.Add(this, [this] { manager()->mode.CallMissed(); });
}

}  // namespace toepoke
