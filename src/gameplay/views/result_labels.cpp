/*
 * Writes short texts about how a round ended. The window labels find their text once, at
 * injection, and fill it afresh whenever the window around them opens, through the Write of the
 * class in question. The revive button's text follows the game result instead.
 */
#include "gameplay/views/result_labels.h"

#include "engine/ui/text.h"
#include "framework/remote_config/levels.h"
#include "framework/windows/window.h"
#include "gameplay/flow/match_queries.h"

namespace toepoke {

void ReviveButtonTextSetter::OnAnyGameResult(MetaEntity&, GameResult result) {
  GetComponent<ui::Text>()->text(result == GameResult::TimeOut
                                     ? fmt::format("+{0}s", Remote<LevelTimerConfig>().timeAddedForRV)
                                     : "REVIVE");
}

void WindowLabel::Inject(Contexts& contexts) {
  // The label may be inactive at this point, so inactive children are searched too.
  const Ref<ui::Text> label = GetComponentInChildren<ui::Text>(Inactive::Include);
  GetComponentInParent<GUI::Window>()->Opened().Add(
      this, [this, label, &contexts] { Write(*label, contexts.meta); });
}

void GoalStreakLabel::Write(ui::Text& label, const MetaContext& meta) {
  label.text(fmt::format("Goal streak: {0}", meta.hasWinsInARow() ? meta.winsInARow().value : 0));
  label.enabled(!ResultIs(meta, GameResult::Out));
}

void LoseGoalStreakInfoLabel::Write(ui::Text& label, const MetaContext& meta) {
  // Without a record of a lost streak the label keeps its text, while a record of 0 empties it.
  if (!meta.hasLostWinsInARow()) return;
  const int lost = meta.lostWinsInARow().value;
  label.text(lost > 0 ? fmt::format(LOSE_GOAL_STREAK_LABEL, lost) : "");
}

void ChangeYPosOnGoalStreakABTest::Awake() {
  if (Remote<GoalStreakConfig>().isEnabled) ui::RectOf(*this).SetAnchoredY(yPos);
}

}  // namespace toepoke
