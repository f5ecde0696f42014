#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace toepoke {

/// Every sound of the game. The tunes are all in C major, so that any two sound well together.
enum class Sfx {
  Click,
  Pop,
  Whoosh,
  Kick,
  Bounce,
  Net,
  Whistle,
  Cheer,
  Groan,
  Fanfare,
  Step,
  Slide,
  Block,
  Punch,
  Fall,
  Streak,
  Coin,
  Gem,
  Key,
  Star,
  ChestLatch,
  ChestLid,
  Unlock,
  FeverStage,
  FeverStart,
  FeverLoop,
  Boing,
  Burst,
  Crash,
  Moo,
};

std::shared_ptr<AudioClip> ClipOf(Sfx sound);

}  // namespace toepoke
