#pragma once

namespace toepoke {

/// What a defender's emote expresses.
enum class MoodType { Start, Missed, Out, Seek, Tackle, Success, Perfect };

}  // namespace toepoke
