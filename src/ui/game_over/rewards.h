#pragma once

#include "ui/counters/counters.h"
#include "ui/game_over/game_over_button.h"
#include "ui/game_over/result_views.h"

// What a won level pays: the stars, the present and the bonus level's multiplied haul. The buttons credit the
// wallet; the panels only show it.
namespace toepoke {

class ResourceAddedAnimation;
class ResourceService;
class SoundPlayer;
namespace ui {
class Button;
}

/// Is active after a goal only, and credits three stars for each. Keep the objects above it active.
class StarsView : public GameResultView {
 public:
  void Init(Contexts& contexts, ResourceService& resources);
  static constexpr auto kInjectionMethod = &StarsView::Init;
  void OnAnyGameResult(MetaEntity&, GameResult value) override;

 private:
  Routine Award();

  ResourceService* _resources = nullptr;
};

/// Counts a present that is already in the wallet. Any result closes it. Its object needs a canvas group.
class CollectPresentPanel : public GameResultView {
 public:
  static Event<>& RequestPresentOpened();
  static Event<>& RequestPresentClosed();

  Ref<ResourceAddedAnimation> coins;
  Ref<AnimatedCounter> counterTo;
  Ref<PopupAnimatedLabel> label;
  /// Active while the panel is open.
  Ref<GameObject> chestMesh;
  Ref<ui::Button> closeButton;
  Ref<SoundPlayer> particleSound;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &CollectPresentPanel::Init;

  void Open(int amountReward);
  void Close();
  void OnAnyGameResult(MetaEntity&, GameResult) override { Close(); }

 private:
  void Show(bool isOpen);
};

/// Swaps the two looks of the present as its panel opens and closes.
class PresentChestOpenController : public Behaviour {
 public:
  Ref<GameObject> closed;
  Ref<GameObject> opened;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show(bool isOpen);
};

/// A video button whose reward goes into the wallet.
class WalletRVButton : public WatchRVButton {
 public:
  void Init(Contexts& contexts, MarletAdService& marletAdService, ResourceService& resourceService);
  static constexpr auto kInjectionMethod = &WalletRVButton::Init;

 protected:
  ResourceService* _resourceService = nullptr;
};

class CollectPresentButton : public WalletRVButton {
 public:
  Ref<CollectPresentPanel> openAfterAD;
  Ref<GameObject> closeAfterAD;

  std::string GetFSPlacementName() const override { return "game_over_success_collect_present"; }
  void DoAction() override;
};

/// Tops the round's pickups, which the wallet holds already, up to their multiple.
class BonusLevelCollectButton : public WalletRVButton {
 public:
  std::string GetFSPlacementName() const override { return "game_over_success_bonus_level"; }
  void DoAction() override;
};

/// Pours an amount from one counter into another.
class CollectResourcesPanel : public Behaviour {
 public:
  Ref<ui::CanvasGroup> myCanvasGroup;
  Ref<ResourceAddedAnimation> animation;
  Ref<AnimatedCounter> roundCounter;
  Ref<AnimatedCounter> globalCounter;
  Ref<SoundPlayer> particleSound;

  void CollectResources(int amount);
  void SetActive(bool open) { CanvasGroupExtensions::SetActive(*myCanvasGroup, open); }
};

/// Offers to multiply a bonus level's coins and, once the video is paid for, counts them into the wallet.
class BonusLevelGameOverPanel : public GameResultView {
 public:
  static constexpr const char* newMultiplierButtonText = R"(+{0}<sprite="Coins" name="coin">)";

  Ref<WatchRVButton> watchAdButton;
  Ref<ui::CanvasGroup> choiceGroup;
  Ref<CollectResourcesPanel> continueGroup;
  Ref<AnimatedCounter> globalCoinsCounter;
  Ref<ui::Text> newMultiplierButtonLabel;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &BonusLevelGameOverPanel::Init;

  void ShowChoice(bool show);
  void OnAnyGameResult(MetaEntity&, GameResult result) override;
  /// Runs when the button has paid out, so never for an abandoned video.
  virtual void OnWatchADClicked();
  virtual void OnOpen();
};

/// Names the bonus multiplier in the label of its object.
class BonusLevelGameOverRVButtonText : public Behaviour {
  void Start() override;
};

}  // namespace toepoke
