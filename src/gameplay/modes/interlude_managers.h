#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "framework/bus/bus_system.h"
#include "model/game_state.h"
#include "model/values.h"

namespace toepoke {

class CoinFlowManager;
class Contexts;
class FreekickBarrage;
class GameStateService;
class InterludeRewardText;
class InterludeStreakUI;
class InterludeTutorial;
struct InterludeConfig;
struct LevelsDatabase;

/// What one of the two interludes calls the things that both have.
struct InterludeMode {
  /// In the key-value store.
  const char* multiplicatorKey;
  const char* highScoreKey;
  const char* tutorialKey;

  const char* continuePlacement;
  const char* tryAgainPlacement;

  TriggerType goalTrigger;
  TriggerType missTrigger;
  GameResult scoreResult;
  GameResult missResult;
  GameState scoreState;
  GameState tryAgainState;
  GameState gameOverState;

  BusEvent<bool> (*OnArrange)();
  BusRaiser<bool> CallArrange;
  BusRaiser<> CallScored;
  BusRaiser<> CallMissed;
};

/// Runs a penalty or a free-kick interlude. The level service slots one in between normal levels; the player
/// then shoots until he misses, and each goal pays more than the one before.
class InterludeManager : public Behaviour {
 public:
  const InterludeMode& mode;
  /// Its first level is the one played.
  std::shared_ptr<LevelsDatabase> level;
  bool isLevelActive = false;
  /// Goals in this interlude.
  int streak = 0;
  /// The second chance has been used.
  bool isRewardAdShown = false;
  /// Earned since the last payout.
  int rewardCoin = 0;

  /// These are empty until the views have introduced themselves.
  Ref<CoinFlowManager> coinFlowManager;
  Ref<InterludeTutorial> tutorial;
  Ref<InterludeRewardText> rewardText;

  void Inject(GameStateService& gameStateService, Contexts& contexts);

  virtual bool isSwitchedOn() const = 0;
  virtual const InterludeConfig& config() const = 0;
  /// The mode's field of the game manager.
  virtual Ref<InterludeStreakUI>& streakUI() const = 0;

  /// Before its level is loaded.
  void Enter();
  /// Before the normal levels go on.
  virtual void Leave();

  /// Straight from the key-value store, 0 when missing.
  static int GetValue(const char* key);
  static void SetValue(const char* key, int value);
  /// That of the next goal.
  virtual int GetMultiplicator() const { return GetValue(mode.multiplicatorKey); }
  void SaveMultiplicator(int value) const { SetValue(mode.multiplicatorKey, value); }
  int GetHighScore() const { return GetValue(mode.highScoreKey); }
  void SetHighScore(int value) const { SetValue(mode.highScoreKey, value); }
  /// 1 once the player has had the hint.
  virtual int GetTutorial() const { return GetValue(mode.tutorialKey); }
  void SetTutorial(int value) const { SetValue(mode.tutorialKey, value); }

  /// Whether a ball that enters a goal volume now decides the shot. One step may take it through several
  /// volumes, and only the first of them is told yes.
  bool ClaimGoal();

 protected:
  explicit InterludeManager(const InterludeMode& mode) : mode(mode) {}

  void BeginLevel();
  void CountGoal();
  void PayOut();

 private:
  void Update() override;

  GameStateService* _gameStateService = nullptr;
  Contexts* _contexts = nullptr;
  float _lastGoalTime = -1;
};

/// Penalties. A good run narrows the goal of the next interlude.
class PenaltyManager : public InterludeManager {
 public:
  static constexpr InterludeMode kMode{.multiplicatorKey = "Reward Multiplicator",
                                       .highScoreKey = "Penalty High Score",
                                       .tutorialKey = "Tutorial",
                                       .continuePlacement = "penalty_button",
                                       .tryAgainPlacement = "penalty_try_again",
                                       .goalTrigger = TriggerType::PenaltyGoal,
                                       .missTrigger = TriggerType::PenaltyMiss,
                                       .scoreResult = GameResult::PenaltyScore,
                                       .missResult = GameResult::PenaltyMiss,
                                       .scoreState = GameState::PenaltyScore,
                                       .tryAgainState = GameState::PenaltyTryAgain,
                                       .gameOverState = GameState::PenaltyGameOver,
                                       .OnArrange = BusSystem::OnPenaltyArrange,
                                       .CallArrange = BusSystem::CallOnPenaltyArrange,
                                       .CallScored = BusSystem::CallPenaltyScored,
                                       .CallMissed = BusSystem::CallPenaltyMissed};

