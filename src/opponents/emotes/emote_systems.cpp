/*
 * Carries moods from game results to the screen through a component on each defender. The result
 * systems write RequestMood; ShowEmoteSystem reacts to it, looks up the config entry, hands it to
 * the entity's renderer and removes the request. Attitudes are handled apart from this, on
 * entering the Dribble state, from the list that the installer binds.
 */
#include "opponents/emotes/emote_systems.h"

#include <algorithm>

#include "engine/di/container.h"
#include "opponents/emotes/emote_renderer.h"

namespace toepoke {
namespace {

void RequestMoodOfAll(Contexts& contexts, MoodType mood) {
  for (GameEntity* defender : contexts.game.GetGroup(GameMatcher::Defender))
    defender->ReplaceRequestMood(mood);
}

class PickAttitudeForRoundSystem : public EnterGameStateSystem {
 public:
  explicit PickAttitudeForRoundSystem(Contexts& contexts)
      : EnterGameStateSystem(contexts, GameState::Dribble) {}
  void Inject(Attitudes& allAttitudes) { _allAttitudes = &allAttitudes; }

 private:
  void OnEnter(GameState) override {
    // With nothing to give, defenders keep the attitude they have; front() on an empty vector
    // would be undefined. Otherwise all of them get the first of the list, so its order matters.
    if (_allAttitudes->empty()) return;
    for (GameEntity* defender : _contexts.game.GetGroup(GameMatcher::Defender)) {
      defender->ReplaceAttitude(_allAttitudes->front());
    }
  }

  const Attitudes* _allAttitudes = nullptr;
};

class ShowEmoteOnGameResultSystem : public EnterGameResultSystem {
 public:
  ShowEmoteOnGameResultSystem(Contexts& contexts, GameResult result, MoodType mood)
      : EnterGameResultSystem(contexts, result), _mood(mood) {}

 private:
  void OnEnter(GameResult) override { RequestMoodOfAll(_contexts, _mood); }

  MoodType _mood;
};

class ShowEmoteSystem : public GameReactiveSystem {
 public:
  explicit ShowEmoteSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::RequestMood) {}
  void Inject(EmoteConfig& config) { _config = &config; }

 private:
  void Execute(const Entities& entities) override {
    const auto& entries = _config->entries;
    for (GameEntity* entity : entities) {
      const MoodType mood = entity->requestMood().value;
      // The first entry for the mood wins, so a second one with the same mood is not reached.
      const auto entry = std::find_if(entries.begin(), entries.end(),
                                      [mood](const EmoteConfigEntry& each) { return each.moodType == mood; });
      if (entry != entries.end() && entity->hasEmoteRenderer() && entity->emoteRenderer().value) {
        entity->emoteRenderer().value->Display(*entry);
      }
      // Removed even if nothing was shown, so a request without an entry or a renderer does not
      // linger.
      entity->RemoveRequestMood();
    }
  }

  const EmoteConfig* _config = nullptr;
};

}  // namespace

void EmoteInstaller::InstallBindings(di::Container& container) const {
  // The vector is copied, but its pointers still lead to the same attitudes, which keeps their
  // identity.
  container.BindShared(std::make_shared<Attitudes>(allAttitudes)).NonLazy();
}

EmoteSystems::EmoteSystems(Contexts& contexts) {
  Add<PickAttitudeForRoundSystem>(contexts);
  Add<ShowEmoteOnGameResultSystem>(contexts, GameResult::Missed, MoodType::Missed);
  Add<ShowEmoteOnGameResultSystem>(contexts, GameResult::Out, MoodType::Out);
  Add<ShowEmoteOnGameResultSystem>(contexts, GameResult::Scored, MoodType::Success);
  Add<ShowEmoteOnGameResultSystem>(contexts, GameResult::ScoredPerfectly, MoodType::Perfect);
  Add<ShowEmoteOnGameResultSystem>(contexts, GameResult::PenaltyMiss, MoodType::Success);
  Add<ShowEmoteOnGameResultSystem>(contexts, GameResult::PenaltyScore, MoodType::Perfect);
  Add<ShowEmoteSystem>(contexts);
}

void ShowGameStartEmoteSystem::OnEnter(GameState) { RequestMoodOfAll(_contexts, MoodType::Start); }

}  // namespace toepoke
