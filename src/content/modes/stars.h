#pragma once

namespace toepoke {

class FootballerFigure;
class GameObject;
class GameUi;

/// A star that stands in a level, over the foot of its object. It is there only while stars are switched on.
void BuildLevelStar(GameObject& foot);
/// Lets a field defender be the one who carries the level's star.
void AddDefenderStar(FootballerFigure& figure);
/// The stars on the zone's markers and on the success screen, both of which must exist.
void AddLevelStars(GameUi& ui);

}  // namespace toepoke
