#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace toepoke {

class Json;

/// What a track changes, always relative to the transform's rest pose.
enum class Channel {
  /// Euler angles in degrees.
  Turn,
  Move,
  /// A factor for each axis.
  Scale,
};

/// One channel of one named transform over time. The curve is smooth and never overshoots its keys.
struct AnimationTrack {
  struct Key {
    float time = 0;
    Vec3 value{0};
    Vec3 slope{0};
  };

  /// The name of an object beneath the animator, or "." for the animator's own.
  std::string target;
  Channel channel = Channel::Turn;
  std::vector<Key> keys;

  Vec3 Sample(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

/// Key poses and events. docs/animation.md describes the file.
struct AnimationClip {
  float duration = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  /// Throws a `JsonError` that names the faulty field. `mirrored` swaps left and right.
  static AnimationClip Parse(const Json& json, bool mirrored = false);
};

}  // namespace toepoke
