#pragma once

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "model/values.h"

namespace toepoke {

/// Between the middles of the posts, and up to the middle of the bar.
inline constexpr float kGoalWidth = 11;
inline constexpr float kGoalHeight = 4.4f;

/// Marks the goal, on the middle of its line. Its forward axis points into the field.
class GoalMouth : public Component {};

/// Unless the level turns it, it faces -z. It needs about 4 m of pitch behind its line. Settings:
/// "target": [x, y], the middle of the ring for a perfect goal, as the player sees it;
/// "backstop": false, for a level whose way leads behind the goal, where a ball is otherwise out.
void BuildGoal(GameObject& goal, const Json& settings);

/// Stands behind a goal, over its net: it fades on a plain goal, stays for a perfect one in the ring that it
/// shows, and is back when play starts again. Nothing collides with it.
void BuildChestBoard(GameObject& board);

/// Gives one of a goal's two scoring volumes the behaviour that reports the ball.
using AddGoalDetector = std::function<void(GameObject& volume, TriggerType type)>;
void BuildGoalWith(GameObject& goal, const Json& settings, const AddGoalDetector& addDetector);

}  // namespace toepoke
