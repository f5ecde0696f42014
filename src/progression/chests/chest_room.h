#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "model/economy.h"
#include "model/listeners.h"
#include "progression/skins/skin_database.h"

namespace toepoke {

class Animator;
class ChestSoundPlayerBehaviour;
class Contexts;
class MarletAdService;
class ParticleSystem;
class ResourceService;
class SkinService;
class SoundPlayer;
class UICameraController;
namespace GUI {
class Window;
}
namespace ui {
class Button;
}
class BestRewardView;
class ModelPreview;
class RewardView;
class ChestView;

/// The prizes of the chest room. The last entry is also the best prize once every chest ball is owned.
struct ChestConfig {
  std::vector<Resource> resourcePrizes;
};

/// One key icon for each chest that may be opened before the panel needs refilling.
class KeyPanelView : public Behaviour {
 public:
  std::vector<Ref<GameObject>> keys;

  /// Refills the panel whenever the window around it opens.
  void Inject();
  void ResetKeys();
  void RemoveKey();
  bool HasKeysLeft() const { return _nextKey < std::ssize(keys); }
  int nextKey() const { return _nextKey; }

 private:
  int _nextKey = 0;
};

/// The screen of `ChestSelection`: one chest per key, and one of them holds the best prize.
class ChestroomController : public Behaviour, public IAnyGameStateListener {
 public:
  std::string adPlacement = "chestroom_more_keys";
  Ref<Transform> grid;
  Ref<BestRewardView> bestRewardView;
  Ref<GUI::Window> newBallUnlockedWindow;
  Ref<KeyPanelView> keyPanel;
  Ref<GameObject> rvButton;
  Ref<GameObject> continueButton;
  Ref<GameObject> exitButton;
  Ref<SoundPlayer> purchaseSound;

  void Inject(Contexts& contexts, SkinService& skinService, ChestConfig& config, ResourceService& resources,
              MarletAdService& ads);

  bool CanOpenChest() const { return keyPanel->HasKeysLeft(); }
  void KeyUsed();
  void ChestOpened(const Skin& skin);
  void ChestOpened(Resource resource);
  /// Counts a chest, and once the panel is empty offers more keys or the way on.
  void ChestOpened();
  void EquipClick();
  void MoreKeysClicked();
  void Completed(bool success);
  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;

  int chestsOpened() const { return _chestsOpened; }
  const Skin& pickedSkin() const { return _pickedSkin; }

 private:
  void Awake() override;
  void Reset();
  void InitPrizes();
  void AssignPrizses();
  void InitSequences();
  void ShuffleChests();

  Contexts* _contexts = nullptr;
  SkinService* _skinService = nullptr;
  ChestConfig* _config = nullptr;
  ResourceService* _resources = nullptr;
  MarletAdService* _ads = nullptr;

  Skin _pickedSkin;
  std::vector<Resource> _resourcesPrizes;
  std::vector<Ref<ChestView>> _chests;
  int _chestsOpened = 0;
  Tween _moreKeysSequence;
  Tween _continueSequence;
  Ref<ui::Button> _equipButton;
  Ref<ModelPreview> _newBallPopupPreview;
};

/// A chest of the room: a tap costs a key, and it opens on its prize.
class ChestView : public Behaviour {
 public:
  Ref<Animator> animator;
  Ref<Transform> rewardRoot;
  Ref<GameObject> chestObject;
  Ref<ParticleSystem> confetti;
  Ref<ParticleSystem> clickParticles;
  float rewardAnimationDuration = 0.6f;
  Ref<GUI::Window> chestRoomWindow;
  Ref<ChestSoundPlayerBehaviour> soundController;

  void Inject(ResourceService& resources, Contexts& contexts);

  void ChestClick();
  void ShowReward();
  void AssignSkinPrize(const Skin& skin);
  void AssignResourcePrize(Resource resource);
  void Reset();
  void Close();
  void Rotate();
  void WindowOpened(GUI::Window& window);
  void WindowClosed(GUI::Window& window);

  bool opened() const { return _opened; }
  const Skin& skinPrize() const { return _skinPrize; }
  Resource resourcePrize() const { return _resourcePrize; }

 private:
  void Awake() override;

  ResourceService* _resources = nullptr;
  Contexts* _contexts = nullptr;
  Ref<ChestroomController> _chestroomController;
  Resource _resourcePrize{};
  Skin _skinPrize;
  Ref<RewardView> _currentRewardView;
  int _index = 0;
  bool _opened = false;
};

/// On a leave button: hands the canvas back to the perspective camera, with an interstitial if switched on.
class DisableChestRoomCamera : public Behaviour {
 public:
  /// Optional.
  Ref<UICameraController> uiCameraController;

  void Inject(MarletAdService& ads) { _ads = &ads; }

 private:
  void Awake() override;
  void Click();

  MarletAdService* _ads = nullptr;
};

/// On a leave button: the room's panel gives way to the stadium's, the only one that play starts from.
class LeaveChestRoomButton : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  void Awake() override;
  void Click();

  Contexts* _contexts = nullptr;
};

}  // namespace toepoke
