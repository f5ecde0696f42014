#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/assets.h"
#include "engine/scene/scene.h"
#include "gameplay/ball/ball_behaviour.h"
#include "measurement.h"
#include "model/contexts.h"
#include "opponents/ragdoll/ragdoll.h"
#include "playtest/autoplay.h"
#include "timing.h"
#include "watched_game.h"

namespace toepoke {
namespace {

constexpr int kRagdolls = 10;
constexpr int kRounds = 40;
/// Short enough that nobody has come to rest by the end of it.
constexpr int kFramesInRound = 60;

Figures Autoplay() {
  WatchedGame game({.render = false});
  game.Boot();
  const double start = game.clock.Seconds();
  const Stopwatch watch;
  game.Run(fmt::format("autoplay {}", DesignedZoneCount()));
  const double playedMs = (game.clock.Seconds() - start) * 1000;
  return {{{"times_real_time", playedMs / watch.wall()}, {"played_s", playedMs / 1000}}};
}

/// As many as levels.json designs. A bench cannot ask the game before it has booted.
constexpr int kDesignedZones = 15;

/// How often a bot wins a level at its first try, and where it lost, for notes.
struct FirstTries {
  int tries = 0;
  int wins = 0;
  double seconds = 0;
  std::vector<std::string> losses;

