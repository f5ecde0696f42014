/*
 * Connects game events to sound clips. Match sounds hang as children below one "Sounds" object and
 * listen for results or states, while ball and opponent sounds are added to the objects
 * themselves. A separate function prepares the mixer.
 */
#include "content/sound/game_sounds.h"

#include "engine/core/enum_names.h"
#include "engine/scene/scene.h"
#include "gameplay/modes/interlude_managers.h"
#include "gameplay/score/kill_streak_views.h"
#include "model/layers.h"
#include "ui/sound/match_sound_players.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

/// Keeps quiet in an interlude, where a winning result stands for a miss.
class GoalSoundPlayer : public GameResultSoundPlayerBehaviour {
  void OnAnyGameResult(MetaEntity&, GameResult result) override {
    if (IsWin(result) && !ActiveInterlude()) Play();
  }
};

// The child is named after its sound, so names can repeat: Groan has one child for results and
// another for states.
void OnResults(GameObject& parent, Sfx sound, std::vector<GameResult> results) {
  AddSound<GameResultSoundPlayerBehaviour>(parent.AddChild(EnumName(sound)), sound, 0.03f).resultsToPlay =
      std::move(results);
}

// Returns the player so that the caller can fill in the states it reacts to.
GameStateSoundPlayerBehaviour& OnStates(GameObject& parent, Sfx sound) {
  return AddSound<GameStateSoundPlayerBehaviour>(parent.AddChild(EnumName(sound)), sound);
}

}  // namespace

SoundConfig MakeSoundConfig() {
  SoundConfig config{std::make_shared<AudioMixer>()};
  // Adds a mixer group per sound type, named after the enum value, so a new type gets its group
  // without a change here.
  for (Sound::SoundType type : EnumValues<Sound::SoundType>()) config.mainMixer->AddGroup(EnumName(type));
  return config;
}

void AddMatchSounds(Scene& scene) {
  using enum GameResult;
  GameObject& sounds = scene.Add("Sounds");
  AddSound<GoalSoundPlayer>(sounds.AddChild("Cheer"), Sfx::Cheer, 0.03f);
  // GoalSoundPlayer is silent in interludes, so penalties and free kicks get their cheer from
  // these states.
  OnStates(sounds, Sfx::Cheer).currentStatesToPlay = {GameState::PenaltyScore, GameState::FreekickScore};
  OnStates(sounds, Sfx::Groan).currentStatesToPlay = {GameState::PenaltyTryAgain,
                                                      GameState::FreekickTryAgain};
  OnResults(sounds, Sfx::Fanfare, {ScoredPerfectly});
  OnResults(sounds, Sfx::Groan, {Missed, Intercepted, Out, PenaltyMiss, FreekickMiss, TimeOut});
  OnStates(sounds, Sfx::Whistle).currentStatesToPlay = {GameState::Dribble};
  OnStates(sounds, Sfx::Whoosh).currentStatesToPlay = {GameState::GameOver, GameState::EnemyCosmeticRoom};

  GameObject& streak = sounds.AddChild("Streak");
  // The clip goes on the audio source; the streak player beside it is given none here.
  streak.AddComponent<AudioSource>().clip = ClipOf(Sfx::Streak);
  streak.AddComponent<KilledEnemiesStreakSfxPlayer>();

  auto& fever = sounds.AddChild("Fever").AddComponent<FeverSoundPlayerBehaviour>();
  fever.feverStart = {ClipOf(Sfx::FeverStart)};
  fever.feverLoop = ClipOf(Sfx::FeverLoop);
  fever.smokeStart = ClipOf(Sfx::FeverStage);
}

void AddBallSounds(GameObject& ball) {
  auto& player = AddSound<BallSoundPlayerBehaviour>(ball, Sfx::Bounce, 0.08f);
  // Bounces are limited to these three layers, so a new kind of surface on another layer has to be
  // added to the mask.
  player.bounceLayers = MaskOf(Layers::kGround, Layers::kObstacles, Layers::kDefault);
  player.shootClip = ClipOf(Sfx::Kick);
  player.successClip = ClipOf(Sfx::Net);
}

void AddOpponentSounds(GameObject& opponent) {
  auto& player = opponent.AddComponent<EnemySoundPlayerBehaviour>();
  player.bufferSize = 3;
  player.pitchVariation = 0.1f;
  player.attack = ClipOf(Sfx::Slide);
  player.fall = ClipOf(Sfx::Fall);
  player.punched = ClipOf(Sfx::Punch);
  player.shot = ClipOf(Sfx::Block);
  player.step = ClipOf(Sfx::Step);
  // The limits are reciprocals, 1 / 0.8 = 1.25, so steps vary by the same ratio below and above
  // normal pitch.
  player.stepPitchRange = {0.8f, 1.25f};
}

}  // namespace toepoke
