#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "model/listeners.h"
#include "progression/skins/skin_database.h"

// What stands around the pages of the skin shop: footers, the page it opens on, and the worn skin.
namespace toepoke {

class AchievementService;
class AchievementTokensView;
class Contexts;
class IObjectPoolService;
class PageDotsIndicator;
class ResourceService;
class ScrollRectSwipe;
class SkinService;
class ShopPageView;
class SkinnedMeshRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// Under the page of achievement skins: what earns the skin last selected on it, and how far it has come.
class AchievementSectionFooter : public Behaviour {
 public:
  Ref<ShopPageView> linkedPageView;
  Ref<ui::Image> icon;
  Ref<ui::Text> description;
  Ref<AchievementTokensView> tokensView;

  void Inject(AchievementService& achievements) { _achievements = &achievements; }

 private:
  void Awake() override;
  void OnElementSelected(const Skin& skin);

  AchievementService* _achievements = nullptr;
};

/// Under the chest page: the way to the chest room once there are keys enough.
class ChestSectionFooter : public Behaviour {
 public:
  Ref<GameObject> noKeys;
  Ref<GameObject> chestRoomButton;

  void Inject(ResourceService& resources);
  void Refresh();

 private:
  void OnEnable() override { Refresh(); }

  ResourceService* _resources = nullptr;
};

/// Shows the purchase buttons that apply to the page on screen.
class ShopFooter : public Behaviour {
 public:
  struct SkinButton {
    SkinType skinType = SkinType::Common;
    Ref<GameObject> button;
  };

  Ref<ScrollRectSwipe> scrollRect;
  std::vector<SkinButton> buttons;

  void Inject(SkinService& skinService) { _skinService = &skinService; }
  /// Acts on its first call only.
  void OnClick();
  /// Any index is taken: one past either end means the nearest page.
  void PageChanged(int pageIdx);

 private:
  std::vector<Ref<ShopPageView>> pageCache;
  SkinService* _skinService = nullptr;
  bool isOpened = false;
};

/// Chooses the page on which the shop opens: the chest page with keys enough, else the first that can be
/// paid.
class SelectShopPage : public Behaviour {
 public:
  Ref<ScrollRectSwipe> container;
  SkinTarget skinTarget = SkinTarget::Ball;
  /// Becomes the scroll view's content.
  Ref<GameObject> skinShopS4;
  /// The types of the shop's pages in their order, for a shop whose pages are built when it first opens.
  /// Left empty, they are read from the scroll view's content when it wakes.
  std::vector<SkinType> pages;

  void Inject(ResourceService& resources, SkinService& skinService);
  /// Whether coins would pay for a draw on the common, epic or first new page.
  bool IsAnyCoinPurchaseAvailable() const;
  void OnClick() { isOpened = true; }

 private:
  void Awake() override;
  void OnWindowOpened();
  ResourceType Currency() const;

  std::map<SkinType, int> pageIndxes;
  ResourceService* _resources = nullptr;
  SkinService* _skinService = nullptr;
  bool isOpened = false;
};

/// Prepares the shop each time its window opens.
class TempBallShopInitializer : public Behaviour {
 public:
  Ref<SelectShopPage> selectShopPage;
  Ref<ShopFooter> shopFooter;
  Ref<ScrollRectSwipe> scrollRectSwipe;
  Ref<PageDotsIndicator> pageDotsIndicator;

 private:
  void Awake() override;
};

/// Keeps the shop's model stages, with their cameras and figures, switched off while its window is closed.
class ShopStagesSwitch : public Behaviour {
 private:
  void Awake() override;
  void Enable(bool enabled);
};

/// A badge on the way into the shop while some draw can be paid.
class CustomizationButtonIndicator : public Behaviour, public IAnyStoredResourcesListener {
 public:
  Ref<SelectShopPage> selectShopPage;

  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void OnAnyStoredResources(MetaEntity&, const ResourceAmounts&) override;

 private:
  void Start() override;
  void Show();

  Contexts* _contexts = nullptr;
};

/// The worn ball skin, while the window around it is open.
class CurrentSkinPreview : public Behaviour,
                           public IAnyCurrentSkinListener,
                           public IAnyCurrentDefenderSkinListener {
 public:
  Ref<GameObject> pivot;
  SkinTarget skinTarget = SkinTarget::Ball;

  void Inject(IObjectPoolService& pool, SkinService& skinService, Contexts& contexts);
  void SetSkin(const Skin& skin);
  void OnAnyCurrentSkin(MetaEntity&, const Skin& value) override { SetSkin(value); }
  void OnAnyCurrentDefenderSkin(MetaEntity&, const Skin& value) override { SetSkin(value); }

 private:
  IObjectPoolService* _pool = nullptr;
  SkinService* _skinService = nullptr;
};

/// The worn defender skin on a figure whose skeleton the skin's meshes follow.
class CurrentDefenderSkinPreview : public Behaviour, public IAnyCurrentDefenderSkinListener {
 public:
  Ref<GameObject> pivot;
  Ref<SkinnedMeshRenderer> skinHierarchy;

  void Inject(IObjectPoolService& pool, SkinService& skinService, Contexts& contexts);
  void SetSkin(const Skin& skin);
  void OnAnyCurrentDefenderSkin(MetaEntity&, const Skin& value) override { SetSkin(value); }

 private:
  IObjectPoolService* _pool = nullptr;
  SkinService* _skinService = nullptr;
  Ref<GameObject> _shown;
};

/// Adds a page from its template when it wakes.
class SkinPageAdder : public Behaviour {
 public:
  Template skinRemakeSkinPage;

 private:
  void Awake() override;
};

/// Brings a remade skin's graphics to the size of the others when it starts.
class SkinRemakeScaler : public Behaviour {
 public:
  float newScaleValue = 1;

 private:
  void Start() override { transform().localScale(newScaleValue); }
};

}  // namespace toepoke