  double percent() const { return tries ? 100.0 * wins / tries : 0; }
};

/// One try from the kick-off, by a new bot who has lost nowhere yet, in a game launched anew so that nothing
/// is left of the try before. A bot that gets stuck has lost it too.
void PlayFirstTry(WatchedGame& game, const DesignedLevel& level, bot::AimError error, int seed,
                  FirstTries& counts) {
  game.Relaunch();
  game.Boot();
  game.LoadLevel(level.zone, level.level);
  const std::string& scene = Contexts::sharedInstance().meta.currentLevel().sceneName;
  if (scene != level.scene) throw PlaytestError(fmt::format("{} came up for {}", scene, level.scene));
  bool isWon = false;
  const double start = game.clock.Seconds();
  try {
    class Autoplay bot(game, error, seed);
    isWon = bot.PlayLevel();
  } catch (const PlaytestError&) {
  }
  ++counts.tries;
  counts.seconds += game.clock.Seconds() - start;
  counts.wins += isWon;
  if (!isWon) counts.losses.push_back(fmt::format("{} seed {}", level.scene, seed));
}

/// The share of first tries in a zone's levels won by a bot whose thumb strays as a person's does, and by one
/// whose aim is true. Each try begins at a fresh kick-off, so nothing is learnt from the one before.
Figures FirstTriesIn(int zone) {
  constexpr int kSeeds = 12;
  constexpr int kUnerringSeeds = 3;
  constexpr bot::AimError kPersonsAim{.degrees = 4, .strength = 0.1f};
  WatchedGame game({.render = false});
  game.Boot();
  if (DesignedZoneCount() != kDesignedZones)
    throw PlaytestError(
        fmt::format("the bench knows {} zones, the game {}", kDesignedZones, DesignedZoneCount()));
  FirstTries aimed, unerring;
  for (const DesignedLevel& level : DesignedLevels()) {
    if (level.isBonus || level.zone != zone) continue;
    for (int seed = 0; seed < kSeeds; ++seed)
      PlayFirstTry(game, level, kPersonsAim, seed * 7919 + level.zone * 31 + level.level, aimed);
    for (int seed = 0; seed < kUnerringSeeds; ++seed) PlayFirstTry(game, level, {}, seed, unerring);
  }
  Figures figures{{{"person_pct", aimed.percent()},
                   {"unerring_pct", unerring.percent()},
                   {"try_s", aimed.seconds / std::max(aimed.tries, 1)}}};
  figures.note =
      fmt::format("{} and {} tries a level; lost: {}", kSeeds, kUnerringSeeds, fmt::join(aimed.losses, ", "));
  if (!unerring.losses.empty())
    figures.note += fmt::format("; unerring lost: {}", fmt::join(unerring.losses, ", "));
  return figures;
}

auto& Defenders() { return Contexts::sharedInstance().game.GetGroup(GameMatcher::Ragdoll); }

/// The one with the most objects.
DesignedLevel BusiestLevel(WatchedGame& game) {
  std::pair<int, DesignedLevel> busiest{};
  for (const DesignedLevel& level : DesignedLevels()) {
    game.LoadLevel(level.zone, level.level);
    if (Scenes::objectCount() > busiest.first) busiest = {Scenes::objectCount(), level};
  }
  return busiest.second;
}

/// Adds a huddle of defenders ahead of the ball, so that they fall over each other as well.
void AddDefenders(const DesignedLevel& level, int count) {
  const std::string path = "levels/" + level.scene + ".json";
  Json file = ReadJsonAsset(path);
  Json objects = file["objects"];
  for (int i = 0; i < count; ++i) {
    const Vec3 place(2.5f * (i % 4 - 1.5f), 0, 6 + 2.5f * (i / 4));
    objects.Add(Json::Object().Set("template", "Defender").Set("at", place));
  }
  OverrideAsset(path, file.Set("objects", objects).Dump());
}

void KnockOver(int count) {
  for (GameEntity* defender : Defenders()) {
    if (count-- == 0) return;
    auto& ragdoll = dynamic_cast<Component&>(*defender->ragdoll().value);
    defender->ragdoll().value->DoRagdoll(true);
    for (const auto& limb : ragdoll.gameObject().GetComponentsInChildren<Rigidbody>()) {
      if (&limb->gameObject() == &ragdoll.gameObject()) continue;
      limb->velocity({Random::Range(-3.f, 3.f), Random::Range(3.f, 8.f), Random::Range(-3.f, 3.f)});
    }
  }
}

/// Whole frames and bare physics steps take turns, so that both meet the same poses and contacts. A fast
/// ball makes physics cut each step into slices.
Figures RagdollFrames(float ballSpeed) {
  WatchedGame game({.render = false});
  game.Boot();
  const DesignedLevel level = BusiestLevel(game);
  game.LoadLevel(level.zone, level.level);
  AddDefenders(level, kRagdolls - Defenders().count());

  Samples frames, steps;
  for (int round = 0; round < kRounds; ++round) {
    game.LoadLevel(level.zone, level.level);
    game.RunSeconds(1);
    game.Swipe({0.5, 0.2}, {0.5, 0.22}, 0.2);
    KnockOver(kRagdolls);
    Rigidbody& ball = *Contexts::sharedInstance().game.ballEntity()->rigidBody().value;
    const Vec3 spot = ball.position();
    for (int frame = 0; frame < kFramesInRound; ++frame) {
      const bool isBare = (frame + round) % 2;
      ball.position(spot).velocity(kForward * ballSpeed);
      const Stopwatch watch;
      isBare ? Physics::Simulate(Time::kFixedStep) : game.RunFrames();
      (isBare ? steps : frames).Add(watch.cpu());
    }
  }
  return {{{"frame_p99_ms", frames.Percentile(99)},
           {"frame_ms", frames.Mean()},
           {"physics_ms", steps.Mean()},
           {"times_physics", frames.Mean() / steps.Mean()}},
          Whereabouts()};
}

const Measurement autoplay("Autoplay", Autoplay);
const Measurement dribbling("Ragdolls/dribbling", [] { return RagdollFrames(12); });
const Measurement shooting("Ragdolls/shooting", [] { return RagdollFrames(50); });

const bool firstTries = [] {
  for (int zone = 0; zone < kDesignedZones; ++zone)
    Measurement(fmt::format("FirstTries/zone{:02}", zone + 1), [zone] { return FirstTriesIn(zone); });
  return true;
}();

}  // namespace
}  // namespace toepoke
