#include "gameplay/modes/interlude_views.h"

#include "engine/platform/prefs.h"
#include "engine/ui/controls.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "framework/windows/window.h"
#include "gameplay/flow/game_state_service.h"

namespace toepoke {

Routine InterludeView::AwaitManager() {
  co_await Until([this] { return static_cast<bool>(manager()); });
  Register(*manager());
}

void InterludeStreakUI::OnEnable() {
  BusSystem::OnNewLevelStart().AddWhileEnabled(this, &InterludeStreakUI::HandleLevelStart);
}

void InterludeStreakUI::HandleLevelStart() { container->SetActive(manager()->isLevelActive()); }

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
  const InterludeManager& mode = *manager();
  const bool needsHint = mode.isSwitchedOn() && mode.isLevelActive() && mode.GetTutorial() != 1;
  ShowHint(needsHint);
  EnableStreakUI(mode.isSwitchedOn() && !needsHint);
}

void InterludeTutorial::ShowHint(bool isShown) {
  container->SetActive(isShown);
  tutorialText->SetActive(isShown);
}

void InterludeRewardText::SetRewardText(int value) {
  if (!std::exchange(isTextSet, true)) coinText->text(fmt::format("Reward {} {}", value, iconToAppend));
}

void InterludeLabel::Write(int number) const {
  GetComponent<ui::Text>()->text(fmt::format("{} {}", highScoreTxt, number));
}

void InterludeLabel::Awake() {
  const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>();
  window->Opened().Add(this, [this] { Refresh(*manager()); });
  // One that was hidden until now has missed the opening.
  if (window->IsActive()) Refresh(*manager());
}

void InterludeHighScoreLabel::Refresh(InterludeManager& manager) {
  if (!Prefs::HasKey(manager.keys.highScore)) {
    GetComponent<ui::Text>()->text("");
  } else if (_storageService->GetInt(SaveKeys::stage) != 0) {
    Write(manager.GetHighScore());
  }
}

void InterludeSkipView::Awake() { GetComponent<ui::Button>()->onClick.Add(this, &InterludeSkipView::Skip); }

void InterludeTryAgainView::Init(Contexts& contexts, MarletAdService& marletAdService,
                                 GameStateService& gameStateService) {
  WatchRVButton::Init(contexts, marletAdService);
  _gameStateService = &gameStateService;
}

void InterludeTryAgainView::DoAction() {
  ActiveInterlude()->isRewardAdShown = true;
  _gameStateService->SetGameResult(ActivePenalty() ? GameResult::PenaltyScore : GameResult::FreekickScore);
  _contexts->input.isStartGameRequest(true);
}

void PenaltyStreakUI::Register(InterludeManager&) { GameManager::Instance().penaltyStreakUI = this; }
void PenaltySkipView::Skip() { BusSystem::CallPenaltyMissed(); }

void FreekickStreakUI::Register(InterludeManager&) { GameManager::Instance().freekickStreakUI = this; }
void FreekickSkipView::Skip() { BusSystem::CallFreekickyMissed(); }

}  // namespace toepoke
