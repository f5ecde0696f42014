#pragma once

#include <string_view>

namespace toepoke {

/// The layers of the game's objects. Which of them meet is set in content/physics_setup.
namespace Layers {

inline constexpr int kDefault = 0;    ///< Solid for the ball and for ragdolls, but not ground to dribble on.
inline constexpr int kGround = 1;     ///< What the ball is grounded on and the opponents walk on.
inline constexpr int kObstacles = 2;  ///< Walls, posts and props; they also block the goalkeeper's view.
inline constexpr int kBall = 3;
inline constexpr int kBallTriggers = 4;  ///< The goal and out volumes.
inline constexpr int kUI = 5;
inline constexpr int kRagdolls = 6;              ///< Opponents, standing or fallen.
inline constexpr int kRagdollGroundOnly = 7;     ///< Beaten opponents, whom the ball passes through.
inline constexpr int kSwipeRaycastCollider = 8;  ///< Catches an aimed kick's ray around the goal.
inline constexpr int kCorrectedGoalTarget = 9;   ///< The part of the goal that an aimed kick is drawn to.
inline constexpr int kHoles = 10;                ///< The volumes in which the ground gives way.
inline constexpr int kInHole = 11;               ///< Whatever is falling through one.
inline constexpr int kPickups = 12;              ///< Other volumes for the ball: coins, force fields, hints.
inline constexpr int kChestRoom = 13;
inline constexpr int kDiorama = 14;
inline constexpr int kBlades = 15;    ///< The rotating weapon, which meets only opponents.
inline constexpr int kMagnet = 16;    ///< The magnet's reach, which meets only the next.
inline constexpr int kTrinkets = 17;  ///< The pickups that the magnet can pull.

}  // namespace Layers

namespace Tags {

inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kGoal = "Goal";
inline constexpr std::string_view kPostL = "PostL";
inline constexpr std::string_view kPostR = "PostR";
inline constexpr std::string_view kGroundVisual = "GroundVisual";
inline constexpr std::string_view kCoinInMainMenu = "CoinInMainMenu";

}  // namespace Tags
}  // namespace toepoke
