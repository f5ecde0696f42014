/*
 * Builds the in-game offer shop from a configuration and sells its offers. InGameShopView draws
 * once, either as tabs with one visible at a time or as one long list, and both ways end in
 * InGameShopTabView, which lays out rows of offer buttons. A button shows its offer, follows
 * whether the price can be paid, and gives the rewards once the price reports success. Prices and
 * rewards are objects that need injection, so the configuration queues them with the container
 * when it is installed.
 */
#include "progression/offer_shop/offer_shop.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/ui/controls.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/common/nuvane_utilities.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

// Keeps the order of the lists and shares them with the tab instead of copying their offers. An
// empty slot costs a warning, not the whole tab.
const std::vector<std::shared_ptr<InGameOfferList>> NonEmpty(const InGameShopTab& tab) {
  std::vector<std::shared_ptr<InGameOfferList>> lists;
  for (const auto& list : tab._offerLists) {
    if (list) {
      lists.push_back(list);
    } else {
      Log::Warning("Tab {} has an empty offer list; it is left out", tab._tabName);
    }
  }
  return lists;
}

}  // namespace

// Walks tabs, lists and offers down to the objects that do the paying and giving. Slots left empty
// by the designers are skipped at every level, because the container is handed references and a
// null pointer cannot be turned into one.
void InGameOfferConfiguration::Inject(di::Container& container) {
  for (const InGameShopTab& tab : _tabs) {
    for (const auto& list : tab._offerLists) {
      if (!list) continue;
      for (const auto& offer : list->_offerDescriptors) {
        if (!offer) continue;
        for (const RewardData& entry : offer->_rewards) {
          if (entry.reward) container.QueueForInject(*entry.reward);
        }
        // The price needs the wallet as much as the rewards do.
        if (offer->_priceData._price) container.QueueForInject(*offer->_priceData._price);
      }
    }
  }
}

void ButtonBase::Awake() {
  // A button assigned beforehand wins; the lookup on the same object is only the fallback.
  if (!_button) _button = GetComponent<ui::Button>();
  if (_button) _button->onClick.Add(this, [this] { OnClick(); });
}

void InGameOfferHeader::SetTitle(const std::string& text) {
  if (_title) _title->text(text);
}

void InGameShopOfferButton::Inject(Contexts& contexts) {
  contexts.meta.CreateEntity(this)->AddAnyStoredResourcesListener(this);
}

// Without a descriptor the button keeps the look of its prefab, and a click on it logs the error
// again. The descriptor has to be stored before DrawButton, which reads it without a test.
void InGameShopOfferButton::Initialize(std::shared_ptr<InGameOfferDescriptor> descriptor) {
  if (!descriptor) {
    Log::Error("There's no offer descriptor to attach.");
    return;
  }
  _offerDescriptor = std::move(descriptor);
  if (!_button) _button = GetComponent<ui::Button>();
  if (_button) _button->onClick.Add(this, [this] { OnClick(); });
  DrawButton();
  Refresh();
}

// The price is written twice, into the normal label and into the panel for a player who is short
// of it; RefreshButton decides which of the two panels is seen.
void InGameShopOfferButton::DrawButton() {
  const InGameOfferDescriptor& offer = *_offerDescriptor;
  if (_offerNameTxt) _offerNameTxt->text(offer._displayName);
  if (_offerDisplayDescription) _offerDisplayDescription->text(offer._displayDescription);
  if (_offerPriceTxt && offer._priceData._price) {
    const PriceCore& price = *offer._priceData._price;
    // The tag puts the icon inside the text: an icon named "coin" and an amount of 50 give <sprite
    // name="coin"> 50.
    _offerPriceTxt->text(fmt::format("<sprite name=\"{0}\"> {1}", price.Icon, price.Amount));
  }
  if (offer._priceData._price) {
    const PriceCore& price = *offer._priceData._price;
    if (_shortOfPriceTxt) _shortOfPriceTxt->text(std::to_string(price.Amount));
    if (_shortOfPriceIcon) _shortOfPriceIcon->sprite = ui::Icon(price.Icon);
  }
  if (_offerIcon) _offerIcon->sprite = ui::Icon(offer._icon);
  if (_bestOfferStamp) _bestOfferStamp->SetActive(offer.useBestOfferIcon);
}

void InGameShopOfferButton::RefreshButton(bool affordable) {
  if (_button) _button->interactable = affordable;
  // The panels are swapped only as a pair. With one of them missing, both stay as they are and the
  // button's interactable state alone tells whether the offer is affordable.
  if (_pricePanel && _shortOfPricePanel) {
    _pricePanel->SetActive(affordable);
    _shortOfPricePanel->SetActive(!affordable);
  }
}

