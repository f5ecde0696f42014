/*
 * Runs the menu's tournament button, the countdown on it and the button that asks for the next
 * round. The countdown takes the remaining time from DailyTournamentService when it starts, then
 * ticks its own counters once a second. Its totalSeconds decides, through IsCountDownFinished,
 * whether a press starts the tournament or leads to a ticket from the manager. Inject has to come
 * first, because the handlers use the injected pointers without checking them.
 */
#include "competition/tournament/tournament_button.h"

#include <cmath>

#include "competition/tournament/bracket_views.h"
#include "competition/tournament/daily_tournament.h"
#include "competition/tournament/daily_tournament_service.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/features.h"
#include "model/contexts.h"
#include "services/ads/cross_promo.h"

namespace toepoke {
namespace {

// Pads for a clock face: 7 becomes "07" and 12 stays "12".
std::string TwoDigits(int value) { return value <= 9 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

void DailyTournamentButton::Inject(Contexts& contexts, DailyTournamentService& tournament) {
  // The exchange stores the contexts and returns the former pointer, so a second injection stops
  // here and neither the listener nor the click handler is added twice.
  if (std::exchange(_contexts, &contexts)) return;
  _tournament = &tournament;
  _transform = transform();
  _contexts = &contexts;
  contexts.meta.CreateEntity(this)->AddAnyGameResultListener(this);
  _button = GetComponent<ui::Button>();
  if (_button) _button->onClick.Add(this, &DailyTournamentButton::OnPlayClicked);
}

void DailyTournamentButton::OnEnable() {
  BusSystem::OnTournamentStart().AddWhileEnabled(this, &DailyTournamentButton::HandleTournamentStart);
}

DailyTournamentManager& DailyTournamentButton::Manager() {
  // Looked up on first need and kept, so a reference set in the scene takes precedence over the
  // search.
  if (!dailyTournamentManager) dailyTournamentManager = FindObjectOfType<DailyTournamentManager>();
  if (!dailyTournamentManager) throw std::logic_error("There is no daily tournament in the scene");
  return *dailyTournamentManager;
}

void DailyTournamentButton::OnPlayClicked() {
  PromoHelper::Hide();
  DailyTournamentManager& manager = Manager();
  // With no countdown assigned the press takes the ticket path below, as it does during the
  // cooldown.
  if (tournamentCountDown && tournamentCountDown->IsCountDownFinished()) {
    // Clears the ended flag of the previous tournament before the manager starts the new one.
    _tournament->SetEnded(false);
    _contexts->input.isStartGameRequest(true);
    manager.StartDailyTournament();
    return;
  }
  if (Remote<DailyTournamentConfig>().noRVPopupConfirmation) return manager.GetTicketWithRVClick();
  manager.ShowFreeTicketWithRVUI();
}

void DailyTournamentButton::GetTicketWithRV() { Manager().GetTicketWithRVClick(); }

void DailyTournamentButton::Continue() {
  // Looks on its own object, not at the tournamentCountDown reference that OnPlayClicked uses.
  const auto countDown = GetComponent<TournamentCountDown>();
  if (countDown && countDown->IsCountDownFinished()) _contexts->input.isStartGameRequest(true);
}

void DailyTournamentButton::HandleTournamentStart(bool start) {
  if (!start) SetShown(zeroTicketWindowPopUp, true);
}

void TournamentCountDown::OnEnable() {
  if (!FeatureManager::Config().Tournament) {
    SetShown(buttonContainer, false);
    return;
  }
  SetShown(buttonContainer, true);
  tournamentRefreshTimeInMinutes = Remote<DailyTournamentConfig>().dailyTournamentCoolDownTimeInMinutes;
  StartCountDown();
}

void TournamentCountDown::StartCountDown() {
  isVisible = true;
  const TimeSpan remaining = _tournament->CooldownLeft(tournamentRefreshTimeInMinutes);
  remainingDays = remaining.days();
  remainingHours = remaining.hours();
  remainingMinutes = remaining.minutes();
  remainingSeconds = remaining.seconds();
  // Rounded to whole seconds, so a remainder of 0.4 counts as finished and goes straight to the
  // ready look.
  totalSeconds = std::nearbyint(remaining.totalSeconds());
  if (totalSeconds <= 0) return ShowReady();
  StartRoutine(Co_CountDown());
  SetShown(rewardVideoIcon, true);
  if (!Remote<DailyTournamentConfig>().yellowButtonOnCooldown) SetShown(activeOverlay, false);
  SetShown(inactiveOverlay, true);
}

void TournamentCountDown::ShowReady() {
  if (countDownText) countDownText->text("");
  SetShown(rewardVideoIcon, false);
  SetShown(activeOverlay, true);
  SetShown(inactiveOverlay, false);
}

Routine TournamentCountDown::Co_CountDown() {
  // StopCountDown and OnDisable only clear isVisible. The routine notices at this check, up to a
  // second later.
  while (isVisible) {
    // Ticks before it draws, so a cooldown of 3 minutes first reads "02:59".
    if (!Tick()) {
      ShowReady();
      isVisible = false;
      BusSystem::CallTournamentCountDownFinished();
      co_return;
    }
    if (countDownText) countDownText->text(Format());
    co_await RealSeconds(1);
  }
}

bool TournamentCountDown::Tick() {
  // The total alone decides when the cooldown is over; the four counters exist for the text. From
  // 1:00:00 a tick takes 3600 to 3599 and borrows through the minutes and hours to give 0:59:59.
  totalSeconds -= 1;
  if (totalSeconds <= 0) return false;
  // Each counter borrows from the next only when it would go below zero, and refills as a clock does.
  if (--remainingSeconds >= 0) return true;
  remainingSeconds = 59;
  if (--remainingMinutes >= 0) return true;
  remainingMinutes = 59;
  if (--remainingHours >= 0) return true;
  remainingHours = 23;
  remainingDays = std::max(remainingDays - 1, 0);
  return true;
}

std::string TournamentCountDown::Format() const {
  std::string text;
  if (showDays && remainingDays != 0) text += std::to_string(remainingDays) + ":";
  if (showHours) {
    if (remainingHours > 0) {
      text += TwoDigits(remainingHours) + ":";
    } else if (remainingDays > 0) {
      // Assigns instead of appending, so the days are not written twice: 2 days and 0 hours give
      // "2:00:" whether or not showDays is set. With no days either, the hours are left out.
      text = std::to_string(remainingDays) + ":00:";
    }
  }
  if (showMinutes) text += TwoDigits(remainingMinutes) + ":";
  if (showSeconds) text += TwoDigits(remainingSeconds);
  return text;
}

void LoadNextTournamentLevelButton::Inject(Contexts& contexts) {
  if (std::exchange(_contexts, &contexts)) return;
  _transform = transform();
  _contexts = &contexts;
  contexts.meta.CreateEntity(this)->AddAnyGameResultListener(this);
  _button = GetComponent<ui::Button>();
  if (_button) _button->onClick.Add(this, &LoadNextTournamentLevelButton::Continue);
}

void LoadNextTournamentLevelButton::Continue() { _contexts->input.isStartGameRequest(true); }

}  // namespace toepoke
