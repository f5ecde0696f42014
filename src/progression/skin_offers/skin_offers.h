#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "model/contexts.h"
#include "progression/skins/skin_database.h"

// Ball skins given away for rewarded videos: the pickup in levels, its popup, and the offer after a level.
namespace toepoke {

class CoinFlowManager;
class GameStateService;
class IAnalyticsManager;
class LevelService;
class MarletAdService;
class ParticleSystem;
class ResourceService;
class SkinService;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// The popup that offers a ball skin for a video, or coins once every skin it lists is owned.
class SkinPopupWindow : public Behaviour, public IAnyLevelLoadingListener {
 public:
  /// The ball skins that it may give.
  std::vector<Skin> skinsToBeUnlocked;
  /// Outside the popup, so that closing it leaves the coins in flight.
  Ref<CoinFlowManager> coinFlowManager;
  Ref<GameObject> ballToBeUnlocked;
  Ref<GameObject> ballUnlocked;
  Ref<Transform> ballToBeUnlockedRoot;
  Ref<GameObject> presentToUnlock;
  Ref<Transform> unlockedBallRoot;
  Ref<GameObject> header;
  Ref<GameObject> animatedCoins;
  Ref<ui::Text> coinCountText;
  Ref<GameObject> coinImage;
  Ref<ParticleSystem> confetti;
  Ref<GameObject> continueButton;

  void Inject(MarletAdService& ads, ResourceService& resources, SkinService& skinService, Contexts& contexts);

  void ActivateWindow(const Skin& skin, const std::string& adPlacement);
  /// A random listed skin that is not owned, or none.
  Skin GetRandomUnlockableSkin();
  /// With `watchAdd` it asks for the video and stays open; without, it closes and lets play go on.
  void CloseWindow(bool watchAdd);
  void PurchaseMade(bool success);
  const Skin& offered() const { return _skinConfig; }

 private:
  /// A level finishes loading only while the clock runs, so a load that begins under the popup closes it.
  void OnAnyLevelLoading(MetaEntity&, const Task<>&) override;
  void Awake() override;
  void OnEnable() override;
  void SetLockedSkins();
  void DestroyPreview();

  MarletAdService* _ads = nullptr;
  SkinService* _skinService = nullptr;
  Contexts* _contexts = nullptr;
  Skin _skinConfig;
  std::string _adPlacement;
  std::vector<Skin> _lockedSkins;
  Ref<GameObject> _preview;
};

/// A present in a level: the ball that touches it freezes play and opens the skin popup.
class SkinPickupTrigger : public Behaviour {
 public:
  /// Holds the present.
  Ref<Transform> root;

  void Inject(SkinService& skinService, GameStateService& states, LevelService& levels, Contexts& contexts);
  void OnTriggerEnter(Collider& other) override;

 private:
  void Start() override;
  Task<> SendShownEvent();

  GameStateService* _states = nullptr;
  LevelService* _levels = nullptr;
  Contexts* _contexts = nullptr;
  Skin _skinConfig;
};

/// Marks where a level would rather have its skin pickup.
class SkinPickupPositionV2 : public Behaviour {};

/// One of the two skins offered after a level.
class GameOverSkinOfferSkinView : public Behaviour {
 public:
  Ref<ui::Button> rvButton;
  Ref<Transform> skinTransform;
  Ref<ui::Text> currentPrice;
  Ref<GameObject> boughtBackground;
  Ref<GameObject> notBoughtBackground;

  void Inject(SkinService& skinService, MarletAdService& ads, IAnalyticsManager& analytics);
  void DisplaySkinOffer(const Skin& lockedSkin);
  const Skin& skin() const { return _skinConfig; }

 private:
  void Awake() override;
  void OnClick();
  /// The skin's model under `skinTransform`, in place of what stood there, and its price.
  void InitializeSkinView(const SkinConfig& skin);
  void SetSkinOfferState(bool bought);

  SkinService* _skinService = nullptr;
  MarletAdService* _ads = nullptr;
  IAnalyticsManager* _analytics = nullptr;
  Skin _skinConfig;
};

/// Two locked ball skins side by side after a level, each for a video.
class GameOverSkinOfferWindow : public Behaviour {
 public:
  Ref<GameOverSkinOfferSkinView> leftSkinOffer;
  Ref<GameOverSkinOfferSkinView> rightSkinOffer;

  void Inject(SkinService& skinService) { _skinService = &skinService; }
  void ChangeState(bool show);

 private:
  SkinService* _skinService = nullptr;
};

}  // namespace toepoke
