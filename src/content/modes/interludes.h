#pragma once

namespace toepoke {

class GameUi;
class LevelTemplates;
class Scene;

/// The two managers, with the levels that assets/config/interludes.json names.
void AddInterludeManagers(Scene& scene);

/// - PenaltyGoal, FreekickGoal: a Goal, with its settings, that pays coins.
/// - ShotClock: calls a miss when the shot has not gone in some "seconds" after the ball left its spot.
/// - FreekickWall: takes its place, and moves the Ball, within "xPositionLimit" of the middle. Its "men" are
///   their distances to the right of the ball.
void AddInterludeTemplates(LevelTemplates& templates);

/// The streak display, hint and three windows of each mode that is switched on. Call it after the play screen
/// is complete, because it takes that screen's place.
void AddInterludeScreens(GameUi& ui);

}  // namespace toepoke
