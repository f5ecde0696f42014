/*
 * Drives an undrawn game through level after level with a bot, random input and, where neither
 * gets on, a console command. Tour swings between two conditions that IsBallInPlay tells apart: it
 * first looks for a ball in play or a button, then plays until the ball is out of play again. A
 * dead end leaves Tour as a PlaytestError, whereas the bot's own giving up is caught on the way.
 * The constructor only prepares the data folder and the hang watch, so callers still have to boot.
 */
#include "reliability/trial_game.h"

#include <sstream>

#include "engine/core/enum_names.h"
#include "engine/platform/assets.h"
#include "gameplay/flow/match_queries.h"
#include "model/contexts.h"
#include "playtest/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "reliability/trials.h"
#include "services/kit/marlet_tune.h"
#include "support/play_test.h"

namespace toepoke {
namespace {

constexpr double kLongestWaitSeconds = 15;
constexpr double kLongestTrySeconds = 5;

/// Whoever dribbles straight ahead meets most of it.
constexpr char kCrowdedLevel[] = R"({"objects": [
  {"template": "Pitch", "at": [0, 0, 15], "size": [24, 70]}, {"template": "Ball"},
  {"template": "Coin", "at": [0, 0, 2]}, {"template": "Gem", "at": [0, 0, 3]},
  {"template": "Key", "at": [0, 0, 4]}, {"template": "ExtraCoin", "at": [0, 0, 5]},
  {"template": "WeaponPickup", "at": [0, 0, 6]}, {"template": "Crate", "at": [1, 0, 8]},
  {"template": "Defender", "at": [0, 0, 15]}, {"template": "Boss", "at": [3, 0, 22]},
  {"template": "Patroller", "at": [-4, 0, 18], "path": [[0, 0, 0], [6, 0, 0]]},
  {"template": "CoverDefender", "at": [-3, 0, 26]}, {"template": "Hole", "at": [7, 0, 10]},
  {"template": "Trampoline", "at": [-7, 0, 6]}, {"template": "Forcefield", "at": [7, 0, 18]},
  {"template": "Cow", "at": [-8, 0, 28], "to": [4, 0, 0]}, {"template": "Cactus", "at": [9, 0, 28]},
  {"template": "Goalkeeper", "at": [0, 0, 34.5]}, {"template": "Goal", "at": [0, 0, 38]}]})";

constexpr char kBonusLevel[] = R"({"objects": [
  {"template": "Pitch", "at": [0, 0, 10], "size": [24, 40]}, {"template": "Ball"},
  {"template": "Coin", "at": [0, 0, 2]}, {"template": "Coin", "at": [0, 0, 4]},
  {"template": "Goal", "at": [0, 0, 20]}]})";

// The scene names must match the assets that UseCrowdedLevels overrides. "crowd" and "crowd_again"
// are one and the same level under two names.
constexpr char kCrowdedZones[] =
    R"([{"biome": "meadow", "scenes": ["crowd", "crowd_again"]},
        {"biome": "canyon", "scenes": ["crowd"], "bonusLevel": "crowd_bonus"}])";

// A level that is still loading counts as out of play, even if the state already says Dribble.
bool IsBallInPlay() {
  const MetaContext& meta = Contexts::sharedInstance().meta;
  return StateIs(meta, GameState::Dribble) && ResultIs(meta, GameResult::InProgress) &&
         !meta.hasLevelLoading();
}

/// Lets the bot act until the ball is in play, or out of it, or the time is up, or the bot gives up.
void LetBotPlayUntil(Playtest& game, bool isInPlay, double seconds) {
  Autoplay bot(game);
  const double end = game.clock.Seconds() + seconds;
  try {
    while (IsBallInPlay() != isInPlay && game.clock.Seconds() < end && !game.hasQuit()) bot.Step();
  } catch (const PlaytestError& error) {
    // A bot that gives up is no failure yet: this is logged below the error level, and the caller
    // looks at the state of the game to decide.
    Log::Info("{}", error.what());
  }
  // Stands after the catch, so that a press which the bot broke off does not run on into the
  // caller's next input.
  game.Release();
}

/// Whatever the numbers, the player is never left without a ball to play or a button to press.
void ExpectSomethingToTouch(Playtest& game) {
  LetBotPlayUntil(game, true, kLongestWaitSeconds);
  if (IsBallInPlay() || game.hasQuit() || !game.State().buttons.empty()) return;
  throw PlaytestError(fmt::format("After {} s the player has no ball to play and nothing to tap, in {}",
                                  kLongestWaitSeconds, EnumName(game.State().state)));
}

}  // namespace

TrialGame::TrialGame(const std::string& folder, const Json& remote, uint64_t seed)
    : Playtest({.dataFolder = folder, .seed = seed, .render = false}) {
  // Needs the engine that the base class has made, because the watch is tied to the current one.
  WatchForHangs();
  if (!remote.IsNull() && !WriteDataFile("remote_config.json", remote.Dump()))
    throw PlaytestError("cannot write the remote configuration");
}

void TrialGame::UseCrowdedLevels() {
  OverrideAsset("levels/crowd.json", kCrowdedLevel);
  OverrideAsset("levels/crowd_again.json", kCrowdedLevel);
  OverrideAsset("levels/crowd_bonus.json", kBonusLevel);
  Json config = ReadJsonAsset("config/levels.json");
  // Each variant gets the same zones, so the crowded levels come up whichever variant the game
  // picks.
  Json variants = Json::Array();
  for (Json variant : config["variants"].Items())
    variants.Add(variant.Set("levelSets", Json::Parse(kCrowdedZones)));
  OverrideAsset("config/levels.json", config.Set("variants", variants).Dump());
}

std::string TrialGame::Play(const std::string& script) {
  std::istringstream lines(script);
  std::ostringstream states;
  RunScript(*this, lines, states);
  return states.str();
}

void TrialGame::Tour(int levels) {
  for (int level = 0; level < levels; ++level) {
    ExpectSomethingToTouch(*this);
    if (level % 2 == 0) {
      Play("press 0.5 0.2\n move 0.5 0.26 0.1\n wait 1.5\n move 0.52 0.5 0.1\n release");
      Swipe({0.5, 0.3}, {0.6, 0.3}, 0.5);  // steers it in the air
      RunMonkey(*this, 2);
      // The monkey may have wandered off into a menu or finished the level, so the bot first finds
      // its way back to a ball.
      LetBotPlayUntil(*this, true, kLongestWaitSeconds);
    }
    LetBotPlayUntil(*this, false, kLongestTrySeconds);
    if (IsBallInPlay()) RunCommand("SetLevelFinished");
    RunSeconds(2);
    State();  // walks everything that would be drawn
  }
}

// The engine lives only inside this function and is gone when it returns, so trials may be forked
// afterwards.
Json RemoteDefaults() {
  TrialGame game("");
  game.Boot();
  return Module<MarletTune>().Defaults();
}

Json AllSwitchesOn() { return WithEverySwitchOn(RemoteDefaults()); }

// Works on its own copy of the items: With(defaults, "TwoAdsInARow", "fsFrequency", 0) changes
// that field and leaves the caller's defaults as they were.
Json With(Json items, const std::string& item, const std::string& field, const Json& value) {
  return items.Set(item, items[item].Set(field, value));
}

}  // namespace toepoke
