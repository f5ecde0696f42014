/*
 * Counts what the player does towards the configured achievements and pays a skin at the goal. At
 * the start each unfinished achievement becomes a meta entity holding its definition and its
 * stored progress. One reactive system for each kind then picks out its own entities by type when
 * a result, chest, skin or knock comes in, raises their progress by one and has the service store
 * it. At the goal the service unlocks the skin and flags the entity for destruction, while the
 * popup hears of the progress and waits for the main menu.
 */
#include "progression/achievements/achievements.h"

#include <fmt/args.h>

#include "engine/di/container.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/storage/storage.h"
#include "framework/windows/window.h"
#include "model/context_systems.h"
#include "model/layers.h"
#include "progression/skins/skin_service.h"

namespace toepoke {
namespace {

// The stored count hangs on the name alone: two achievements with one name would share a count,
// and a renamed one starts again from 0.
std::string Key(const Achievement& achievement) { return AchievementService::kTokensKey + achievement.name; }

// A perfect goal is a goal too, so one perfect result moves both the complete-level and the
// perfect achievements.
bool IsGoal(GameResult result) {
  return result == GameResult::Scored || result == GameResult::ScoredPerfectly;
}

class InitAchievementsSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Inject(Ostrid::AchievementConfig& config, AchievementService& service) {
    _config = &config;
    _service = &service;
  }

  void Initialize() override {
    for (const auto& achievement : _config->achivements) {
      // Finished achievements get no entity, so they are not counted or announced again after a
      // restart. With 5 stored, a goal of 5 is skipped and a goal of 10 starts at 5 of 10.
      if (_service->IsCompleted(*achievement)) continue;
      MetaEntity& entity = *_contexts.meta.CreateEntity();
      entity.AddAchievement(achievement);
      entity.AddProgress(_service->GetProgress(*achievement), achievement->goal);
    }
  }

 private:
  Ostrid::AchievementConfig* _config = nullptr;
  AchievementService* _service = nullptr;
};

/// Adds one to every unfinished achievement of kind `Kind` for each trigger that passes. `Handler` names what
/// it watches in a static `GetTrigger`.
template <class Base, class Kind, class Handler>
class AchievementHandlerSystem : public Base {
 public:
  // The trigger comes from a static member because the base is built before the handler, when the
  // handler's own state does not exist yet.
  explicit AchievementHandlerSystem(Contexts& contexts) : Base(contexts, Handler::GetTrigger()) {}

  void Inject(AchievementService& service) { _service = &service; }

 protected:
  using Entities = typename Base::Entities;

  /// Whether this trigger counts for that achievement.
  virtual bool Counts(const Kind&) const { return true; }
  /// After the trigger has been counted by at least one achievement.
  virtual void Counted(typename Base::Entity&) {}

  void Execute(const Entities& entities) override {
    for (auto* trigger : entities) {
      // The list is a copy, taken anew for each trigger, because handling an entity changes its
      // components while the group would still be walked.
      std::vector<MetaEntity*> unfinished;
      for (MetaEntity* entity : this->_contexts.meta.GetGroup(MetaMatcher::Achievement))
        unfinished.push_back(entity);
      bool isCounted = false;
      for (MetaEntity* entity : unfinished) {
        const auto kind = std::dynamic_pointer_cast<Kind>(entity->achievement().value);
        // Another kind gives null here. The test against the maximum also covers an entity that
        // reached its goal earlier in this batch and still awaits destruction: at 2 of 3 with two
        // triggers, the first makes it 3 and the second passes it by.
        if (!kind || !entity->hasProgress() || entity->progress().value >= entity->progress().max) continue;
        if (!Counts(*kind)) continue;
        HandleAchievement(*trigger, *entity, *kind);
        isCounted = true;
      }
      if (!isCounted) continue;
      // One request for each counted trigger, made after all its achievements have been stored.
      this->_contexts.meta.flagSaveRequest(true);
      Counted(*trigger);
    }
  }

