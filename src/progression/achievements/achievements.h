#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/boot/injectable_feature.h"
#include "model/economy.h"
#include "model/listeners.h"
#include "progression/skins/skin_database.h"

namespace toepoke {

class Contexts;
class IStorageService;
class SkinService;
namespace di {
class Container;
}
namespace GUI {
class Window;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

/// A deed counted up to a goal that unlocks a skin. Its name is the key of its progress.
struct Achievement {
  virtual ~Achievement() = default;

  std::string name;
  SkinTarget target = SkinTarget::Ball;
  Skin reward;
  /// "{0}" stands for the goal.
  std::string desription;
  /// An icon; optional.
  std::string image;
  int goal = 1;
  bool notifyOnMainMenu = true;

  virtual std::string GetDescription() const;
};

struct CompleteLevelAchievement : Achievement {};
struct PerfectAchievement : Achievement {};
struct CompleteBonusLevelsAchievement : Achievement {
  ResourceType bonusType = ResourceType::Coin;
};
struct OpenChestAchievement : Achievement {};
struct UnlockSkinsAchievement : Achievement {};
struct KnockAchievement : Achievement {};

namespace Ostrid {
struct AchievementConfig {
  std::vector<std::shared_ptr<Achievement>> achivements;
};
}  // namespace Ostrid

/// Reads and stores the achievements' progress, and pays the skin at the goal.
class AchievementService {
 public:
  static constexpr char kTokensKey[] = "vq.achivement.tokens.";

  void Inject(IStorageService& storage, Ostrid::AchievementConfig& config, SkinService& skinService);

  int GetProgress(const Achievement& achievement) const;
  bool IsCompleted(const Achievement& achievement) const;
  /// At the goal the skin is unlocked, not worn, and the entity goes.
  void SetProgress(MetaEntity& achievementEntity, int newValue);
  /// Empty when no achievement pays that skin.
  std::shared_ptr<Achievement> GetAchivementByReward(const Skin& skin) const;

 private:
  IStorageService* _storage = nullptr;
  Ostrid::AchievementConfig* _config = nullptr;
  SkinService* _skinService = nullptr;
};

struct AchievementInstaller {
  void InstallBindings(di::Container& container) const;
};

/// Counts every achievement of every kind, in the fixed step.
class AchievementSystems : public InjectableFeature {
 public:
  explicit AchievementSystems(Contexts& contexts);
};

/// Announces, in the next main menu, the last achievement that reached its goal.
class AchivementUnlockedPopup : public Behaviour, public IAnyProgressListener, public IAnyGameStateListener {
 public:
  Ref<GUI::Window> window;
  Ref<Transform> modelPivot;
  Ref<ui::Text> descriptionText;
  Ref<ui::Image> icon;

  void Inject(Contexts& contexts);
  void OnAnyProgress(MetaEntity& entity, int value, int max) override;
  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;

 private:
  Ref<GameObject> _model;
  bool _isMarked = false;
};

}  // namespace toepoke
