/*
 * Decides whether a payment can be made, marks items as bought and keeps those flags on disk. A
 * request goes out as an event of ShopManager; ShopManagerPurchaseHelper hears it, picks an item
 * and has it pay through BuyProduct. Setting the bought flag then raises the item's event, which
 * the manager passes on, and saves the whole shop. Loading writes the flags directly, so it
 * triggers neither rewards nor another save. The manager and the helper find each other through
 * their shared instances, and a request has no effect until something listens for it.
 */
#include "services/shop_package/shop_package.h"

#include <algorithm>
#include <cctype>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "services/currencies/currencies.h"
#include "services/kit/marlet_pennon.h"
#include "services/shop_package/shop_view.h"

namespace toepoke {
namespace {

std::string Upper(std::string text) {
  // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
  // char can hold.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

/// The records of the file, or none when it is missing, empty or damaged.
std::vector<SavedShopItem> ReadRecords() {
  const std::optional<std::string> text = ReadDataFile(ShopManager::kFileName);
  // A file that can't be read gives no records and no warning, as on a first run; only a file with
  // the wrong shape is reported below.
  if (!text) return {};
  const std::optional<Json> json = Json::TryParse(*text, ShopManager::kFileName);
  if (!json || !json->IsObject() || !(*json)["array"].IsArray()) {
    Log::Warning("{} is empty or damaged; it is left as it is until the next save", ShopManager::kFileName);
    return {};
  }
  std::vector<SavedShopItem> records;
  for (const Json& record : (*json)["array"].Items()) {
    // The types are checked before the values are read, and a bad record is skipped alone, so the
    // rest of the file still loads.
    if (!record.IsObject() || !record["id"].IsString() || !record["hasBeenPurchased"].IsBool()) continue;
    records.push_back({record.Get<std::string>("id"), record.Get<bool>("hasBeenPurchased")});
  }
  return records;
}

}  // namespace

bool Payment::IsAvailable() const {
  switch (paymentType) {
    // This says nothing about whether a video is ready; ShopManagerPurchaseHelper::Purchase asks
    // that separately.
    case PaymentType::RV: return true;
    // The whole balance may be spent: a cost of 100 passes with 100 in the currency and fails with
    // 99. No currency means not available.
    case PaymentType::Currency: return currency && cost <= currency->value;
    case PaymentType::Advanced: {
      const Ref<ShopAdvancedProduct> advanced = ShopAdvancedProduct::Instance();
      return advanced && advanced->IsAvailable(*this);
    }
  }
  // Reached for a value that is no enumerator, such as 2, which PaymentType leaves out.
  return false;
}

std::string Payment::DisplayText() const {
  // Tested before the type, so a zero cost reads "FREE" for a currency or an Advanced payment too.
  if (cost == 0) return "FREE";
  switch (paymentType) {
    case PaymentType::Currency:
      if (!currency)
        Log::Warning("There is no currency set in your payment. Please verify everything before reloading.");
      return ExtensionMethodsDouble::ToShortString(cost);
    case PaymentType::RV: return "FREE";
    case PaymentType::Advanced: {
      const Ref<ShopAdvancedProduct> advanced = ShopAdvancedProduct::Instance();
      return advanced ? advanced->DisplayRequirement(*this) : "";
    }
  }
  return "";
}

// The flag changes first, because the listeners and SaveShop both read it from the item. Setting
// true again on a bought item raises the event and saves once more.
void ShopItemData::hasBeenPurchased(bool value) {
  _hasBeenPurchased = value;
  if (!value) return;
  onPurchaseSuccessful.Invoke(*this);
  if (const Ref<ShopManager> manager = ShopManager::Instance()) manager->SaveShop();
}

void ShopItemData::BuyProduct(const Payment& payment) {
  if (!payment.IsAvailable()) {
    Log::Warning("Couldn't buy the item {} with {} {}", name, payment.cost, EnumName(payment.paymentType));
    return;
  }
  switch (payment.paymentType) {
    case PaymentType::Currency:
      // The check above has already ruled out a missing currency and too small a balance, so the
      // amount can be taken before the item is marked.
      payment.currency->Remove(payment.cost, true);
      BuyProduct();
      return;
    case PaymentType::Advanced: BuyProduct(); return;
    case PaymentType::RV:
      // The item is marked only once the callback reports a completed video; one broken off leaves
      // the flag as it was.
      MarletPennon::ShowRewardedVideo(
          ShopManager::Instance(),
          [this](bool completed) {
            if (completed) BuyProduct();
          },
          "Shop");
      return;
  }
  hasBeenPurchased(false);
  Log::Warning("This case isn't managed.");
}

// Returns the items in container order with separators and empty entries left out, so callers may
// dereference each pointer. For an item, a separator and a second item, the second item has index
// 1 here, not 2.
std::vector<std::shared_ptr<ShopItemData>> SectionData::GetShopItemDatas() const {
  std::vector<std::shared_ptr<ShopItemData>> items;
  for (const ShopContainerData& container : containers) {
    if (container.containerType == ContainerType::Item && container.shopItemData) {
      items.push_back(container.shopItemData);
    }
  }
  return items;
}

void SectionData::DoOnAllShopItems(const std::function<void(ShopItemData&)>& action) const {
  for (const auto& item : GetShopItemDatas()) action(*item);
}

void PageData::DoOnAllShopItems(const std::function<void(ShopItemData&)>& action) const {
  // Empty entries are passed over, here and among the pages of ShopData, so a gap in the shop's
  // setup doesn't stop the walk.
  for (const auto& section : sections) {
    if (section) section->DoOnAllShopItems(action);
  }
}

void ShopData::DoOnAllShopItems(const std::function<void(ShopItemData&)>& action) const {
  for (const auto& page : pages) {
    if (page) page->DoOnAllShopItems(action);
  }
}

// The order matters: the pages must exist before LoadShop, which ends by refreshing them with the
// loaded flags.
void ShopManager::Init() {
  shopView = ShopView::Instance();
  if (shopView) shopView->CreateVisualShop(shop);
  // LoadShop and SaveShop go by kFileName, so changing shopPath doesn't move the file.
  shopPath = UserDataFolder() + "/" + std::string(kFileName);
  Log::Info("The shop is kept in {}", shopPath);
  LoadShop();
  DoOnAllShopItemData([this](ShopItemData& item) {
    // Forwards each item's event to the manager's, so one listener there hears about purchases of
    // every item in the shop at this moment. An item added to the shop later needs its own
    // forwarding.
    item.onPurchaseSuccessful.Add(this,
                                  [this](ShopItemData& bought) { onPurchaseSuccessful.Invoke(bought); });
  });
}

void ShopManager::DoOnAllShopItemData(const std::function<void(ShopItemData&)>& action) const {
  if (shop) shop->DoOnAllShopItems(action);
}

void ShopManager::LoadShop() {
  const std::vector<SavedShopItem> records = ReadRecords();
  if (shop && !records.empty()) {
    DoOnAllShopItemData([&](ShopItemData& item) {
      const auto record = std::ranges::find(records, item.id, &SavedShopItem::id);
      // The plain setter would raise the purchase event for each item loaded as bought, and would
      // save while later items still lack their loaded flags. An item without a record keeps its
      // flag, and with duplicate ids the first record wins.
      if (record != records.end()) item.ForceSetHasBeenPurchased(record->hasBeenPurchased);
    });
  }
  // exchange returns the old value, so only the first load announces itself, and IsInitialized is
  // already true when the listeners run.
  if (!std::exchange(_isInitialized, true)) {
    Log::Info("ShopManager initialization finished successfully");
    onInitializeSuccess.Invoke();
  }
  if (shopView) shopView->UpdateShopView(shop);
}

// Rebuilds the file from the items now in the shop, so the record of an item that has been removed
// disappears with the next save. One bought item "a" gives an "array" holding one object with "id"
// "a" and "hasBeenPurchased" true. The view is refreshed first, whether or not the write succeeds.
bool ShopManager::SaveShop() const {
  if (shopView) shopView->UpdateShopView(shop);
  Json array = Json::Array();
  DoOnAllShopItemData([&](ShopItemData& item) {
    const SavedShopItem saved = item.GetSavedShopItem();
    array.Add(Json::Object().Set("id", saved.id).Set("hasBeenPurchased", saved.hasBeenPurchased));
  });
  const bool written = WriteDataFile(kFileName, Json::Object().Set("array", array).Dump(4));
  if (!written) Log::Warning("{} could not be written; the old file stays", kFileName);
  return written;
}

void ShopManager::PurchaseItem(ShopItemData& item) {
  item.hasBeenPurchased(true);
  SaveShop();
  LoadShop();
  if (shopView) shopView->UpdateShopView(shop);
}

// Buys nothing itself; the listener that ShopManagerPurchaseHelper adds in Start does that.
void ShopManager::RequestPurchase(const std::vector<std::shared_ptr<ShopItemData>>& items,
                                  const Payment& payment) {
  onPurchaseRequested.Invoke(items, payment);
}

void ShopManager::RequestPurchase(const std::shared_ptr<ShopItemData>& item, const Payment& payment) {
  // A single item travels as a list of one, so listeners have just one form to handle.
  RequestPurchase(std::vector{item}, payment);
}

void ShopManager::UnBuyEveryShopItems(bool areYouSure) {
  // The direct setter changes the flags without an event or a save per item; the one save below
  // covers them all.
  if (areYouSure) DoOnAllShopItemData([](ShopItemData& item) { item.ForceSetHasBeenPurchased(false); });
  SaveShop();
}

void ShopManagerPurchaseHelper::Start() {
  // References set beforehand are kept; the shared instances only fill the gaps.
  if (!_shopManager) _shopManager = ShopManager::Instance();
  if (!_shopView) _shopView = ShopView::Instance();
  if (!_shopManager) return;
  _shopManager->onPurchaseRequested.Add(
      this, [this](const std::vector<std::shared_ptr<ShopItemData>>& items, const Payment& payment) {
        // The payment covers one item, not the list: if A is bought and B and C are not, one of B
        // and C is picked and paid for. The test for an empty list must come before the pick.
        std::vector<std::shared_ptr<ShopItemData>> kept;
        for (const auto& item : items) {
          if (item && !item->hasBeenPurchased()) kept.push_back(item);
        }
        if (kept.empty()) return;
        Purchase(*Random::Pick(kept), payment);
      });
}

void ShopManagerPurchaseHelper::Purchase(ShopItemData& item, const Payment& payment) {
  // This has to come first, since Payment::IsAvailable is true for every rewarded video.
  if (payment.paymentType == PaymentType::RV && !MarletPennon::IsRewardedVideoAvailable()) {
    if (_shopView) {
      _shopView->ShowPopupNoRVAvailable(true);
    } else {
      Log::Info("No rewarded video is available for the shop");
    }
    return;
  }
  if (payment.IsAvailable()) {
    item.BuyProduct(payment);
  } else {
    Log::Info("can't buy item");
  }
}

void Shop_DemoScript::Awake() {
  if (!shopManager) shopManager = ShopManager::Instance();
  if (!shopManager) return;
  shopManager->onPurchaseSuccessful.Add(this, [](ShopItemData& item) {
    Log::Info("To implement : give reward specific for {} with id {}", item.name, item.id);
  });
}

bool ShopAdvancedProduct_Example::IsAvailable(const Payment& payment) const {
  const auto demo = FindObjectOfType<Shop_DemoScript>();
  const auto levels = FindObjectOfType<Shop_DemoScript_LevelManager>();
  const std::string key = Upper(payment.paymentId);
  // This requirement needs only the level manager, so it is decided before the check for the demo
  // script. The cost serves as a threshold: a cost of 5 is met at level 5. Ids match in any letter
  // case, so "level" works as well.
  if (key == "LEVEL") return levels && payment.cost <= levels->currentLevel;
  if (!demo) return false;
  if (key == "TOTAL_TIME_SPEND") return payment.cost <= demo->totalTimeSpendInGame;
  if (key == "TOTAL_COINS_EARN") return payment.cost <= demo->totalCoinsEarnInGame;
  // Only the flag counts here; the cost is ignored.
  if (key == "HAS_BUY") return demo->hasBoughtInShop;
  return false;
}

// Uses the same keys and the same objects as IsAvailable, so a new requirement has to be added to
// both. An unknown key or a missing object gives an empty text.
std::string ShopAdvancedProduct_Example::DisplayRequirement(const Payment& payment) const {
  const std::string key = Upper(payment.paymentId);
  const std::string value = ExtensionMethodsDouble::ToShortString(payment.cost);
  if (key == "LEVEL") return FindObjectOfType<Shop_DemoScript_LevelManager>() ? "Reach level " + value : "";
  if (!FindObjectOfType<Shop_DemoScript>()) return "";
  if (key == "TOTAL_TIME_SPEND") return "Spend " + value + " hours";
  if (key == "TOTAL_COINS_EARN") return "Earn " + value + " coins";
  if (key == "HAS_BUY") return "First buy in shop";
  return "";
}

}  // namespace toepoke