  void HandleAchievement(typename Base::Entity&, MetaEntity& entity, const Kind&) {
    const int value = entity.progress().value + 1;
    // The component changes before the service runs, so the entity already shows its full value
    // when it is flagged for destruction.
    entity.ReplaceProgress(value, entity.progress().max);
    _service->SetProgress(entity, value);
  }

 private:
  AchievementService* _service = nullptr;
};

class CompleteLevelAchievementSystem
    : public AchievementHandlerSystem<MetaReactiveSystem, CompleteLevelAchievement,
                                      CompleteLevelAchievementSystem> {
 public:
  using AchievementHandlerSystem::AchievementHandlerSystem;
  static ecs::Trigger<MetaEntity> GetTrigger() { return MetaMatcher::GameResult; }

 private:
  bool Filter(const MetaEntity& entity) override {
    return entity.hasGameResult() && IsGoal(entity.gameResult().value);
  }
};

class PerfectLevelAchievementSystem
    : public AchievementHandlerSystem<MetaReactiveSystem, PerfectAchievement, PerfectLevelAchievementSystem> {
 public:
  using AchievementHandlerSystem::AchievementHandlerSystem;
  static ecs::Trigger<MetaEntity> GetTrigger() { return MetaMatcher::GameResult; }

 private:
  bool Filter(const MetaEntity& entity) override {
    return entity.hasGameResult() && entity.gameResult().value == GameResult::ScoredPerfectly;
  }
};

class CompleteBonusLevelAchievementSystem
    : public AchievementHandlerSystem<MetaReactiveSystem, CompleteBonusLevelsAchievement,
                                      CompleteBonusLevelAchievementSystem> {
 public:
  using AchievementHandlerSystem::AchievementHandlerSystem;
  static ecs::Trigger<MetaEntity> GetTrigger() { return MetaMatcher::GameResult; }

 private:
  bool Filter(const MetaEntity& entity) override {
    return entity.hasGameResult() && IsGoal(entity.gameResult().value) && _contexts.meta.hasBonusLevel();
  }
  // The filter lets through a goal in a bonus level of whatever type; the type is matched here,
  // for each achievement. Presence is tested first because there is no type to read outside a
  // bonus level.
  bool Counts(const CompleteBonusLevelsAchievement& achievement) const override {
    return _contexts.meta.hasBonusLevel() && achievement.bonusType == _contexts.meta.bonusLevel().bonusType;
  }
};

class OpenChestAchievementSystem
    : public AchievementHandlerSystem<MetaReactiveSystem, OpenChestAchievement, OpenChestAchievementSystem> {
 public:
  using AchievementHandlerSystem::AchievementHandlerSystem;
  static ecs::Trigger<MetaEntity> GetTrigger() { return MetaMatcher::SignalChestOpened; }

 private:
  // Execute has finished with this trigger by now, so the signal can go at once and is not counted
  // again.
  void Counted(MetaEntity& signal) override { signal.Destroy(); }
};

class SkinUnlockedAchievementSystem
    : public AchievementHandlerSystem<MetaReactiveSystem, UnlockSkinsAchievement,
                                      SkinUnlockedAchievementSystem> {
 public:
  using AchievementHandlerSystem::AchievementHandlerSystem;
  static ecs::Trigger<MetaEntity> GetTrigger() { return MetaMatcher::SignalSkinUnlocked; }

 private:
  bool Filter(const MetaEntity& entity) override {
    return entity.hasSignalSkinUnlocked() && entity.signalSkinUnlocked().target == SkinTarget::Ball;
  }
  void Counted(MetaEntity& signal) override { signal.flagDestroy(true); }
};

// The trigger comes from the game context, while the progress it raises lives in the meta context,
// which Execute reaches through the shared contexts.
class KnockAchievementSystem
    : public AchievementHandlerSystem<GameReactiveSystem, KnockAchievement, KnockAchievementSystem> {
 public:
  using AchievementHandlerSystem::AchievementHandlerSystem;
  static ecs::Trigger<GameEntity> GetTrigger() { return GameMatcher::Dead; }
};

}  // namespace

