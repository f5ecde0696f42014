#pragma once

#include "engine/tween/tween.h"
#include "framework/sound/sound_player.h"

// How props show that something has run into them.
namespace toepoke {

/// Squashes its first child for a moment.
class Flinch : public Behaviour {
  void OnCollisionEnter(const Collision& collision) override;

  Tween _tween;
};

/// Sounds when the ball hits it.
class SoundOnImpact : public SoundPlayer {
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace toepoke
