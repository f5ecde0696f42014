/*
 * Supplies the managers and the level templates of the penalty and free kick interludes.
 * AddInterludeManagers reads each mode's levels from a config file, and AddInterludeTemplates
 * registers the goals, the wall and the clock that levels can name. Goals and clock report through
 * triggers, whose types come from the mode's own description.
 */
#include "content/levels/level_templates.h"
#include "content/levels/levels_database_reader.h"
#include "content/modes/interludes.h"
#include "content/opponents/opponent_templates.h"
#include "content/world/goal.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/assets.h"
#include "engine/scene/scene.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/modes/interlude_level.h"
#include "gameplay/modes/interlude_managers.h"

namespace toepoke {
namespace {

/// A saved or blocked ball may stop anywhere, so no volume could catch every miss.
class ShotClock : public Behaviour {
 public:
  float seconds = 2.5f;

  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  static constexpr float kSpotRadius = 1.5f;

  // The clock returns to zero whenever there is no ball, no active interlude or the result is no
  // longer in progress, which readies it for the next shot.
  void FixedUpdate() override {
    const Ref<GameEntity> ball = _contexts->game.ballEntity();
    const auto interlude = ActiveInterlude();
    if (!ball || !interlude || !ResultIs(_contexts->meta, GameResult::InProgress)) {
      _elapsed = 0;
      return;
    }
    const Vec3 fromSpot = ball->rigidBody().value->position() - ball->ballBehaviour().value->startPosition();
    // Distance matters just until the count begins: a ball 1 unit from its start leaves it at
    // zero, but one that has been beyond 1.5 and rebounds to 1 keeps it running.
    if (_elapsed == 0 && Length(fromSpot) < kSpotRadius) return;
    _elapsed += Time::deltaTime();
    if (_elapsed < seconds) return;
    _contexts->input.CreateEntity()->AddTrigger(true, nullptr, ball, interlude->mode.missTrigger);
  }

  Contexts* _contexts = nullptr;
  float _elapsed = 0;
};

template <class GoalBase, class Manager>
void BuildPayingGoal(GameObject& goal, const Json& settings) {
  // The type that BuildGoalWith offers is ignored in favour of the mode's own goalTrigger.
  BuildGoalWith(goal, settings, [&goal](GameObject& volume, TriggerType) {
    volume.AddComponent<GoalBase>(Manager::kMode.goalTrigger).goalBase = goal.transform();
  });
}

void BuildWall(GameObject& wall, const Json& settings) {
  auto& barrage = wall.AddComponent<FreekickBarrage>();
  settings.Read("xPositionLimit", barrage.xPositionLimit);
  // The men start hidden, and hang under one object so that a single switch shows them together.
  barrage.men = wall.AddChild("Men").SetActive(false);
  for (const float x : settings.Get<std::vector<float>>("men")) {
    BuildBystander(barrage.men->AddChild("WallMan", {x, 0, 0}));
  }
}

}  // namespace

void AddInterludeManagers(Scene& scene) {
  const Json levels = ReadJsonAsset("config/interludes.json");
  levels.AllowOnly({"penaltyLevel", "freekickLevel"});
  scene.Add("PenaltyManager").AddComponent<PenaltyManager>().penaltyLevel =
      ReadLevelsDatabase(levels["penaltyLevel"]);
  scene.Add("FreekickManager").AddComponent<FreekickManager>().freekickLevel =
      ReadLevelsDatabase(levels["freekickLevel"]);
}

void AddInterludeTemplates(LevelTemplates& templates) {
  templates.Add("PenaltyGoal", {"target"}, BuildPayingGoal<PenaltyGoalBase, PenaltyManager>);
  templates.Add("FreekickGoal", {"target"}, BuildPayingGoal<FreekickGoalBase, FreekickManager>);
  templates.Add("FreekickWall", {"men", "xPositionLimit"}, BuildWall);
  templates.Add("ShotClock", {"seconds"}, [](GameObject& clock, const Json& settings) {
    settings.Read("seconds", clock.AddComponent<ShotClock>().seconds);
  });
}

}  // namespace toepoke
