#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace toepoke {

class CoinFlowManager;
class Contexts;
class FreekickBarrage;
class GameStateService;
class InterludeRewardText;
class InterludeStreakUI;
class InterludeTutorial;
struct LevelsDatabase;

/// Where an interlude keeps its numbers in the key-value store.
struct InterludeKeys {
  const char* multiplicator;
  const char* highScore;
  const char* tutorial;
};

/// What penalties and free kicks have in common. The level service slots one in between normal levels; the
/// player then shoots until he misses, and each goal pays more than the one before.
class InterludeManager : public Behaviour {
 public:
  const InterludeKeys keys;
  /// The second chance has been used.
  bool isRewardAdShown = false;
  /// Earned since the last payout.
  int rewardCoin = 0;

  /// This and the views are empty until they have introduced themselves.
  Ref<CoinFlowManager> coinFlowManager;

  void Inject(GameStateService& gameStateService, Contexts& contexts);

  virtual bool isSwitchedOn() const = 0;
  virtual bool isLevelActive() const = 0;
  /// Goals in this interlude.
  virtual int& streak() = 0;
  /// What a goal pays before it is multiplied.
  virtual int coinsPerGoal() const = 0;
  virtual Ref<InterludeStreakUI> streakUI() const = 0;
  virtual Ref<InterludeTutorial>& tutorial() = 0;
  virtual Ref<InterludeRewardText>& rewardText() = 0;

  /// Straight from the key-value store, 0 when missing.
  static int GetValue(const char* key);
  static void SetValue(const char* key, int value);
  /// That of the next goal.
  virtual int GetMultiplicator() const;
  void SaveMultiplicator(int value) const;
  int GetHighScore() const;
  void SetHighScore(int value) const;
  /// 1 once the player has had the hint.
  virtual int GetTutorial() const;
  void SetTutorial(int value) const;

  /// Whether a ball that enters a goal volume now decides the shot. One step may take it through several
  /// volumes, and only the first of them is told yes.
  bool ClaimGoal();

 protected:
  explicit InterludeManager(InterludeKeys keys) : keys(keys) {}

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
  /// Its first level is the one played.
  std::shared_ptr<LevelsDatabase> penaltyLevel;
  Ref<Transform> goalBase;
  /// That of the first goal seen.
  Vec3 normalScale{1};
  int scoredPenalty = 0;
  bool isPenaltyLevelActive = false;
  Ref<InterludeTutorial> penaltyTutorial;
  Ref<InterludeRewardText> penaltyRewardText;

  PenaltyManager() : InterludeManager({"Reward Multiplicator", "Penalty High Score", "Tutorial"}) {}
  static Ref<PenaltyManager> Registered();

  bool isSwitchedOn() const override;
  bool isLevelActive() const override { return isPenaltyLevelActive; }
  int& streak() override { return scoredPenalty; }
  Ref<InterludeTutorial>& tutorial() override { return penaltyTutorial; }
  Ref<InterludeRewardText>& rewardText() override { return penaltyRewardText; }
  int coinsPerGoal() const override;
  Ref<InterludeStreakUI> streakUI() const override;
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
  std::shared_ptr<LevelsDatabase> freekickLevel;
  bool isFreekickLevelActive = false;
  int scoredGoal = 0;
  Ref<FreekickBarrage> freekickBarrage;
  Ref<InterludeTutorial> freekickTutorial;
  Ref<InterludeRewardText> freekickRewardText;
  /// This level's payout has run.
  bool isFreekickMissed = false;

  FreekickManager()
      : InterludeManager({"Freekick Reward Multiplicator", "Freekick High Score", "Freekick Tutorial"}) {}
  static Ref<FreekickManager> Registered();

  bool isSwitchedOn() const override;
  bool isLevelActive() const override { return isFreekickLevelActive; }
  int& streak() override { return scoredGoal; }
  Ref<InterludeTutorial>& tutorial() override { return freekickTutorial; }
  Ref<InterludeRewardText>& rewardText() override { return freekickRewardText; }
  int coinsPerGoal() const override;
  Ref<InterludeStreakUI> streakUI() const override;

 private:
  void OnEnable() override;
  void Start() override;
  void OnLevelLoad();
  void OnFreekickScored() { CountGoal(); }
  void OnFreekickMissed();
};

/// The registered manager while its level is being played, otherwise empty.
Ref<PenaltyManager> ActivePenalty();
Ref<FreekickManager> ActiveFreekick();
/// Whichever of the two there is.
Ref<InterludeManager> ActiveInterlude();

}  // namespace toepoke
