#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "model/listeners.h"
#include "progression/offer_shop/rewards.h"

// A shop of offers in tabs, each tab rows of offer buttons, built once from one configuration.
namespace toepoke {

class Contexts;
namespace di {
class Container;
}
namespace ui {
class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace ui

struct PriceData {
  std::shared_ptr<PriceCore> _price;
  float _value = 0;
  float _discountValue = 0;
};

struct InGameOfferDescriptor {
  std::string _displayName;
  std::string _icon;
  PriceData _priceData;
  std::vector<RewardData> _rewards;
  bool useBestOfferIcon = false;
  std::string _displayDescription;
};

struct InGameOfferList {
  float _gridHeight = 300;
  std::vector<std::shared_ptr<InGameOfferDescriptor>> _offerDescriptors;
};

struct InGameShopTab {
  std::string _tabName;
  std::string _tabIcon;
  /// An entry may be empty.
  std::vector<std::shared_ptr<InGameOfferList>> _offerLists;
};

struct InGameOfferConfiguration {
  bool useGlobalHeight = false;
  float globalHeight = 300;
  std::vector<InGameShopTab> _tabs;

  /// Queues every reward and price of every offer for injection, so that each reaches the wallet.
  void Inject(di::Container& container);
};

/// The button base of this family: its click calls `OnClick`.
class ButtonBase : public Behaviour {
 public:
  Ref<ui::Button> _button;
  Ref<GameObject> knotObj;

 protected:
  void Awake() override;
  virtual void OnClick() {}
};

class InGameOfferHeader : public Behaviour {
 public:
  Ref<ui::Text> _title;

  void SetTitle(const std::string& text);
};

/// One offer: its name, words, icon and price, and what it gives once paid. While the wallet cannot pay, a
/// greyed price stands in the place of the one to tap.
class InGameShopOfferButton : public Behaviour, public IAnyStoredResourcesListener {
 public:
  Ref<ui::Text> _offerNameTxt;
  Ref<ui::Text> _offerPriceTxt;
  Ref<ui::Text> _offerDisplayDescription;
  Ref<ui::Image> _offerIcon;
  Ref<GameObject> _bestOfferStamp;
  Ref<ui::Button> _button;
  /// Optional: the price to tap, and the greyed one with its icon and amount.
  Ref<GameObject> _pricePanel;
  Ref<GameObject> _shortOfPricePanel;
  Ref<ui::Image> _shortOfPriceIcon;
  Ref<ui::Text> _shortOfPriceTxt;

  void Inject(Contexts& contexts);
  void Initialize(std::shared_ptr<InGameOfferDescriptor> descriptor);
  void DrawButton();
  void RefreshButton(bool affordable);
  void OnAnyStoredResources(MetaEntity&, const ResourceAmounts&) override { Refresh(); }
  const std::shared_ptr<InGameOfferDescriptor>& descriptor() const { return _offerDescriptor; }

  virtual void OnClick();
  virtual void HandlePaySuccess(bool success);
  virtual void TryBuyOffer();

 private:
  void OnEnable() override { Refresh(); }
  /// Shows whether the price can be paid now.
  void Refresh();

  std::shared_ptr<InGameOfferDescriptor> _offerDescriptor;
};

/// The rows of one tab, or of every tab one after another.
class InGameShopTabView : public Behaviour {
 public:
  Ref<Transform> _shopTabContentParent;
  Template _listHeaderPrefab;
  Template _horizontalGridPrefab;
  /// By the number of offers in a row: the first for one offer, the second for two, ...
  std::vector<Template> _offerButtonPrefabs;

  void Initialize(const InGameShopTab& tab, bool spawnHeader, bool useGlobalHeight, float globalHeight);
  void Initialize(const InGameOfferConfiguration& configuration, bool spawnHeadersInTabs);
  void Initialize(const std::vector<InGameShopTab>& tabs, bool spawnHeadersInTabs, bool useGlobalHeight,
                  float globalHeight);
};

/// A toggle that shows its tab.
class InGameShopTabButton : public Behaviour {
 public:
  Ref<ui::Text> _title;
  Ref<ui::Image> _tabIcon;
  Event<Ref<GameObject>> onClick;

  void Initialize(Ref<GameObject> shopTab, const std::string& name, const std::string& icon,
                  Ref<ui::ToggleGroup> group);
  Ref<GameObject> shopTab() const { return _shopTab; }

 private:
  Ref<GameObject> _shopTab;
};

/// Tabs with toggles, of which one shows at a time.
class InGameShopTabsView : public Behaviour {
 public:
  Ref<Transform> _tapToggleParent;
  Ref<Transform> _tabsListParent;
  Template _shopTabsTogglesPrefab;
  Template _tabsListViewPrefab;

  void Initialize(const InGameOfferConfiguration& configuration, bool spawnHeader);
  void HandleButtonClicked(Ref<GameObject> tab);
  void OpenFirstTab();

 private:
  std::vector<Ref<InGameShopTabButton>> _shopTabButtons;
  std::vector<Ref<GameObject>> _tabsList;
};

/// The whole shop, hidden until its open button is tapped.
class InGameShopView : public Behaviour {
 public:
  bool _spawnTabsAsListView = false;
  bool _spawnHeadersInTabs = true;
  Ref<Transform> _shopViewContentParent;
  Ref<GameObject> _rootGameobject;
  Ref<ui::Button> _exitButton;
  Template _tabsViewPrefab;
  Template _tabsListPrefab;
  bool Initialized = false;

  void Construct(InGameOfferConfiguration& configuration, Contexts& contexts);
  static constexpr auto kInjectionMethod = &InGameShopView::Construct;

  void Initialize();
  void DrawTabs();
  void DrawTabsAsListView();
  void ShowPanel(bool visible);
  void HandleExitButtonClicked() { ShowPanel(false); }
  bool IsActive() const;

 private:
  InGameOfferConfiguration* _configuration = nullptr;
  Contexts* _contexts = nullptr;
};

class InGameShopOpenButton : public Behaviour {
 public:
  Ref<ui::Button> _button;

  void Inject(InGameShopView& view);

 private:
  Ref<InGameShopView> _view;
};

/// Binds the configuration, and has its rewards and prices injected.
struct InGameShopInstaller {
  std::shared_ptr<InGameOfferConfiguration> _configuration;

  void InstallBindings(di::Container& container) const;
};

/// Binds the shop view of a new copy of the template.
struct InGameSceneInstaller {
  Template _shopView;
  /// Where the copy goes: the canvas it is drawn on.
  Ref<Transform> _parent;

  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