  std::shared_ptr<LevelsDatabase>& penaltyLevel = level;
  bool& isPenaltyLevelActive = isLevelActive;
  int& scoredPenalty = streak;
  Ref<InterludeTutorial>& penaltyTutorial = tutorial;
  Ref<InterludeRewardText>& penaltyRewardText = rewardText;

  Ref<Transform> goalBase;
  /// That of the first goal seen.
  Vec3 normalScale{1};

  PenaltyManager() : InterludeManager(kMode) {}
  static Ref<PenaltyManager> Registered();

  bool isSwitchedOn() const override;
  const InterludeConfig& config() const override;
  Ref<InterludeStreakUI>& streakUI() const override;
  int GetMultiplicator() const override;
  int GetTutorial() const override;

  void SetGoalBase(Transform& goal);

 private:
  void OnEnable() override;
  void Start() override;
  void ChangeGoalSize();
  void OnLevelLoad();
  void OnPenaltyScored() { CountGoal(); }
  void OnPenaltyMissed();

  bool _knowsNormalScale = false;
};

/// Free kicks, past a wall.
class FreekickManager : public InterludeManager {
 public:
  static constexpr InterludeMode kMode{.multiplicatorKey = "Freekick Reward Multiplicator",
                                       .highScoreKey = "Freekick High Score",
                                       .tutorialKey = "Freekick Tutorial",
                                       .continuePlacement = "game_over_freekick_button",
                                       .tryAgainPlacement = "freekick_try_again_button",
                                       .goalTrigger = TriggerType::FreekickGoal,
                                       .missTrigger = TriggerType::FreekickMiss,
                                       .scoreResult = GameResult::FreekickScore,
                                       .missResult = GameResult::FreekickMiss,
                                       .scoreState = GameState::FreekickScore,
                                       .tryAgainState = GameState::FreekickTryAgain,
                                       .gameOverState = GameState::FreekickGameOver,
                                       .OnArrange = BusSystem::OnFreekickArrange,
                                       .CallArrange = BusSystem::CallOnFreekickArrange,
                                       .CallScored = BusSystem::CallFreekickScored,
                                       .CallMissed = BusSystem::CallFreekickyMissed};

  std::shared_ptr<LevelsDatabase>& freekickLevel = level;
  bool& isFreekickLevelActive = isLevelActive;
  int& scoredGoal = streak;
  Ref<InterludeTutorial>& freekickTutorial = tutorial;
  Ref<InterludeRewardText>& freekickRewardText = rewardText;

  Ref<FreekickBarrage> freekickBarrage;
  /// This level's payout has run.
  bool isFreekickMissed = false;

  FreekickManager() : InterludeManager(kMode) {}
  static Ref<FreekickManager> Registered();

  bool isSwitchedOn() const override;
  const InterludeConfig& config() const override;
  Ref<InterludeStreakUI>& streakUI() const override;
  void Leave() override;

 private:
  void OnEnable() override;
  void Start() override;
  void OnLevelLoad();
  void OnFreekickScored() { CountGoal(); }
  void OnFreekickMissed();
};

/// The manager whose level is being played, or empty.
Ref<InterludeManager> ActiveInterlude();
/// The manager whose levels are slotted in, or empty. With both switched on it is the penalties'.
Ref<InterludeManager> SwitchedOnInterlude();

}  // namespace toepoke
