/*
 * Keeps the round score in the meta context. Beaten defenders and goals add to it through
 * `AddScore`, which also creates an entity describing each change. The total carries over from
 * level to level, and goes back to 0 at start-up, in the main menu before a zone's first level,
 * and on a zone restart. `MaxScoreSystem` stands apart: it computes a ceiling from the same
 * configured points without touching the round score.
 */
#include "gameplay/score/score_systems.h"

#include "engine/core/saturating.h"
#include "framework/remote_config/levels.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/modes/interlude_managers.h"
#include "model/context_systems.h"

namespace toepoke {
namespace {

void AddScore(MetaContext& meta, int amount, ScoreChangeReason reason) {
  // The sum stops at the limit of `int` instead of overflowing, which would be undefined for a
  // signed value.
  meta.ReplaceRoundScore(SaturatedSum(meta.roundScore().value, amount));
  meta.CreateEntity()->AddScoreChanged(amount, reason);
}

class ResetScoreSystem : public EnterGameStateSystem {
 public:
  explicit ResetScoreSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::MainMenu) {}

  // `AddScore` reads the old score before replacing it, so a value has to exist before the first
  // points come in.
  void Initialize() override { _contexts.meta.ReplaceRoundScore(0); }

 private:
  // Entering the menu at a later level keeps the points, because the zone is still under way.
  void OnEnter(GameState) override {
    // An interlude is level 0 of its own database, but the zone goes on after it.
    if (_contexts.meta.currentLevel().value == 0 && !ActiveInterlude()) _contexts.meta.ReplaceRoundScore(0);
  }
};

void ResetRoundScore(Contexts& contexts) { contexts.meta.ReplaceRoundScore(0); }

/// A zone begun again counts from nothing, also when the restart passes its menu by.
using ResetScoreOnZoneRestartSystem =
    WhenAdded<InputReactiveSystem, InputMatcher::RestartZoneRequest, ResetRoundScore>;

/// Scores each defender that gains `kBeaten` without having touched the ball.
template <const ecs::Matcher<GameEntity>& kBeaten>
class BeatenDefenderScoreSystem : public GameReactiveSystem {
 public:
  explicit BeatenDefenderScoreSystem(Contexts& contexts) : GameReactiveSystem(contexts, kBeaten) {}

 private:
  // The component is tested again in case it has gone since the entity was collected. A defender
  // that touched the ball earns nothing, even if it also fell.
  bool Filter(const GameEntity& entity) override {
    return entity.isDefender() && entity.Matches(kBeaten.query()) && !entity.isIntercepted();
  }
  void Execute(const Entities& defenders) override {
    if (!StateIs(_contexts.meta, GameState::Dribble)) return;
    // Points are added once per defender, so each gets its own change entry: two beaten in one
    // step at 10 points give two entries of 10, not one of 20.
    for (std::size_t i = 0; i < defenders.size(); ++i) {
      AddScore(_contexts.meta, Remote<ScoreConfig>().tackle, ScoreChangeReason::Tackle);
    }
  }
};

using TackleScoreSystem = BeatenDefenderScoreSystem<GameMatcher::Dead>;
using AvoidedScoreSystem = BeatenDefenderScoreSystem<GameMatcher::AvoidedAtLeastOnce>;

class GoalScoreSystem : public MetaReactiveSystem {
 public:
  explicit GoalScoreSystem(Contexts& contexts) : MetaReactiveSystem(contexts, MetaMatcher::GameResult) {}

 private:
  void Execute(const Entities&) override {
    MetaContext& meta = _contexts.meta;
    const auto& points = Remote<ScoreConfig>();
    // The two results exclude each other, so a perfect goal earns its own points in place of the
    // plain goal's, not on top of them.
    if (ResultIs(meta, GameResult::Scored)) AddScore(meta, points.goal, ScoreChangeReason::Goal);
    if (ResultIs(meta, GameResult::ScoredPerfectly))
      AddScore(meta, points.perfectGoal, ScoreChangeReason::Perfect_Goal);
  }
};

}  // namespace

ScoreSystems::ScoreSystems(Contexts& contexts) {
  Add<ResetScoreSystem>(contexts);
  Add<ResetScoreOnZoneRestartSystem>(contexts);
  Add<TackleScoreSystem>(contexts);
  Add<GoalScoreSystem>(contexts);
  Add<AvoidedScoreSystem>(contexts);
}

void MaxScoreSystem::OnEnter(GameState) {
  const auto& points = Remote<ScoreConfig>();
  const int defenders = _contexts.game.GetGroup(GameMatcher::Defender).count();
  // With 10 points for a tackle, 5 defenders and 50 for a goal, this gives 10 * 5 + 50 = 100. Both
  // steps saturate, so large configured values cannot wrap round to a negative maximum.
  maxScore = SaturatedSum(SaturatedProduct(points.tackle, defenders), points.goal);
  starsAwarded = false;
  _contexts.meta.ReplaceMaxScore(maxScore);
}

}  // namespace toepoke
