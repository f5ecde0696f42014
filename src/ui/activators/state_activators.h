#pragma once

#include "model/contexts.h"
#include "ui/activators/go_activator.h"

// The activators that follow the state of the game.
namespace toepoke {

class LevelService;
class ResourceService;

/// Agrees while the level has a goalkeeper, whatever `activate` is.
class GoalieEntityAliveActivator final : public GOActivator,
                                         public IAnyGameStateListener,
                                         public IAnyCurrentLevelListener,
                                         public IAnyGoalieListener {
 public:
  void Inject(Contexts& contexts) override;
  bool ShouldEnable() const override;

  void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
  void OnAnyCurrentLevel(MetaEntity&, int, const std::string&) override { WatchLevel(); }
  void OnAnyGoalie(GameEntity&) override { UpdateVisibility(); }

 private:
  void WatchLevel();

  Ref<GameEntity> _gameListener;  // goes with the level
};

/// Follows whether the player can pay for a reward with a skip ticket. `activate` is ignored.
class SkipTicketActivator : public GOActivator, public IAnyStoredResourcesListener {
 public:
  void Init(ResourceService& resourceService, Contexts& contexts);
  static constexpr auto kInjectionMethod = &SkipTicketActivator::Init;

  void OnAnyStoredResources(MetaEntity&, const ResourceAmounts&) override { UpdateVisibility(); }

 protected:
  bool HasUsableTicket() const;

 private:
  ResourceService* _resourceService = nullptr;
};

class IsSkipitABTestAndHasSkipitsActivator final : public SkipTicketActivator {
 public:
  bool ShouldEnable() const override { return HasUsableTicket(); }
};

class NotSkipitABTestOrHasNoSkipitsActivator final : public SkipTicketActivator {
 public:
  bool ShouldEnable() const override { return !HasUsableTicket(); }
};

/// Picks a variant of the tournament button. While features unlock by zone, it leaves its object as it was
/// built until the zone next changes.
class MainMenuTournamentUnlockableTestActivator final : public GOActivator, public IAnyCurrentStageListener {
 public:
  void Inject(Contexts& contexts, LevelService& levelService);

  bool ShouldEnable() const override;
  void OnAnyCurrentStage(MetaEntity&, int, const std::shared_ptr<LevelSet>&) override { UpdateVisibility(); }

 private:
  void Start() override;

  LevelService* _levelService = nullptr;
};

/// Agrees from the zone in which the upgrades begin, when their switch equals `activate`.
class MetaUpgradesABTestActivator final : public GOActivator, public IAnyCurrentStageListener {
 public:
  bool ShouldEnable() const override;
  void OnAnyCurrentStage(MetaEntity&, int, const std::shared_ptr<LevelSet>&) override { UpdateVisibility(); }

 private:
  void Start() override;
};

/// Agrees outside bonus levels or, with `activate` off, inside them. It waits for the next level to act.
class NonBonusLevelActivator final : public GOActivator, public IAnyCurrentLevelListener {
 public:
  bool ShouldEnable() const override { return _contexts->meta.hasBonusLevel() != activate; }
  void OnAnyCurrentLevel(MetaEntity&, int, const std::string&) override { UpdateVisibility(); }

 private:
  void Start() override { _contexts->meta.CreateEntity(this)->AddAnyCurrentLevelListener(this); }
};

}  // namespace toepoke