// Does nothing before an offer is attached, or for an offer without a price, so it may be called
// at any time.
void InGameShopOfferButton::Refresh() {
  if (_offerDescriptor && _offerDescriptor->_priceData._price)
    RefreshButton(_offerDescriptor->_priceData._price->CanPay());
}

void InGameShopOfferButton::OnClick() {
  if (!_offerDescriptor) {
    Log::Error("There's no offer descriptor to attach.");
    return;
  }
  if (!_offerDescriptor->_priceData._price) return;
  // Subscribed before Pay, so an answer given during that call is not missed. HandlePaySuccess
  // unsubscribes, which limits the listening to the button's own payment.
  _offerDescriptor->_priceData._price->OnPaySuccess().Add(this, &InGameShopOfferButton::HandlePaySuccess);
  TryBuyOffer();
}

void InGameShopOfferButton::TryBuyOffer() { _offerDescriptor->_priceData._price->Pay(); }

// Unsubscribes first, on failure as well as success, so that the next attempt starts without a
// leftover subscription. A failed payment gives nothing.
void InGameShopOfferButton::HandlePaySuccess(bool success) {
  _offerDescriptor->_priceData._price->OnPaySuccess().Remove(this);
  if (success) NuvaneUtilities::GiveRewardsFromList(_offerDescriptor->_rewards);
}

void InGameShopTabView::Initialize(const InGameShopTab& tab, bool spawnHeader, bool useGlobalHeight,
                                   float globalHeight) {
  // Without a content parent of its own the view puts its rows directly under itself.
  const Ref<Transform> parent = _shopTabContentParent ? _shopTabContentParent : Ref<Transform>(transform());
  if (spawnHeader && _listHeaderPrefab) {
    Instantiate(_listHeaderPrefab, parent)->GetComponent<InGameOfferHeader>()->SetTitle(tab._tabName);
  }
  for (const auto& list : NonEmpty(tab)) {
    const Ref<GameObject> row = Instantiate(_horizontalGridPrefab, parent);
    row->transform().SetAsLastSibling();
    if (const auto rect = row->GetComponent<ui::RectTransform>()) {
      // Only the height is changed, to the shared one or to the list's own; the width stays as the
      // prefab has it.
      rect->size({rect->size().x, useGlobalHeight ? globalHeight : list->_gridHeight});
    }
    const size_t count = list->_offerDescriptors.size();
    // Has to come before the prefab is picked: count is unsigned, so count - 1 would wrap to a
    // huge index for an empty list.
    if (count == 0) continue;
    if (count > _offerButtonPrefabs.size()) {
      Log::Warning("A row of {} offers in tab {} has no button for so many; it is left out", count,
                   tab._tabName);
      continue;
    }
    for (const auto& offer : list->_offerDescriptors) {
      // The prefab is chosen by how many offers share the row, not by the offer: three offers all
      // use the prefab at index 2.
      const Ref<GameObject> button = Instantiate(_offerButtonPrefabs[count - 1], row->transform());
      button->transform().SetAsLastSibling();
      button->GetComponent<InGameShopOfferButton>()->Initialize(offer);
    }
  }
}

void InGameShopTabView::Initialize(const InGameOfferConfiguration& configuration, bool spawnHeadersInTabs) {
  Initialize(configuration._tabs, spawnHeadersInTabs, configuration.useGlobalHeight,
             configuration.globalHeight);
}

// All tabs go under the same parent, one after another, so only the optional headers separate
// them.
void InGameShopTabView::Initialize(const std::vector<InGameShopTab>& tabs, bool spawnHeadersInTabs,
                                   bool useGlobalHeight, float globalHeight) {
  for (const InGameShopTab& tab : tabs) Initialize(tab, spawnHeadersInTabs, useGlobalHeight, globalHeight);
}

void InGameShopTabButton::Initialize(Ref<GameObject> shopTab, const std::string& name,
                                     const std::string& icon, Ref<ui::ToggleGroup> group) {
  _shopTab = std::move(shopTab);
  if (_title) _title->text(name);
  // An empty icon name leaves the sprite of the prefab in place.
  if (_tabIcon && !icon.empty()) _tabIcon->sprite = ui::Icon(icon);
  ui::Toggle& toggle = *GetComponent<ui::Toggle>();
  toggle.group = group;
  toggle.onValueChanged.Add(this, [this](bool on) {
    // Only switching on is passed along. The toggle that goes off needs no call, since
    // HandleButtonClicked hides every view before showing the chosen one.
    if (on) onClick.Invoke(_shopTab);
  });
}

