#pragma once

#include <memory>

#include "opponents/emotes/emote_renderer.h"

namespace toepoke {

/// The faces for every mood, as the defenders feel it: the player's goal is bad news.
std::shared_ptr<EmoteConfig> Emotes(const std::shared_ptr<AttitudeConfig>& attitude);

/// The bubble in which they appear, beside the head of a footballer.
GameObject& AddEmoteBubble(GameObject& root, Transform& hips);

}  // namespace toepoke
