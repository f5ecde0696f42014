#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/managers/screen_behaviours.h"
#include "framework/managers/window_manager.h"

namespace toepoke {

class Contexts;
class Material;
class ParticleSystem;
class ScrollRectSwipe;
class SoundPlayer;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// A cup that the end of one zone earns.
struct TrophyConfig {
  std::string name;
  /// The room's model; the preview one is used when there is one.
  Template previewGraphics;
  Template normalGraphics;
  /// The menu's shelf shows one of these two, in the matching material.
  Template TrophyLockedModel;
  Template TrophyAchievedModel;
  Template lockedGraphic;
  /// From 0.
  int unlockAfterZone = 0;
  Vec3 offset{0};
  std::shared_ptr<Material> V2UnlockedMaterial;
  std::shared_ptr<Material> V2LockedMaterial;
  /// Its place in the remote list of zones.
  int id = 0;
};

using Trophy = std::shared_ptr<TrophyConfig>;

struct TrophyDatabase {
  std::vector<Trophy> trophies;
};

/// The zone at place `id` of a list such as "0, 1, 3"; nothing when the list is too short there or holds no
/// number.
std::optional<int> ZoneInList(std::string_view list, int id);

/// Which cups are won. Nothing is stored: the stage counter says it all.
class TrophyRoomManager {
 public:
  void Inject(TrophyDatabase& database, Contexts& contexts);

  const std::vector<Trophy>& trophies() const { return _database->trophies; }
  /// The cup that the level being played earns, if it ends a zone that has one.
  Trophy GetThisStageEarnedTrophy() const;
  bool IsTrophyUnlocked(const TrophyConfig& trophy) const;
  /// While the room is switched on, the remote list of zones overrides the designers'.
  void ApplyRemoteZones() const;

 private:
  TrophyDatabase* _database = nullptr;
  Contexts* _contexts = nullptr;
};

/// Grows the cup that this zone earned. One window of the end-of-zone chain.
class TrophyWinWindow : public Behaviour {
 public:
  Ref<GameObject> container;
  /// Where the cup stands.
  Ref<Transform> cupPivot;
  Ref<GameObject> gameOverSuccesUI;
  Ref<ParticleSystem> starParticle;
  Ref<ui::Text> zoneText;
  float cupEndScale = 0.25f;

  void Init(Contexts& contexts, TrophyRoomManager& trophyRoomManager);
  static constexpr auto kInjectionMethod = &TrophyWinWindow::Init;
  void CloseWindow();

 private:
  void OnEnable() override;

  Contexts* _contexts = nullptr;
  TrophyRoomManager* _trophyRoomManager = nullptr;
  Ref<GameObject> _model;
  bool _isShown = false;
};

/// One cup in the room, won or not yet. It refreshes whenever the window around it opens.
class TrophyItemView : public Behaviour {
 public:
  Trophy trophyConfig;
  Ref<GameObject> unlocked;
  Ref<GameObject> locked;
  Ref<ui::Text> zoneText;
  Ref<Transform> previewPivot;
  Ref<Transform> lockedPivot;
  Ref<ParticleSystem> unlockedParticle;
  Ref<SoundPlayer> sound;

  void Inject(TrophyRoomManager& trophyRoomManager);

 private:
  void Awake() override;
  void SetUp();
  void OnWindowOpened();
  void OnWindowClosed();

  TrophyRoomManager* _trophyRoomManager = nullptr;
  Ref<GameObject> _model;
  Ref<GameObject> _lockedModel;
};

/// The same as `TrophyItemView`, for a shelf that stands in the world.
class TrophyItemView3D : public TrophyItemView {};

enum class TrophyTarget { Zone, Tournament, SingularMission };

/// Tags a page of the room.
class TrophyPageView : public Behaviour {
 public:
  TrophyTarget trophyTarget = TrophyTarget::Zone;
};

/// Opens the room on its first page, and keeps the shelf and its cameras off while the room is closed.
class SelectTrophyPage : public Behaviour {
 public:
  Ref<GameObject> shelf;
  Ref<ScrollRectSwipe> scrollRectSwipe;

 private:
  void Awake() override;
  void OnOpened();

  std::vector<std::pair<TrophyTarget, int>> _pages;
};

/// The way into the room.
class TrophyRoomButton : public Behaviour, public IRoomButton {
 public:
  Ref<GameObject> buttonContainer;
  Ref<ui::Button> trophyRoomButton;
  Ref<GameObject> notificationBubble;

  void DisableNotification();

 private:
  void OnEnable() override;
  void Start() override;
};

/// Pays a fixed sum of coins when a zone is done, while its switch is on.
class ZoneRewardView : public Kestwin::Window {
 public:
  int rewardAmount = 50;
  Ref<ui::Text> coinAmountText;
  Ref<ParticleSystem> confetti;
  Ref<GameObject> normalLevelGameOverUI;

  void ActivateWindow() override;
  void Collect();

 private:
  void Awake() override;
  void OnEnable() override;
  Routine Register();
};

}  // namespace toepoke
