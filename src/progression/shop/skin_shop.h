#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "model/layers.h"
#include "model/listeners.h"
#include "progression/skins/skin_database.h"
#include "ui/paging/page_views.h"

// The skin shop: pages of slots, and the draws that unlock a random locked skin of a page.
namespace toepoke {

class AchievementService;
class Contexts;
class CountdownLabel;
class GameStateService;
class IHapticFeedbackService;
class MarletAdService;
class ParticleSystem;
class Renderer;
class ResourceService;
class ScrollRectSwipe;
class SkinService;
class SoundPlayer;
struct Achievement;
struct Material;
namespace GUI {
class Window;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class ShopPageView;

/// How far a skin's draws have gone, on a slot of a type that needs several.
class ItemTokensView : public Behaviour {
 public:
  Ref<ui::Text> label;
  /// A filled image.
  Ref<ui::Image> progressImage;
  SkinType skinType = SkinType::Epic;

  void Inject(SkinService& skinService) { _skinService = &skinService; }
  virtual ~ItemTokensView() = default;

  virtual void SetSkin(SkinTarget target, const Skin& skin);
  /// Shows its object exactly while the skin waits for more draws.
  virtual void TryRefresh();
  virtual void Refresh();
  bool IsActive() const;

 protected:
  SkinService* _skinService = nullptr;
  Skin _skin;
  SkinTarget _skinTarget = SkinTarget::Ball;
};

/// How far the achievement that gives a skin has come. Hidden for a skin that no achievement gives.
class AchievementTokensView : public ItemTokensView {
 public:
  void Inject(SkinService& skinService, AchievementService& achievements);

  void SetSkin(SkinTarget target, const Skin& skin) override;
  void Refresh() override;

 private:
  AchievementService* _achievements = nullptr;
  std::shared_ptr<Achievement> _achievement;
};

/// Unlocks the skin of its slot for a rewarded video.
class UnlockSkinForRVButton : public Behaviour {
 public:
  void Inject(SkinService& skinService, MarletAdService& ads, ResourceService& resources);
  void SetSkin(SkinTarget target, const Skin& skin);

 private:
  void OnClick();

  SkinService* _skinService = nullptr;
  MarletAdService* _ads = nullptr;
  Skin _skin;
  SkinTarget _target = SkinTarget::Ball;
};

/// One slot of a shop page: a skin with its preview, and a look for each state.
class ShopItemView : public Behaviour,
                     public IAnyCurrentSkinListener,
                     public IAnyCurrentDefenderSkinListener,
                     public IAnyMainMenuV2StateListener {
 public:
  enum class State { Unlocked, Locked, Lottery, Active };

  Ref<GameObject> unlocked;
  std::vector<Ref<GameObject>> lockedViews;
  Ref<GameObject> lottery;
  Ref<GameObject> active;
  /// Optional: shown on the slot of the skin that was last tapped on its page.
  Ref<GameObject> selected;
  Ref<ItemTokensView> tokens;
  Ref<Transform> previewPivot;
  Ref<ParticleSystem> unlockedParticle;
  SkinTarget skinTarget = SkinTarget::Ball;
  Ref<UnlockSkinForRVButton> unlockSkinForRVButton;
  /// A slot that is not enabled is ignored everywhere.
  bool enable = true;
  std::shared_ptr<Material> lockedMaterial;
  Ref<SoundPlayer> sound;
  /// The panel of the main menu in which the previews may show.
  MainMenuV2State shopState = MainMenuV2State::Skins;

  void Inject(SkinService& skinService, IHapticFeedbackService& haptics, GameStateService& states,
              Contexts& contexts);

  const Skin& skin() const { return _skin; }
  void skin(const Skin& value);
  virtual void SetState(State state);
  State state() const { return myState; }
  /// Raises its page's `OnElementSelected`.
  void Select();
  void Click();
  void EnablePreview(bool enabled);
  void EnablePreview_NewSkinFeature(bool enabled);
  bool IsWorking() const { return enable; }
  Ref<GameObject> preview() const { return skinPreview; }

  void OnAnyCurrentSkin(MetaEntity&, const Skin& value) override { OnWornSkinChanged(value); }
  void OnAnyCurrentDefenderSkin(MetaEntity&, const Skin& value) override { OnWornSkinChanged(value); }
  void OnAnyMainMenuV2State(MetaEntity&, MainMenuV2State value) override;

 protected:
  /// Each renderer of the preview in the locked material, or else back in its own.
  virtual void ChangeMaterial(bool isLocked);
  /// For slots whose locked look is the model in another material rather than a look of its own.
  void SetModelState(State state);
  /// For a change out of `Locked` or `Lottery` into an owned state.
  bool IsUnlocking(State state) const;
  void ShowTokens(State state);

  SkinService* _skinService = nullptr;
  IHapticFeedbackService* _haptics = nullptr;
  GameStateService* _states = nullptr;
  Skin _skin;
  State myState = State::Locked;
  Ref<GameObject> skinPreview;
  std::vector<Ref<Renderer>> skinRenderer;
  std::shared_ptr<Material> defaultMaterial;
  /// Those of the template, renderer by renderer.
  std::vector<std::shared_ptr<Material>> _templateMaterials;

 private:
  void OnElementSelected(const Skin& value);
  void OnWornSkinChanged(const Skin& worn);

  Ref<ui::Button> _button;
  /// The one that the menus' cameras see.
  int uiLayer = Layers::kUI;
  Ref<GUI::Window> _window;
  Ref<ShopPageView> _page;
};

/// A slot whose locked look is its model in another material.
class ShopItemView3D : public ShopItemView {
 public:
  void SetState(State state) override;
};

/// A slot for a skin that an achievement gives.
class AchievementShopItemView : public ShopItemView {
 public:
  void SetState(State state) override { SetModelState(state); }