std::string Achievement::GetDescription() const {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  // The goal is argument 0, so "Score {0} goals" with a goal of 5 reads "Score 5 goals".
  arguments.push_back(goal);
  try {
    return fmt::vformat(desription, arguments);
  } catch (const fmt::format_error&) {
    return desription;  // a designer's text with a stray brace is shown as it stands
  }
}

void AchievementService::Inject(IStorageService& storage, Ostrid::AchievementConfig& config,
                                SkinService& skinService) {
  _storage = &storage;
  _config = &config;
  _skinService = &skinService;
}

int AchievementService::GetProgress(const Achievement& achievement) const {
  return _storage->GetInt(Key(achievement), 0);
}

bool AchievementService::IsCompleted(const Achievement& achievement) const {
  // A missing count reads as 0, so a goal of 0 or less counts as completed from the beginning.
  return GetProgress(achievement) >= achievement.goal;
}

void AchievementService::SetProgress(MetaEntity& achievementEntity, int newValue) {
  const Achievement& achievement = *achievementEntity.achievement().value;
  // Stored before the goal is looked at, so the last count is written too. That count is what
  // keeps a finished achievement from getting an entity at the next start.
  _storage->SetInt(Key(achievement), newValue);
  if (newValue < achievement.goal) return;
  if (achievement.reward) _skinService->UnlockSkin(achievement.target, achievement.reward, false);
  // The entity is flagged, not destroyed here, because Execute still holds it in its list.
  achievementEntity.flagDestroy(true);
}

std::shared_ptr<Achievement> AchievementService::GetAchivementByReward(const Skin& skin) const {
  for (const auto& achievement : _config->achivements) {
    // The first match in config order wins. An empty skin matches the first achievement without a
    // reward.
    if (achievement->reward == skin) return achievement;
  }
  return nullptr;
}

void AchievementInstaller::InstallBindings(di::Container& container) const {
  container.Bind<AchievementService>();
}

// Each kind of achievement needs its handler in this list; without one it would get an entity but
// its count would stand still.
AchievementSystems::AchievementSystems(Contexts& contexts) : InjectableFeature("Achievement Systems") {
  Add<InitAchievementsSystem>(contexts);
  Add<CompleteLevelAchievementSystem>(contexts);
  Add<PerfectLevelAchievementSystem>(contexts);
  Add<OpenChestAchievementSystem>(contexts);
  Add<SkinUnlockedAchievementSystem>(contexts);
  Add<KnockAchievementSystem>(contexts);
  Add<CompleteBonusLevelAchievementSystem>(contexts);
}

void AchivementUnlockedPopup::Inject(Contexts& contexts) {
  MetaEntity& listener = *contexts.meta.CreateEntity(*this);
  listener.AddAnyProgressListener(*this);
  listener.AddAnyGameStateListener(*this);
}

void AchivementUnlockedPopup::OnAnyProgress(MetaEntity& entity, int value, int max) {
  // Ordinary steps stop here: 3 of 5 returns, 5 of 5 goes on.
  if (!entity.hasAchievement() || value < max) return;
  const Achievement& achievement = *entity.achievement().value;
  if (!achievement.notifyOnMainMenu) return;
  if (achievement.reward && modelPivot) {
    // The model of an earlier announcement goes first, or two would stand on the pivot together.
    Destroy(_model);
    const Template& model = achievement.reward->previewGraphics ? achievement.reward->previewGraphics
                                                                : achievement.reward->graphics();
    _model = Instantiate(model, *modelPivot);
    // Inactive parts are included, so a part that is switched on later is on the UI layer as well.
    for (const auto& renderer : _model->GetComponentsInChildren<Renderer>(Inactive::Include)) {
      renderer->gameObject().layer(Layers::kUI);
    }
  }
  descriptionText->text(achievement.GetDescription());
  if (icon && !achievement.image.empty()) icon->sprite = ui::Icon(achievement.image);
  _isMarked = true;
}

void AchivementUnlockedPopup::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  // The order of the two tests matters: the mark is taken only in the main menu, so other states
  // leave it waiting. Taking it clears it, so several completions in one match open the window
  // once, with the last one's text.
  if (current != GameState::MainMenu || !std::exchange(_isMarked, false)) return;
  window->Open();
}

}  // namespace toepoke