// Makes a toggle and a view for each tab and ties them together: the button carries its view and
// sends it back when chosen. The toggles share the ToggleGroup found on _tapToggleParent.
void InGameShopTabsView::Initialize(const InGameOfferConfiguration& configuration, bool spawnHeader) {
  if (configuration._tabs.empty()) {
    Log::Warning("The offer shop has no tabs");
    return;
  }
  const Ref<ui::ToggleGroup> group = _tapToggleParent->gameObject().GetComponent<ui::ToggleGroup>();
  for (const InGameShopTab& tab : configuration._tabs) {
    const Ref<InGameShopTabButton> button =
        Instantiate(_shopTabsTogglesPrefab, _tapToggleParent)->GetComponent<InGameShopTabButton>();
    const Ref<GameObject> view = Instantiate(_tabsListViewPrefab, _tabsListParent);
    view->transform().SetAsLastSibling();
    view->GetComponent<InGameShopTabView>()->Initialize(tab, spawnHeader, configuration.useGlobalHeight,
                                                        configuration.globalHeight);
    button->Initialize(view, tab._tabName, tab._tabIcon, group);
    button->onClick.Add(this, &InGameShopTabsView::HandleButtonClicked);
    _shopTabButtons.push_back(button);
    _tabsList.push_back(view);
  }
  // Comes after the loop because opening a tab hides the views in _tabsList, and those not yet
  // added would stay as their prefab left them.
  OpenFirstTab();
}

void InGameShopTabsView::HandleButtonClicked(Ref<GameObject> tab) {
  for (const Ref<GameObject>& each : _tabsList) each->SetActive(false);
  tab->SetActive(true);
}

// The toggle is switched on silently and onClick raised by hand. That opens the view exactly once,
// whether or not the toggle was already on.
void InGameShopTabsView::OpenFirstTab() {
  if (_shopTabButtons.empty()) return;
  _shopTabButtons.front()->GetComponent<ui::Toggle>()->SetIsOnWithoutNotify(true);
  _shopTabButtons.front()->onClick.Invoke(_shopTabButtons.front()->shopTab());
}

// The pointers are stored before Initialize, which draws from the configuration. Both objects are
// kept by address and must outlive the view. The shop is drawn while hidden and waits for
// ShowPanel.
void InGameShopView::Construct(InGameOfferConfiguration& configuration, Contexts& contexts) {
  _configuration = &configuration;
  _contexts = &contexts;
  _rootGameobject->SetActive(false);
  _exitButton->onClick.Add(this, &InGameShopView::HandleExitButtonClicked);
  Initialize();
}

void InGameShopView::Initialize() {
  // Drawing instantiates new objects each time, so a second pass would double the shop's contents.
  if (Initialized) return;
  _spawnTabsAsListView ? DrawTabsAsListView() : DrawTabs();
  Initialized = true;
}

void InGameShopView::DrawTabs() {
  const Ref<GameObject> tabs = Instantiate(_tabsViewPrefab, _shopViewContentParent);
  tabs->GetComponent<InGameShopTabsView>()->Initialize(*_configuration, _spawnHeadersInTabs);
}

void InGameShopView::DrawTabsAsListView() {
  const Ref<GameObject> list = Instantiate(_tabsListPrefab, _shopViewContentParent);
  list->transform().SetAsLastSibling();
  list->GetComponent<InGameShopTabView>()->Initialize(*_configuration, _spawnHeadersInTabs);
}

// The panel and the main menu's fullscreen flag change together; switching the root object
// directly would leave the flag out of step.
void InGameShopView::ShowPanel(bool visible) {
  _rootGameobject->SetActive(visible);
  _contexts->meta.isMainMenuFullscreenViewVisible(visible);
}

bool InGameShopView::IsActive() const { return _rootGameobject->activeSelf(); }

// Keeps the view's address for later clicks, so the view has to live as long as the button can be
// pressed.
void InGameShopOpenButton::Inject(InGameShopView& view) {
  _view = &view;
  _button->onClick.Add(this, [this] { _view->ShowPanel(true); });
}

void InGameShopInstaller::InstallBindings(di::Container& container) const {
  container.BindShared(_configuration);
  // Queues the prices and rewards for injection; without it they would reach the offer buttons
  // with no wallet to check or pay from.
  _configuration->Inject(container);
}

void InGameSceneInstaller::InstallBindings(di::Container& container) const {
  const Ref<GameObject> instance = Instantiate(_shopView, _parent);
  // Inactive objects are searched too, so the view is found even when the prefab is saved switched
  // off.
  container.BindInstance(*instance->GetComponentInChildren<InGameShopView>(Inactive::Include));
}

}  // namespace toepoke
