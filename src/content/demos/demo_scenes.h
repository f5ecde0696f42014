#pragma once

#include "engine/scene/scene.h"

namespace toepoke {

inline constexpr const char* kLegacyChestRoomDemo = "LegacyChestRoomDemo";
inline constexpr const char* kRewardChestDemo = "RewardChestDemo";
inline constexpr const char* kRewardAnimatorDemo = "RewardAnimatorDemo";

/// The older chest room, a reward chest on its platform, and the flying rewards with their test panel.
void RegisterDemoScenes();

}  // namespace toepoke