 protected:
  /// The whole model in the locked material, or in that of its first part.
  void ChangeMaterial(bool isLocked) override;
};

/// Flickers over a page's locked skins and comes to rest on the one that was drawn.
class UnlockRandomSkinAnimator : public Behaviour {
 public:
  using Callback = std::function<void(const Skin&)>;

  /// Seconds of flicker.
  float time = 2;
  /// Seconds between highlights at the start of the flicker and at its end.
  Vec2 startEndTime{0.08f, 0.3f};
  float finalBlinkTime = 1;
  float finalBlinkTimeBetween = 0.25f;
  /// Disabled while it runs.
  std::vector<Ref<ui::Button>> panelButtons;

  void AnimateDraw(std::vector<Ref<ShopItemView>> items, std::vector<Skin> candidates, Skin drawn,
                   Callback done);
  bool IsAnimating() const { return isAnimating; }
  void ForceFinish();
  /// Returns whether it was running.
  bool TryForceFinish();

 private:
  Routine Animate();
  void SetSkinState(const Skin& skin, ShopItemView::State state) const;
  void SetPanelButtons(bool interactable) const;

  float timePassed = 0;
  float frameTime = 0;
  float finalTimePassed = 0;
  std::vector<Ref<ShopItemView>> shopItems;
  std::vector<Skin> lockedSkins;
  Skin skinToUnlock;
  Skin lastHighlited;
  Callback callback;
  bool isAnimating = false;
};

/// One page of the shop: the skins of one type for one target, in the order of the database.
class ShopPageView : public Behaviour, public IShopPageView {
 public:
  SkinType skinType = SkinType::Common;
  SkinTarget skinTarget = SkinTarget::Ball;
  /// Optional: a page whose slots go on with this page's list.
  Ref<ShopPageView> nextShopPage;
  Ref<ShopPageView> previsousShopPage;
  /// Raised with the skin of a tapped slot, and with the first skin of the page at every change of page.
  Event<const Skin&> OnElementSelected;

  void Inject(SkinService& skinService) { _skinService = &skinService; }

  /// Draws one of the page's locked skins and reports it when the animation ends. Without a locked skin it
  /// does nothing, and reports nothing.
  void DrawSkin(std::function<void(const Skin&)> callback);
  void Refresh();
  void SetState(int index, const Skin& skin);
  Ref<UnlockRandomSkinAnimator> SkinAnimator() const { return randomSkinAnimator; }
  const std::vector<Ref<ShopItemView>>& items() const { return _items; }

 private:
  void Awake() override;
  void OnPageChanged(int page);

  std::vector<Ref<ShopItemView>> _items;
  Ref<UnlockRandomSkinAnimator> randomSkinAnimator;
  SkinService* _skinService = nullptr;
};

/// Pays for a draw on the page that the shop shows.
class ShopPurchaseButton : public Behaviour {
 public:
  SkinTarget target = SkinTarget::Ball;
  Ref<ScrollRectSwipe> container;
  Ref<SoundPlayer> purchaseSound;

  virtual void Click() = 0;
  virtual void PurchaseMade(bool success);
  virtual void SkinDrawn(const Skin& skin);
  virtual void Refresh() = 0;
  virtual bool IsRV() const = 0;

  /// The page on screen, if the scroll view shows one.
  Ref<ShopPageView> Page() const;
  SkinType GetSkinType() const;
  bool IsAnySkinToBuy() const;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  bool IsDrawing() const;

  SkinService* _skinService = nullptr;
  Ref<ui::Button> _button;
  /// The type of the page on which the running draw began.
  SkinType _drawnType = SkinType::Common;
};

/// Pays for a draw with the wallet. While the wallet can't pay, a greyed price stands in the button's place,
/// as the wait stands in the video button's.
class ResourceShopButton : public ShopPurchaseButton {
 public:
  ResourceType resourceType = ResourceType::Coin;
  Ref<ui::Text> priceLabel;
  /// Optional: the clickable part, and the greyed price with its label that replace it.
  Ref<GameObject> active;
  Ref<GameObject> shortOf;
  Ref<ui::Text> shortOfPriceLabel;

  void Inject(SkinService& skinService, ResourceService& resources);
  void Click() override;
  void Refresh() override;
  bool IsRV() const override { return false; }

 private:
  ResourceService* _resources = nullptr;
};

/// Pays for a draw with a rewarded video, after which the page's type waits a while.
class RVShopButton : public ShopPurchaseButton {
 public:
  std::string placement = "shop_skin_draw";
  Ref<CountdownLabel> countdownLabel;
  /// The clickable part, hidden while the wait runs.
  Ref<GameObject> active;
  Ref<GameObject> countdown;

  void Inject(SkinService& skinService, MarletAdService& ads);
  void Click() override;
  void SkinDrawn(const Skin& skin) override;
  void Refresh() override;
  bool IsRV() const override { return true; }

 private:
  MarletAdService* _ads = nullptr;
};

}  // namespace toepoke
