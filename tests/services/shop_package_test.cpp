/*
 * Checks the shop manager's rules with three items at 50 gems each: what it reads from and writes
 * to its file, how a payment is taken and which text a payment shows. Open writes the file before
 * it creates the manager, which takes the flags from it as it starts. Purchases then set flags on
 * the shared item data, and Flags reads them back from the disk.
 */
#include "services/shop_package/shop_package.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "services/currencies/currencies.h"
#include "support/play_test.h"

namespace toepoke {
namespace {

/// A shop of one page with two sections, its manager made after the file is in place.
class ShopPackageTest : public PlayTest {
 protected:
  ShopPackageTest() {
    gems->id = "gems";
    gems->name = "Gems";
    for (const char* id : {"hat", "cap", "crown"}) {
      auto item = std::make_shared<ShopItemData>();
      item->id = item->name = id;
      item->payments = {{.paymentType = PaymentType::Currency, .cost = 50, .currency = gems}};
      items.push_back(item);
    }
    auto first = std::make_shared<SectionData>();
    // The separator, the empty container, the null section and the null page sell nothing; the
    // manager has to get past them and still find all three items.
    first->containers = {{.shopItemData = items[0]}, {.containerType = ContainerType::Separator}, {}};
    auto second = std::make_shared<SectionData>();
    second->containers = {{.shopItemData = items[1]}, {.shopItemData = items[2]}};
    auto page = std::make_shared<PageData>();
    page->sections = {first, nullptr, second};
    shop->pages = {page, nullptr};
  }
  void Open(std::string_view file) {
    if (!file.empty()) WriteDataFile(ShopManager::kFileName, file);
    Boot();
    RunSeconds(0.5);
    manager = Instantiate(Template("Shop", [this](GameObject& root) {
                root.AddComponent<ShopManager>().shop = shop;
                root.AddComponent<ShopManagerPurchaseHelper>();
              }))->GetComponent<ShopManager>();
    RunFrames(2);
  }
  // One digit per record, in the order of the file, so 100 means that only the first record is
  // bought.
  static std::string Flags() {
    std::string flags;
    const Json json = Json::Parse(ReadDataFile(ShopManager::kFileName).value_or("{}"));
    for (const Json& record : json["array"].Items())
      flags += record.Get<bool>("hasBeenPurchased") ? '1' : '0';
    return flags;
  }

  std::shared_ptr<Currency> gems = std::make_shared<Currency>();
  std::vector<std::shared_ptr<ShopItemData>> items;
  std::shared_ptr<ShopData> shop = std::make_shared<ShopData>();
  Ref<ShopManager> manager;
};

TEST_F(ShopPackageTest, TheFileGivesTheFlagsAndABadFileChangesNothingUntilAGoodWrite) {
  Open(R"({"array": [{"id": "cap", "hasBeenPurchased": true}, {"id": "ghost", "hasBeenPurchased": true}]})");
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_FALSE(items[0]->hasBeenPurchased());
  EXPECT_TRUE(items[1]->hasBeenPurchased());

  // The text breaks off in the middle. The load warns once and leaves both the flags in memory and
  // the file as they were, until the next write replaces the file. The record of ghost is gone by
  // then, so three digits remain.
  WriteDataFile(ShopManager::kFileName, "{\"array\": [");
  manager->LoadShop();
  EXPECT_TRUE(items[1]->hasBeenPurchased());
  EXPECT_EQ(ReadDataFile(ShopManager::kFileName), "{\"array\": [");
  EXPECT_EQ(log.TakeWarnings().size(), 1u);
  manager->UnBuyEveryShopItems(true);
  EXPECT_EQ(Flags(), "000");
}

TEST_F(ShopPackageTest, AnItemIsPaidInWholeUnitsOrNotAtAllAndARequestBuysOneOfSeveral) {
  Open("");
  gems->value = 40;
  items[0]->BuyProduct(items[0]->payments.front());
  EXPECT_FALSE(items[0]->hasBeenPurchased());
  EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre("Couldn't buy the item hat with 50 Currency"));

  // 60.5 less 50 leaves 10.5, so the fraction stays with the player.
  gems->value = 60.5;
  manager->RequestPurchase(items[0], items[0]->payments.front());
  EXPECT_TRUE(items[0]->hasBeenPurchased());
  EXPECT_EQ(gems->value, 10.5);
  EXPECT_EQ(Flags(), "100");
  items[0]->hideOnPurchase = true;
  EXPECT_FALSE(items[0]->ShowItem());

  // 1000 gems would pay for all three, so it is the request that stops after one. The hat is
  // bought already, which leaves the cap or the crown and a total of 2.
  gems->value = 1000;
  manager->RequestPurchase({items[0], items[1], items[2]}, items[1]->payments.front());
  EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return item->hasBeenPurchased(); }), 2);
}

TEST_F(ShopPackageTest, PickersShowFreeTheShortAmountOrTheRequirement) {
  Open("");
  const struct {
    Payment payment;
    const char* text;
  } cases[] = {{{.paymentType = PaymentType::Currency, .cost = 0}, "FREE"},
               {{.paymentType = PaymentType::RV, .cost = 5}, "FREE"},
               {{.paymentType = PaymentType::Currency, .cost = 1234, .currency = gems}, "1.23k"},
               {{.paymentType = PaymentType::Advanced, .paymentId = "level", .cost = 3}, ""}};
  // A video is free whatever its cost says, 1234 is shortened to 1.23k, and the Advanced payment
  // gives no text of its own.
  for (const auto& [payment, text] : cases) EXPECT_EQ(payment.DisplayText(), text);
}

}  // namespace
}  // namespace toepoke
