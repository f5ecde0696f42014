#pragma once

namespace toepoke {

class GameObject;
class LevelTemplates;

/// A defender who only stands in the way.
void BuildBystander(GameObject& root);

/// An opponent faces the oncoming ball (-z) unless his entry's "yaw" turns him from there.
///
/// Run by behaviour trees:
/// - Defender: charges when the ball comes within 15 m, and slides.
/// - Patroller: walks to and fro until the ball is within 9 m. "path" lists the points after his own,
///   relative to it: `[[8, 0, 0]]`.
/// - Goalkeeper: belongs 3.5 m in front of the goal's middle.
/// - Boss: twice the size, and takes three falls.
///
/// Run by the state machine; their falls score nothing:
/// - CoverDefender: only one at a time closes the ball down, while the others hold their ground.
/// - WallDefender: place three side by side. They advance slowly once the ball is within 40 m of the goal.
/// - DivingKeeper: never leaves his line, and dives sideways at a shot.
void AddOpponentTemplates(LevelTemplates& templates);

}  // namespace toepoke
