#pragma once

#include "content/sound/sound_bank.h"
#include "framework/sound/sound_player.h"

namespace toepoke {

class Scene;

/// Gives an object a sound player: `AddSound<PlaySoundOnEnableBehaviour>(star, Sfx::Star)`. One to an object,
/// and it falls silent when the object is deactivated.
template <class Player = SoundPlayer>
Player& AddSound(GameObject& object, Sfx sound, float pitchVariation = 0) {
  auto& player = object.AddComponent<Player>();
  player.sounds = {ClipOf(sound)};
  player.pitchVariation = pitchVariation;
  return player;
}

SoundConfig MakeSoundConfig();
/// The crowd, the referee, the tunes for results and states, and fever.
void AddMatchSounds(Scene& scene);
void AddBallSounds(GameObject& ball);
/// On the object that has his entity and his animator.
void AddOpponentSounds(GameObject& opponent);

}  // namespace toepoke
