#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "model/contexts.h"

namespace toepoke {

/// Hears of every result from its injection on, also while its object is inactive.
class GameResultView : public Behaviour, public IAnyGameResultListener {
 public:
  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &GameResultView::Init;

 protected:
  Contexts* _contexts = nullptr;
};

/// Shows the canvas group of its object for the listed results only.
class OpenOnGameResultView : public GameResultView {
 public:
  explicit OpenOnGameResultView(std::vector<GameResult> results = {}) : resultsToOpen(std::move(results)) {}

  std::vector<GameResult> resultsToOpen;

  void OnAnyGameResult(MetaEntity&, GameResult result) override;
};

/// Flies the result in as a word that grows and fades, in real time, in the first label under its object. It
/// is gone as soon as the game moves on to a window or the next try.
class NotificationLabelView : public GameResultView {
 public:
  /// What the foot of the letters is tinted with.
  Color goalShade = kWhite;
  Color missShade = kWhite;

  void ShowText(std::string text);
  void OnAnyGameResult(MetaEntity&, GameResult result) override;

 private:
  void Awake() override;
  void Clear();

  Ref<ui::Text> _text;
  Tween _tween;
};

/// Picks the headline of the end-of-level screen by the result and the remote switches.
class StageFinishedLabelView : public GameResultView {
 public:
  Ref<GameObject> perfectLabel;
  Ref<GameObject> perfectStarsLabel;
  Ref<GameObject> successLabel;
  Ref<GameObject> successStarsLabel;
  Ref<GameObject> failedLabel;
  Ref<GameObject> failedLabelOutOfTime;
  Ref<GameObject> failedLabelGoalStreak;
  /// Behind either of the labels for level stars.
  Ref<GameObject> ribbonStars;

  void OnAnyGameResult(MetaEntity&, GameResult result) override;
};

}  // namespace toepoke
