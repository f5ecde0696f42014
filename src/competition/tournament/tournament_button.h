#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "model/listeners.h"

namespace toepoke {

class Contexts;
class DailyTournamentManager;
class DailyTournamentService;
class TournamentCountDown;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// The main menu's way into the daily tournament: free once the cooldown has run out, for a video before.
class DailyTournamentButton : public Behaviour, public IAnyGameResultListener {
 public:
  Ref<GameObject> zeroTicketWindowPopUp;
  Ref<DailyTournamentManager> dailyTournamentManager;
  Ref<TournamentCountDown> tournamentCountDown;

  void Inject(Contexts& contexts, DailyTournamentService& tournament);
  void OnAnyGameResult(MetaEntity&, GameResult) override {}
  void OnPlayClicked();
  void GetTicketWithRV();
  /// Asks for a level once the countdown on this object has run out.
  virtual void Continue();
  void HandleTournamentStart(bool start);

 private:
  void OnEnable() override;
  DailyTournamentManager& Manager();

  Contexts* _contexts = nullptr;
  DailyTournamentService* _tournament = nullptr;
  Ref<ui::Button> _button;
  Ref<Transform> _transform;
};

/// Counts down the cooldown on the button, from the stored start of the last tournament.
class TournamentCountDown : public Behaviour {
 public:
  bool isVisible = false;
  int remainingDays = 0, remainingHours = 0, remainingMinutes = 0, remainingSeconds = 0;
  /// Shown only while the tournament is switched on.
  Ref<GameObject> buttonContainer;
  Ref<GameObject> buttonContainerTicketSystem;
  int tournamentRefreshTimeInMinutes = 3;
  Ref<ui::Text> countDownText;
  bool showDays = false, showHours = false, showMinutes = true, showSeconds = true;
  /// Whole seconds left.
  double totalSeconds = 0;
  Ref<GameObject> rewardVideoIcon;
  Ref<GameObject> activeOverlay, inactiveOverlay;

  void Inject(DailyTournamentService& tournament) { _tournament = &tournament; }
  bool IsCountDownFinished() const { return totalSeconds <= 0; }
  void StartCountDown();
  void StopCountDown() { isVisible = false; }

 private:
  void OnEnable() override;
  void OnDisable() override { isVisible = false; }
  Routine Co_CountDown();
  /// One second off the counters; false once the cooldown is over.
  bool Tick();
  void ShowReady();
  std::string Format() const;

  DailyTournamentService* _tournament = nullptr;
};

/// Asks for the next tournament level after a won round.
class LoadNextTournamentLevelButton : public Behaviour, public IAnyGameResultListener {
 public:
  float showDelay = 0;

  void Inject(Contexts& contexts);
  void OnAnyGameResult(MetaEntity&, GameResult) override {}
  virtual void Continue();

 private:
  Contexts* _contexts = nullptr;
  Ref<ui::Button> _button;
  Ref<Transform> _transform;
};

class LoadNextTournamentLevelButtonS4 : public LoadNextTournamentLevelButton {};

}  // namespace toepoke
