#include <fmt/core.h>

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

/// The share of the levels of each zone that the bot wins at its first try when it aims like a person.
Figures AimedFirstTries() {
  constexpr int kSeeds = 8;
  constexpr bot::AimError kPersonsAim{.degrees = 4, .strength = 0.1f};
  WatchedGame game({.render = false});
  game.Boot();
  std::map<int, std::pair<int, int>> triesAndWins;
  for (const DesignedLevel& level : DesignedLevels()) {
    if (level.isBonus) continue;
    for (int seed = 0; seed < kSeeds; ++seed) {
      game.LoadLevel(level.zone, level.level);
      class Autoplay bot(game, kPersonsAim, seed * 7919 + level.zone * 31 + level.level);
      auto& [tries, wins] = triesAndWins[level.zone];
      ++tries;
      wins += bot.PlayLevel();
    }
  }
  Figures figures;
  for (const auto& [zone, counts] : triesAndWins) {
    figures.values[fmt::format("zone{:02}_pct", zone + 1)] = 100.0 * counts.second / counts.first;
  }
  figures.note = fmt::format("{} tries a level, aim within {} degrees and {}% of the strength", kSeeds,
                             kPersonsAim.degrees, RoundToInt(kPersonsAim.strength * 100));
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
const Measurement aimedFirstTries("AimedFirstTries", AimedFirstTries);
const Measurement dribbling("Ragdolls/dribbling", [] { return RagdollFrames(12); });
const Measurement shooting("Ragdolls/shooting", [] { return RagdollFrames(50); });

}  // namespace
}  // namespace toepoke
