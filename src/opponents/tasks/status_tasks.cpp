/*
 * Answers an opponent tree's questions about the match and himself, and writes the flags that
 * other tasks read. Conditions do their work in Holds(), from the contexts, his entity or his
 * animator; actions do theirs in OnStart(). The opponent's parts come from OpponentTask::OnAwake,
 * so nothing here looks them up except the injector in ReportFall.
 */
#include "framework/bus/bus_system.h"
#include "gameplay/flow/match_queries.h"
#include "opponents/ai_injector.h"
#include "opponents/tasks/opponent_task.h"

namespace toepoke {
namespace {

class CheckGameState : public OpponentCondition {
  void Read(bt::Settings& settings) override { settings.Read("desiredState", desiredState); }
  bool Holds() override { return StateIs(_contexts->meta, desiredState); }

  GameState desiredState = GameState::Dribble;
};

class CheckGameResult : public OpponentCondition {
  void Read(bt::Settings& settings) override { settings.Read("desiredResult", desiredResult); }
  bool Holds() override { return ResultIs(_contexts->meta, desiredResult); }

  GameResult desiredResult = GameResult::InProgress;
};

class IsBallGrounded : public OpponentCondition {
  bool Holds() override {
    const Ref<GameEntity> ball = _contexts->game.ballEntity();
    // With no ball on the level the answer is true, so a tree that waits for the ball to land is
    // not held up.
    return !ball || ball->isGrounded();
  }
};

// Built on the plain condition, since it needs only its setting and none of the opponent's parts.
class CanGetUp : public bt::Condition {
  void Read(bt::Settings& settings) override { settings.Read("getUpAfterTackle", getUpAfterTackle); }
  bool Holds() override { return getUpAfterTackle.value(); }

  bt::Shared<bool> getUpAfterTackle;
};

class IsIntercepting : public OpponentCondition {
  bool Holds() override { return entity().isIntercepting(); }
};

class IsDead : public OpponentCondition {
  bool Holds() override { return entity().isDead(); }
};

/// False while he is limp, whoever felled him. A tree notices a revive or a restart by this.
class IsOnHisFeet : public OpponentCondition {
  bool Holds() override { return _animator->enabled(); }
};

class SetDead : public OpponentAction {
  void Read(bt::Settings& settings) override { settings.Read("isDead", isDead); }
  // The value is read at each start, so the same task can mark him dead or revive him, and IsDead
  // reads the same flag.
  void OnStart() override { entity().isDead(isDead.value()); }

  bt::Shared<bool> isDead;
};

class SetStunned : public OpponentAction {
  void Read(bt::Settings& settings) override { settings.Read("enableStun", enableStun); }
  void OnStart() override { entity().isStunned(enableStun.value()); }

  bt::Shared<bool> enableStun;
};

class SetMood : public OpponentAction {
  void Read(bt::Settings& settings) override { settings.Read("mood", mood); }
  void OnStart() override { entity().ReplaceRequestMood(mood.value()); }

  bt::Shared<MoodType> mood;
};

/// Lets him attack again after a get-up.
class ClearGotUp : public OpponentAction {
  void OnStart() override {
    // While the boss feature is on, Tackle and Intercept skip their start as long as this flag is
    // set.
    if (_ragdollGetUp) _ragdollGetUp->isGotUp = false;
  }
};

/// Puts the fall on the bus as a slide would have.
class ReportFall : public OpponentAction {
  // Tackle::Fall makes the same call, so listeners such as the tackle counter cannot tell the two
  // apart.
  void OnStart() override { BusSystem::CallEnemyDown(*gameObject().GetComponent<AIInjector>()); }
};

}  // namespace

void AddStatusTasks(bt::TaskCatalogue& tasks) {
  tasks.Add<CheckGameState>("CheckGameState");
  tasks.Add<CheckGameResult>("CheckGameResult");
  tasks.Add<IsBallGrounded>("IsBallGrounded");
  tasks.Add<CanGetUp>("CanGetUp");
  tasks.Add<IsIntercepting>("IsIntercepting");
  tasks.Add<IsDead>("IsDead");
  tasks.Add<IsOnHisFeet>("IsOnHisFeet");
  tasks.Add<SetDead>("SetDead");
  tasks.Add<SetStunned>("SetStunned");
  tasks.Add<SetMood>("SetMood");
  tasks.Add<ClearGotUp>("ClearGotUp");
  tasks.Add<ReportFall>("ReportFall");
}

}  // namespace toepoke
