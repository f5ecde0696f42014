#pragma once

#include "engine/scene/behaviour.h"
#include "model/contexts.h"

namespace toepoke {

namespace ui {
class Text;
}

/// Makes the label on its object offer more time after a time-out, and otherwise a revive.
class ReviveButtonTextSetter : public Behaviour, public IAnyGameResultListener {
 public:
  void Inject(Contexts& contexts) { contexts.meta.CreateEntity(*this)->AddAnyGameResultListener(*this); }
  void OnAnyGameResult(MetaEntity&, GameResult result) override;
};

/// Writes the label on or under its object each time the window above it opens.
class WindowLabel : public Behaviour {
 public:
  void Inject(Contexts& contexts);

 private:
  virtual void Write(ui::Text& label, const MetaContext& meta) = 0;
};

class GoalStreakLabel : public WindowLabel {
  void Write(ui::Text& label, const MetaContext& meta) override;
};

/// Names the streak that a revive would save.
class LoseGoalStreakInfoLabel : public WindowLabel {
 public:
  static constexpr const char* LOSE_GOAL_STREAK_LABEL = "Revive to keep {0} goal streak?";

 private:
  void Write(ui::Text& label, const MetaContext& meta) override;
};

/// Moves its rectangle out of the way of the streak labels, when those are switched on.
class ChangeYPosOnGoalStreakABTest : public Behaviour {
 public:
  float yPos = 0;

  void Awake() override;
};

}  // namespace toepoke
