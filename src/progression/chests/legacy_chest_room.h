/*
 * Splits a chest room into a controller that picks and pays prizes, a UI that keeps the key panel
 * and the count of opened chests, and chests that turn taps into requests to that UI. The base
 * classes hold the shared flow, and the PX classes add the trigger, the button wiring and the
 * visuals. The resource service has to be injected before the first tap, because paying and
 * charging use the pointer unchecked.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/picture.h"
#include "model/listeners.h"

// The older chest room: every chest draws from a general table and pays its value in coins, and a special
// prize grows likelier with each chest. Only scenes that hold the PX controller use it.
namespace toepoke {

class Contexts;
class GameStateService;
class GenericRewardAnimator;
class ResourceService;
class ChestRoomUI;
namespace Rewards {
struct Reward;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

// Only `BaseCurrency` is ever tested for here, so the other two kinds are paid and displayed
// alike.
enum class ChestAwards { InGameObject, BaseCurrency, SecondaryCurrency };

// Handed out by shared pointer straight from the config, so a chest's `_reward` is the table's own
// entry: changing it would change later draws too.
struct ChestRoomPrize {
  ChestAwards _awardType = ChestAwards::BaseCurrency;
  int _Value = 0;
  ui::Picture _Icon;
};
using ChestRoomPrizeRef = std::shared_ptr<ChestRoomPrize>;

struct ChestRoomPrizeConfig {
  ChestRoomPrizeRef _GuaranteedPrize;
  std::vector<ChestRoomPrizeRef> _GeneralPrizes;
  std::vector<ChestRoomPrizeRef> _InGamePrizes;
  ChestRoomPrizeRef _DefaultPrize;
};

class KeyPanel : public Behaviour {
 public:
  std::vector<Ref<GameObject>> _Keys;
  // Index of the first key still showing. It ends at the size of `_Keys`, where `RemoveKey()`
  // stops.
  int _nextKey = 0;

  virtual void RemoveKey();
  // True when no key is left, not while the last one remains: with 3 keys it turns true at
  // `_nextKey` 3. A panel without keys is used up from the start.
  virtual bool LastKey() const { return _nextKey >= std::ssize(_Keys); }
  virtual void ResetKeys();
};

class PXKeyPanel : public KeyPanel {};

class ChestRoomController : public Behaviour {
 public:
  std::shared_ptr<ChestRoomPrizeConfig> _chestRoomPrizeConfig;
  Ref<GameObject> _rewardItem;
  Ref<ChestRoomUI> _chestRoomUI;
  std::function<void(bool)> RVWatched;
  std::function<void()> ContinueClicked;

  void Inject(ResourceService& resources) { _resourcesSystem = &resources; }

  virtual void Initialize() {}
  virtual void CloseUI() {}
  virtual void ShowChestRoom(std::function<void()> onContinue, std::function<void(bool)> onVideo);
  virtual ChestRoomPrizeRef GetDefaultPrize();
  virtual void UnlockGuaranteedPrize(Ref<GameObject> rewardItem);
  // Null makes `ShowChestRoom()` fall back to the configured default. Override it to supply
  // another special prize.
  virtual ChestRoomPrizeRef GetGuaranteed() { return nullptr; }
  virtual void ContinueButtonClick();

  /// Pays the prize of the chest with this number in the visit, from 0.
  ChestRoomPrizeRef GetNextPrize(int chestNumber);
  // Gives -30, -15 and 0 for chests 0 to 2, which can't beat a roll from 0 up, so the special
  // prize is out of reach until the fourth chest. Chests 3, 4 and 5 get 15, 30 and 45.
  void CheckSpecialChance(int chestNumber) { _specialChance = chestNumber * 15 - 30; }
  void HideChestRoom();

 protected:
  ResourceService* _resourcesSystem = nullptr;
  // Stops further special rolls until the next `ShowChestRoom()`, so the special prize comes at
  // most once a visit.
  bool _guaranteedAwarded = false;
  int _specialChance = 0;
  ChestRoomPrizeRef _guaranteedRewardObject;
};

/// Opens the room when the game state becomes `ChestSelection`.
class PXChestRoomController : public ChestRoomController, public IAnyGameStateListener {
 public:
  void Init(Contexts& contexts, GameStateService& gameStateService, ResourceService& resources);
  static constexpr auto kInjectionMethod = &PXChestRoomController::Init;

  // Replaces the throwing base version, so that a winning roll can carry on to its prize.
  void UnlockGuaranteedPrize(Ref<GameObject>) override {}
  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;

 private:
  Ref<MetaEntity> _entity;
  GameStateService* _gameStateService = nullptr;
};

class ChestUI : public Behaviour {
 public:
  Ref<ChestRoomUI> _chestRoom;
  ChestRoomPrizeRef _reward;
  Ref<GameObject> _Highlight;
  Ref<GameObject> _Chest;
  Ref<ui::Text> _amountText;
  Ref<ui::Image> _RewardImage;
  Ref<ui::Image> _RealRewardImage;
  Ref<class Animator> _animator;

  void Inject(ResourceService& resources) { _resources = &resources; }
  virtual void ChestClick();
  virtual void DisplayReward(const ChestRoomPrize&) {}
  void ShowReward();

 protected:
  void Awake() override;

  ResourceService* _resources = nullptr;
};

class PXChestUI : public ChestUI {
 public:
  Ref<GameObject> _currencyRewardPanel;
  Ref<GameObject> _realItemRewardPanel;
  Ref<GameObject> _confetti;

  void ChestClick() override { ChestUI::ChestClick(); }
  void DisplayReward(const ChestRoomPrize& prize) override;
};

class ChestRoomUI : public Behaviour {
 public:
  Ref<Transform> _chestContainer;
  /// Its root carries a `ChestUI`.
  Template _chestPrefab;
  Ref<GameObject> _getMoreKeysButton;
  Ref<GameObject> _continueButton;
  Ref<GameObject> _exitButton;
  Ref<KeyPanel> _keysPanel;
  Ref<Transform> _gemTarget;
  Ref<Transform> _gemSpawnParent;
  Ref<ChestRoomController> _chestController;
  // Used both to build the chests and to decide, once the keys run out, whether more keys are
  // worth offering.
  int _chestCount = 6;

  void Inject(ResourceService& resources) { _resourceService = &resources; }

  virtual void Initialize();
  /// None once the panel is used up.
  virtual ChestRoomPrizeRef GetNextReward(Transform& chest);
  virtual void SetRewardTexture() {}
  virtual void RevealGuaranteedPrize();
  virtual void ResetAndShow();

  void RVButtonClick();
  void ResetKeys();
  Ref<Transform> GemCounterRect() const { return _gemTarget; }
  Ref<Transform> GemAnimSpawnPosition() const { return _gemSpawnParent; }
  int chestCounter() const { return _chestCounter; }
  const std::vector<Ref<ChestUI>>& chests() const { return _chests; }

 protected:
  void Start() override;
  Routine WaitToShowRVButton();

  ResourceService* _resourceService = nullptr;
  // Chests opened in this visit, and so the number of the next one. A key refill keeps it; only
  // `ResetAndShow()` sets it back to 0.
  int _chestCounter = 0;
  std::vector<Ref<ChestUI>> _chests;
  Task<> _waitToShow;
};

/// Wires the room's buttons, and flies coin prizes to the counter.
class PXChestRoomUI : public ChestRoomUI {
 public:
  GameState state = GameState::ChestSelection;
  Ref<GenericRewardAnimator> _rewardAnimator;
  Ref<Transform> _rewardTarget;
  std::shared_ptr<Rewards::Reward> _coinReward;
  Ref<class Camera> _renderCamera;
  Ref<Transform> _spawnPosition;

  void Init(GameStateService& gameStateService, ResourceService& resources);
  static constexpr auto kInjectionMethod = &PXChestRoomUI::Init;

  void Initialize() override;
  ChestRoomPrizeRef GetNextReward(Transform& chest) override;

 private:
  void Start() override;

  GameStateService* _gameStateService = nullptr;
};

}  // namespace toepoke
