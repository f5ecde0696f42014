#pragma once

#include "engine/ui/controls.h"
#include "ui/effects/looping_motion.h"
#include "ui/game_over/game_over_button.h"
#include "ui/game_over/result_views.h"

// The ways on from a decided level: continue, restart, skip and revive.
namespace toepoke {

class ContinueButtonView : public GameOverButton {
 public:
  std::string GetFSPlacementName() const override { return "game_over_success_continue"; }
  void Click() override { _contexts->input.isStartGameRequest(true); }
};

class RestartZoneButton : public GameOverButton {
 public:
  std::string GetFSPlacementName() const override { return "game_over_fail_restart_zone"; }
  void Click() override;
};

class SkipButtonView : public WatchRVButton {
 public:
  std::string GetFSPlacementName() const override { return "game_over_fail_skip"; }
  void DoAction() override;
};

class ReviveButton : public WatchRVButton {
 public:
  std::string GetFSPlacementName() const override { return "game_over_fail_revive_button"; }
  void DoAction() override;
};

/// A video offer that lapses a few seconds of game time after a listed result, beside a button that declines
/// it and restarts the zone.
class RVTimedView : public GameResultView {
 public:
  Ref<ui::Button> skipRVButton;
  Ref<ui::Button> continueButton;
  std::vector<GameResult> showOnResults;
  float timeForDecision = 3;
  /// Shows the share of the time that is left.
  Ref<ui::Image> fillImage;
  std::string rvPlacement;
  /// Enabled while the offer stands.
  Ref<UIScaleWave> uiScaleWave;

  void Init(Contexts& contexts, MarletAdService& marletAds);
  static constexpr auto kInjectionMethod = &RVTimedView::Init;

  void OnAnyGameResult(MetaEntity&, GameResult result) override;
  void OnRVButtonClick();
  virtual void RVCompleted(bool result) = 0;
  virtual void Continue();

 private:
  void Update() override;

  MarletAdService* _marletAds = nullptr;
  float _decisionTimeLeft = 0;
};

class ReviveRVTimedView : public RVTimedView {
 public:
  void RVCompleted(bool result) override;
};

class SkipRVTimedView : public RVTimedView {
 public:
  void RVCompleted(bool result) override;
};

/// On the way past a paid offer: it turns the offer down until the offer is taken, and leads on after.
class DeclineOrContinueLabel : public Behaviour {
 public:
  Ref<WatchRVButton> offer;
  std::string declineCode = "RESULT_NO_THANKS";
  std::string continueCode = "RESULT_CONTINUE";

 private:
  void Awake() override;
  void OnEnable() override { Show(declineCode); }
  void Show(const std::string& code);
};

}  // namespace toepoke
