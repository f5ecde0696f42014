#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "model/listeners.h"
#include "opponents/cosmetics/enemy_cosmetic_config.h"
#include "progression/achievement_counters/achievement_counters.h"
#include "progression/trophies/trophies.h"

namespace toepoke {

class MarletAdService;
namespace GUI {
class Window;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// A defender's look on a shelf of the menu, won or not yet, with the zone that brings it.
class ChampionView : public Behaviour {
 public:
  Ref<ui::Text> _description;
  Ref<Transform> _spawnPivot;
  Cosmetic _config;

  void RefreshView();
  void DisableView();

 private:
  void Awake() override;
  void Initialise();

  Ref<GameObject> _shown;
  Ref<GUI::Window> _window;
};

/// A cup on a shelf of the menu, in its won or its not-yet material.
class TrophyView : public Behaviour {
 public:
  Ref<ui::Text> _description;
  Ref<Transform> _spawnPivot;
  Trophy _config;

  void Inject(TrophyRoomManager& trophyRoomManager) { _trophyRoomManager = &trophyRoomManager; }
  void RefreshView();
  void DisableView();

 private:
  void Awake() override;
  void Initialise();

  TrophyRoomManager* _trophyRoomManager = nullptr;
  Ref<GameObject> _shown;
  Ref<GUI::Window> _window;
};

/// One line of the missions panel: the current tier of one counter, and its claim.
class MissionItemView : public Behaviour {
 public:
  AchivementType achivementType = AchivementType::ScoreGoals;
  std::string achivementTypeName;
  int currentAchivementIndex = 0;

  Ref<ui::Image> _missionIcon;
  Ref<GameObject> _claimStateContainer;
  Ref<GameObject> _inProgressStateContainer;
  Ref<ui::Text> _descriptionClaim;
  Ref<ui::Text> _descriptionInProgress;
  Ref<ui::Text> _rewardAmountClaim;
  Ref<ui::Text> _rewardAmountInProgress;
  /// A filled image.
  Ref<ui::Image> _progressBar;
  Ref<ui::Text> _progressDescription;
  Ref<ui::Button> _claimButton;
  /// Flies the coins of a claim.
  Ref<CoinFlowManager> _coinFlowManager;

  void Inject(AchievementsTaskConfigDatabase& database, AchievementManager& manager);
  void ClaimReward();
  /// Empty when the stored tier is not one of the row's.
  const TaskConfig& current() const { return _currentAchievement; }

 private:
  void Start() override;
  void Update() override;
  void SelectNext();

  AchievementsTaskConfigDatabase* _achievementsTaskConfigDatabase = nullptr;
  AchievementManager* _achievementManager = nullptr;
  std::vector<TaskConfig> _items;
  TaskConfig _currentAchievement;
};

/// Offers the magnet in a bonus level, for a video or a ticket.
class MagnetButton : public Behaviour, public IAnyGameStateListener {
 public:
  std::string placement = "Magnet";

  void Inject(MarletAdService& adService, Contexts& contexts);
  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Click();

  MarletAdService* _adService = nullptr;
  Contexts* _context = nullptr;
  Ref<MetaEntity> _listenerEntity;
};

}  // namespace toepoke
