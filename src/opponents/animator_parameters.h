#pragma once

#include <string_view>

/// What the opponents tell their animators.
namespace toepoke::OpponentAnimation {

inline constexpr std::string_view kDefeated = "Defeated";
inline constexpr std::string_view kGoalkeeperDive = "GoalkeeperDive";
inline constexpr std::string_view kRestart = "Restart";
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kGetUp = "GetUp";
inline constexpr std::string_view kTackle = "Tackle";
inline constexpr std::string_view kIsNearGoal = "IsNearGoal";
inline constexpr std::string_view kVelocityForward = "velocityForward";
inline constexpr std::string_view kVelocityRight = "velocityRight";
inline constexpr std::string_view kVelocityUp = "velocityUp";
inline constexpr std::string_view kDancingAnimation = "dancingAnimation";

/// The event with which a slide or a dive says that it is time to go limp.
inline constexpr char kRagdollReady[] = "RagdollReady";

}  // namespace toepoke::OpponentAnimation
