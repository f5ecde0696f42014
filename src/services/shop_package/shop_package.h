#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/common/singletons.h"
#include "progression/skins/skin_database.h"

// The publisher's shop package: pages of sections of items, each item paid in one of several ways, and
// which items were bought, kept in "shop.json" in the data folder.
namespace toepoke {

class Currency;
class Page;
class Section;
class ShopItemData;
class ShopView;

enum class ContainerType { Separator, Item };
enum class PaymentType { Currency = 0, RV = 1, Advanced = 3 };

struct Payment {
  PaymentType paymentType = PaymentType::Currency;
  /// The requirement of an `Advanced` payment.
  std::string paymentId;
  double cost = 0;
  bool lockedOnNotPurchasable = false;
  std::shared_ptr<Currency> currency;

  bool IsAvailable() const;
  /// What its picker shows: "FREE", the short amount, or the requirement.
  std::string DisplayText() const;
};

/// The events of the shop: an item bought, and items asked for with a way to pay.
struct ShopEvent {
  using ShopItemDataEvent = Event<ShopItemData&>;
  using ShopItemDatasPaymentEvent = Event<const std::vector<std::shared_ptr<ShopItemData>>&, const Payment&>;
};

struct SavedShopItem {
  std::string id;
  bool hasBeenPurchased = false;
};

class ShopItemData {
 public:
  using ShopItemDataEvent = ShopEvent::ShopItemDataEvent;

  std::string name;
  Skin skin;
  std::string id;
  std::vector<Payment> payments;
  bool isVisible = true;
  bool isUnique = true;
  bool hideOnPurchase = false;
  std::vector<std::string> texts;
  std::vector<std::string> images;
  std::vector<Color> imagesColor;
  ShopItemDataEvent onPurchaseSuccessful;
  /// Builds a `ShopItem` on its root.
  Template shopItemTemplate;

  bool hasBeenPurchased() const { return _hasBeenPurchased; }
  /// True raises `onPurchaseSuccessful` and saves; false does neither.
  void hasBeenPurchased(bool value);
  bool ShowItem() const { return isVisible && (!hideOnPurchase || !_hasBeenPurchased); }
  bool HasBeenPurchasedAndIsUnique() const { return _hasBeenPurchased && isUnique; }

  void BuyProduct() { hasBeenPurchased(true); }
  /// Pays and marks it bought, or warns when the payment is not available.
  void BuyProduct(const Payment& payment);
  /// The flag only.
  void ForceSetHasBeenPurchased(bool state) { _hasBeenPurchased = state; }
  SavedShopItem GetSavedShopItem() const { return {id, _hasBeenPurchased}; }

 private:
  bool _hasBeenPurchased = false;
};

struct ShopSeparatorData {
  int height = 10;
  std::string image;
  Color color{1};

  void Init() { *this = {}; }
};

struct ShopContainerData {
  ContainerType containerType = ContainerType::Item;
  ShopSeparatorData shopSeparator;
  std::shared_ptr<ShopItemData> shopItemData;
};

struct SectionData : std::enable_shared_from_this<SectionData> {
  std::vector<ShopContainerData> containers;
  /// Builds a `Section` on its root.
  Template sectionTemplate;
  Color backgroundColor{1};
  bool useGlobalPayment = false;
  Payment globalPayment;
  /// Builds a `PaymentPicker` on its root or on a child of it.
  Template globalPaymentPickerTemplate;

  /// Makes the section under `parent` and builds it there.
  Ref<Section> AddSection(Transform& parent);

  std::vector<std::shared_ptr<ShopItemData>> GetShopItemDatas() const;
  void DoOnAllShopItems(const std::function<void(ShopItemData&)>& action) const;
};

struct PageData : std::enable_shared_from_this<PageData> {
  std::vector<std::shared_ptr<SectionData>> sections;
  /// Builds a `Page` on its root.
  Template pageTemplate;
  /// Builds a button on its root, which is tinted with the page's colour.
  Template pageButtonTemplate;
  Color backgroundColor{1};
  bool coinPurchasble = false;
  int coinPrice = 0;
  bool rvPurchasble = false;

  /// Makes the page under `parent`, without its sections.
  Ref<Page> AddPage(Transform& parent);
  void DoOnAllShopItems(const std::function<void(ShopItemData&)>& action) const;
};

struct ShopData {
  std::vector<std::shared_ptr<PageData>> pages;
  Color backgroundColor{1};

  void DoOnAllShopItems(const std::function<void(ShopItemData&)>& action) const;
};

/// Keeps the shop's bought flags and routes purchase requests.
class ShopManager : public Manager<ShopManager> {
 public:
  static constexpr std::string_view kFileName = "shop.json";
  using ShopItemDatasPaymentEvent = ShopEvent::ShopItemDatasPaymentEvent;

  std::shared_ptr<ShopData> shop;
  bool initializeOnAwake = true;
  Event<> onInitializeSuccess;
  ShopItemDatasPaymentEvent onPurchaseRequested;
  ShopItemData::ShopItemDataEvent onPurchaseSuccessful;
  std::string shopPath;
  Ref<ShopView> shopView;

  bool IsInitialized() const { return _isInitialized; }
  void Init();
  /// A missing, empty or damaged file keeps every flag as it is, and is left as it is.
  void LoadShop();
  bool SaveShop() const;
  void PurchaseItem(ShopItemData& item);
  void RequestPurchase(const std::vector<std::shared_ptr<ShopItemData>>& items, const Payment& payment);
  void RequestPurchase(const std::shared_ptr<ShopItemData>& item, const Payment& payment);
  void UnBuyEveryShopItems(bool areYouSure);
  void DoOnAllShopItemData(const std::function<void(ShopItemData&)>& action) const;

 protected:
  void Initialize() override {
    if (initializeOnAwake) Init();
  }

 private:
  bool _isInitialized = false;
};

/// Buys one of the items of a request, at random when there are several not yet bought.
class ShopManagerPurchaseHelper : public Manager<ShopManagerPurchaseHelper> {
 public:
  Ref<ShopManager> _shopManager;
  Ref<ShopView> _shopView;

  /// A video while none is ready shows the shop's popup instead.
  void Purchase(ShopItemData& item, const Payment& payment);

 protected:
  void Start() override;
};

/// Decides the `Advanced` payments.
class ShopAdvancedProduct : public Manager<ShopAdvancedProduct> {
 public:
  virtual bool IsAvailable(const Payment& payment) const = 0;
  virtual std::string DisplayRequirement(const Payment& payment) const = 0;
};

/// Counters that a game would keep, for the example requirements.
class Shop_DemoScript : public Behaviour {
 public:
  Ref<ShopManager> shopManager;
  int totalTimeSpendInGame = 0;
  int totalCoinsEarnInGame = 0;
  bool hasBoughtInShop = false;

 private:
  void Awake() override;
};

class Shop_DemoScript_LevelManager : public Behaviour {
 public:
  int currentLevel = 0;

  void LevelUp(int levels) { currentLevel += levels; }
};

class ShopAdvancedProduct_Example : public ShopAdvancedProduct {
 public:
  bool IsAvailable(const Payment& payment) const override;
  std::string DisplayRequirement(const Payment& payment) const override;
};

}  // namespace toepoke
