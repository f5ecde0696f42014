#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/container.h"
#include "engine/scene/behaviour.h"
#include "framework/managers/screen_behaviours.h"
#include "model/economy.h"
#include "model/listeners.h"

namespace toepoke {

class AIInjector;
class CoinFlowManager;
class Contexts;
class ScrollRectSwipe;
namespace GUI {
class Window;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The first three are pages, the rest rows, each with its own counter.
enum class AchivementType {
  NormalAchivement,
  EpicAchivement,
  HeroicAchivement,
  FirstLogin,
  ScoreGoals,
  ScorePerfectGoals,
  Tackles,
  TournamentWins,
  CompletedZones,
};

/// Which counter completes a tier. Nothing counts long-distance goals.
enum class AchivementActionType {
  Goal,
  ReachZone,
  Tackle,
  WinTournament,
  Login,
  ScorePerfectGoal,
  LongDistanceGoal
};

/// One tier of one row. Its three flags live in the store under its three keys.
struct AchievementTaskConfig {
  std::string unLockedSprite;
  std::string achivementName;
  int targetActionCount = 1;
  AchivementType achivementType = AchivementType::ScoreGoals;
  AchivementActionType achivementActionType = AchivementActionType::Goal;
  ResourceType resourceType = ResourceType::Coin;
  /// Always paid in coins.
  int resourceAmount = 0;
  std::string taskComplitionText;
  std::string achivementRewardName;
  std::string achivementNotificationName;

  bool isCompleted = false;
  bool isRewardTaken = false;
  bool isNotificationShown = false;

  const std::string& graphics() const { return unLockedSprite; }
  bool GetIsUnlocked();
  void SaveIsUnlocked(bool isUnlocked);
  static bool GetBoolValue(const std::string& key);
  static void SetBoolValue(const std::string& key, bool value);
  /// Reads the three flags.
  void Load();
  /// Completed, and its coins not yet taken.
  bool IsClaimable() const { return isCompleted && !isRewardTaken; }
};

using TaskConfig = std::shared_ptr<AchievementTaskConfig>;

struct AchievementsTaskConfigDatabase {
  std::vector<TaskConfig> achivementsTaskConfigs;

  /// The tiers of one row, in order.
  std::vector<TaskConfig> TiersOf(AchivementType type) const;
};

/// Keeps the six counters, completes every tier whose target a counter reaches, and says so on the bus.
class AchievementManager : public Object,
                           public di::IInitializable,
                           public di::IDisposable,
                           public IAnyGameResultListener {
 public:
  int firstLogin = 0;
  int goalCount = 0;
  int perfectGoalCount = 0;
  int tackleCount = 0;
  int tournamentWinCount = 0;
  int zoneCount = 0;

  void Inject(Contexts& contexts, AchievementsTaskConfigDatabase& database);
  void Initialize() override;
  void Dispose() override;
  void OnAnyGameResult(MetaEntity& entity, GameResult value) override;

  bool IsAnyAchievementRewardReady() const;
  int GetActionValue(AchivementType type) const;
  void ResetActionCounter(AchivementType type);
  static int GetIntValue(const std::string& key);
  static void SetIntValue(const std::string& key, int value);

  void CountGoals(GameResult result);
  void CountTackles(AIInjector&);
  void CountApplicationStarted();
  void CountTournamentWins();
  void CountZones();

 private:
  void Count(int& counter, const char* key, AchivementActionType action);

  Contexts* _contexts = nullptr;
  AchievementsTaskConfigDatabase* _database = nullptr;
};

struct AchievementManagerInstaller {
  void InstallBindings(di::Container& container) const;
};

/// One row of the missions tab: the current tier, its progress, and its claim.
class AchivementTypeView : public Behaviour {
 public:
  AchivementType achivementType = AchivementType::ScoreGoals;
  std::string achivementTypeName;
  std::vector<TaskConfig> items;
  /// One for each tier; with too few the last is used again.
  std::vector<std::string> bgSprites;
  int currentAchivementIndex = 0;
  TaskConfig currentAchievement;
  int rewardAmount = 0;

  Ref<ui::Image> background;
  Ref<ui::Image> image;
  Ref<ui::Text> descriptionText;
  Ref<ui::Text> rewardText;
  Ref<ui::Text> stateText;
  /// A filled image.
  Ref<ui::Image> slider;
  Ref<ui::Button> claimButton;
  Ref<ui::Text> claimButtonText;
  Ref<GameObject> rewardGroup;
  Ref<GameObject> stateGroup;
  Ref<GameObject> completedImage;
  Ref<CoinFlowManager> coinFlowManager;

  void Inject(AchievementManager& manager, AchievementsTaskConfigDatabase& database);
  void Refresh();
  void ClaimReward();

 private:
  void Start() override;
  Routine LoadTiers();
  Routine ShowClaimLater();
  void SetSlider(float value);

  AchievementManager* _manager = nullptr;
  AchievementsTaskConfigDatabase* _database = nullptr;
};

/// Slides in over the menu to announce the last tier that was completed.
class AchivementNotificationView : public Behaviour, public IAnyGameStateListener {
 public:
  Ref<Transform> container;
  Ref<ui::Image> image;
  Ref<ui::Text> text;

  void Inject(Contexts& contexts);
  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;

 private:
  void OnEnable() override;
  void Start() override;
  Routine Announce();

  TaskConfig _task;
  Task<> _announcement;
};

/// The way into the achievements, with a bubble for every new completion.
class AchivementRoomButton : public Behaviour, public IRoomButton {
 public:
  Ref<GameObject> buttonContainer;
  Ref<ui::Button> button;
  Ref<GameObject> notificationBubble;

 private:
  void OnEnable() override;
  void Start() override;
};

/// A burst of confetti for the screens that ask for one.
class AchivementConfettiView : public Behaviour {
 public:
  Ref<GameObject> confetti;

  void EnableConfetti(bool isEnabled);

 private:
  Routine HideLater();
};

/// Tags a page of the achievements.
class AchivementPageView : public Behaviour {
 public:
  AchivementType achivementType = AchivementType::NormalAchivement;
};

/// Opens the achievements on their first page, scrolled to the top.
class SelectAchivementPage : public Behaviour {
 public:
  Ref<ScrollRectSwipe> scrollRectSwipe;

 private:
  void Awake() override;
  void OnOpened();

  std::vector<std::pair<AchivementType, int>> _pages;
};

}  // namespace toepoke
