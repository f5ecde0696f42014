#include <sstream>

#include "engine/platform/prefs.h"
#include "framework/storage/save_keys.h"
#include "playtest/script.h"
#include "reliability/trial_game.h"
#include "reliability/trials.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAreArray;

/// Seeds are spread over this many zones, so that each kind of level gets its share.
constexpr int kZones = 16;

Trial Scripted(std::string name, std::string script, int zone, uint64_t seed, Json remote = {}) {
  return {fmt::format("{} (zone {}, seed {})", name, zone, seed), [=](const std::string& folder) {
            TrialGame game(folder, remote, seed);
            if (zone > 0) Prefs::SetInt(SaveKeys::stage, zone);
            game.Boot();
            game.Play(script);
            EXPECT_FALSE(game.hasQuit());
          }};
}

TEST(Reliability, TheBotPlaysOnFromAFreshStart) {
  RunTrials({Scripted("autoplay", ShortOrLong("autoplay 4", "autoplay 40"), 0, 1)});
}

TEST(Reliability, TheBotPlaysWithAnyOneSwitchFlipped) {
  std::vector<Trial> trials;
  for (const auto& [item, fields] : RemoteDefaults().Members()) {
    for (const auto& [field, value] : fields.Members()) {
      if (!value.IsBool()) continue;
      // A switch within a feature means nothing while the feature is off.
      Json remote = fields.Has("isEnabled") ? With({}, item, "isEnabled", true) : Json();
      remote = With(remote, item, field, !value.As<bool>());
      const int seed = static_cast<int>(trials.size());
      for (const int zone : {0, 2 + seed % (kZones - 2)})
        trials.push_back(Scripted(item + "." + field, "autoplay 1", zone, seed, remote));
    }
  }
  RunTrials(Sample(trials, 7));
}

TEST(Reliability, TheBotPlaysWithEverySwitchOn) {
  const Json all = AllSwitchesOn();
  // Penalties take the place of free kicks, and the aimed kick that of the other new swipe.
  const Json others = With(With(all, "PenaltyConfig", "isEnabled", false), "SwipeConfig", "swipeV3", false);
  const char* script = ShortOrLong("autoplay 2", "autoplay 8");
  // The islands behind the boards, where only a lifted aimed kick scores; and some minutes into the game,
  // when the gifts and windows that wait for the time come up.
  RunTrials({Scripted("all on", script, 0, 1, all), Scripted("all on, free kicks", script, 0, 2, others),
             Scripted("all on, over the boards", "autoplay 3", 7, 3, all),
             Scripted("all on, minutes in", "autoplay 4", 3, 1, all)});
}

TEST(Reliability, TheBotFinishesAZoneAfterTheMonkey) {
  const Json all = AllSwitchesOn();
  const Json freeKicks = With(all, "PenaltyConfig", "isEnabled", false);
  const std::string script = fmt::format("monkey {}\n autoplay 1", ShortOrLong(100, 300));
  std::vector<Trial> trials;
  for (int seed = 1; seed <= ShortOrLong(2, 20); ++seed) {
    const int zone = (seed - 1) * 5 % kZones;
    trials.push_back(Scripted("monkey", script, zone, seed));
    if (seed % 2 == 0)
      trials.push_back(Scripted("monkey, all on", script, zone, seed, seed % 4 ? all : freeKicks));
  }
  RunTrials(trials);
}

/// What `state` shows after each round of a script.
std::vector<std::string> StatesOf(const std::vector<std::string>& rounds, int zone, uint64_t seed,
                                  bool render) {
  Playtest game({.seed = seed, .width = 135, .height = 240, .render = render});
  WatchForHangs();
  Prefs::SetInt(SaveKeys::stage, zone);
  game.Boot();
  std::vector<std::string> states;
  for (const std::string& round : rounds) {
    std::istringstream script(round + "\n state");
    std::ostringstream state;
    RunScript(game, script, state);
    states.push_back(state.str());
  }
  return states;
}

/// Glimpses of the monkey, then the bot for so many zones.
std::vector<std::string> Rounds(int glimpses, int zones) {
  std::vector<std::string> rounds(glimpses, "monkey 2");
  rounds.insert(rounds.end(), zones, "autoplay 1");
  return rounds;
}

TEST(Reliability, TheSameSeedAndScriptGiveTheSameGame) {
  const std::vector<std::string> rounds = Rounds(ShortOrLong(10, 60), ShortOrLong(1, 3));
  std::vector<Trial> trials;
  for (int seed = 1; seed <= ShortOrLong(1, 5); ++seed) {
    trials.push_back({fmt::format("seed {}", seed), [=](const std::string&) {
                        const auto states = StatesOf(rounds, seed * 3, seed, false);
                        EXPECT_NE(StatesOf({rounds[0]}, seed * 3, seed + 100, false)[0], states[0]);
                        EXPECT_THAT(StatesOf(rounds, seed * 3, seed, false), ElementsAreArray(states));
                      }});
  }
  RunTrials(trials);
}

TEST(Reliability, DrawingChangesNothingInTheGame) {
  const std::vector<std::string> rounds = Rounds(ShortOrLong(6, 15), ShortOrLong(0, 1));
  // The quality, and with it the count of draws and triangles, depends on the graphics device.
  const auto play = [rounds](int seed, bool render) {
    std::vector<std::string> states = StatesOf(rounds, seed * 4, seed, render);
    for (std::string& state : states) state.erase(state.find("\"draws\""));
    return states;
  };
  std::vector<Trial> trials;
  for (int seed = 1; seed <= ShortOrLong(1, 3); ++seed) {
    trials.push_back({fmt::format("seed {}", seed), [=](const std::string&) {
                        EXPECT_THAT(play(seed, true), ElementsAreArray(play(seed, false)));
                      }});
  }
  RunTrials(trials);
}

}  // namespace
}  // namespace toepoke
