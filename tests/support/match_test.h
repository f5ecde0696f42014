#pragma once

#include <string>

#include "support/play_test.h"

namespace toepoke {

/// The whole game on levels of the test's own, so that the designers' levels can change freely.
class MatchTest : public PlayTest {
 protected:
  /// Two zones: the levels "a", "b" and "c", then "d" and "e".
  explicit MatchTest(PlaytestOptions options = {.render = false});

  /// `levelSets` as in assets/config/levels.json. Every level that it names is made a plain one.
  void SetZones(const std::string& levelSets, bool bonusLevelsEnabled = false);
  /// A pitch 20 m by 50 m with the ball at z = 5 and the goal at z = 40, plus `objects` as in a level file.
  void SetLevel(const std::string& name, const std::string& objects = "");

  /// Leaves the main menu, if it is up.
  void StartPlay();
  /// Has the ball enter a trigger volume of that kind, and runs the step that sees it.
  void Touch(TriggerType type, bool isEnter = true);
  /// Runs until a load has begun and ended; fails the test if none does.
  void AwaitLoad();
  /// Closes the windows that come before the success screen at the end of a zone, such as a trophy's.
  void PassEndOfZoneWindows();
  /// Skips levels, and returns the names of the scenes that followed.
  std::string Skip(int levels = 1);

  MetaContext& meta() const { return contexts().meta; }
  InputContext& input() const { return contexts().input; }
  GameEntity& ball() const { return *contexts().game.ballEntity(); }
};

}  // namespace toepoke
