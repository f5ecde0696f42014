#pragma once

#include <vector>

#include "content/ui/game_ui.h"
#include "ui/game_over/game_over_button.h"

namespace toepoke {

class StageFinishedLabelView;

inline std::vector<GameResult> Wins() { return {GameResult::Scored, GameResult::ScoredPerfectly}; }

/// The window that follows a lost level, the last goal of a zone and a bonus level.
void AddGameOverScreen(GameUi& ui);

/// Its two halves. Each fills in its share of the headlines.
void AddFailScreen(Widget window, StageFinishedLabelView& headlines);
void AddSuccessScreen(GameUi& ui, Widget window, StageFinishedLabelView& headlines);

/// A column in the middle of a dimmed screen, which shows for these results and fades in after `delay`. It
/// shrinks if it has to, to stay clear of the top bar and the banner.
LayoutWidget AddResultColumn(Widget window, const std::string& name, std::vector<GameResult> results,
                             Color dim, float delay);

/// A place in a column that springs up after `delay`, for a widget whose own scale is spoken for.
Widget AddSlot(Widget column, Vec2 size, float delay);

/// A card among the offers after a zone, springing up after `delay`: an icon that breathes beside a title and
/// a line of text, with room below for its button.
LayoutWidget AddOfferCard(Widget column, const std::string& name, const std::string& icon,
                          const std::string& title, const std::string& text, float delay);

/// A tag on a video button's corner, in place of its badge, while the first zone's rewards are free.
void AddFreeTag(Widget button);

/// Gives a button its action, and the results after which it appears.
template <std::derived_from<GameOverButton> Action>
Action& AddAction(Widget button, std::vector<GameResult> results) {
  Action& action = button.Add<Action>();
  action.resutls = std::move(results);
  if constexpr (std::derived_from<Action, WatchRVButton>) {
    action.isRVButton = true;
    action.adPlacement = action.GetFSPlacementName();
    AddFreeTag(button);
  }
  return action;
}

}  // namespace toepoke
