/*
 * Plays the shop scene as a player would: it taps named buttons, lets time run and checks the item
 * views, the item data and the ticket balance. Open boots the game, shows the scene by command and
 * only then fetches the view, the manager and the ticket currency. Data and ItemView find an item
 * by the same id in the data and on the screen, so a test can compare what was bought with what is
 * shown. Some steps go round the buttons and call the manager or the page event directly.
 */
#include <gmock/gmock.h>

#include "content/economy/shop_package_scene.h"
#include "framework/windows/window.h"
#include "progression/skins/skin_service.h"
#include "progression/skip_tickets/skip_tickets.h"
#include "services/currencies/currencies.h"
#include "services/kit/marlet_pennon.h"
#include "services/shop_package/shop_view.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

/// The shop package's scene over the game, with the player's skip tickets at hand.
class ShopViewTest : public PlayTest {
 protected:
  void Open() {
    Boot();
    RunSeconds(1);
    RunCommand("ShowShopPackage");
    RunSeconds(2);
    view = ShopView::Instance();
    manager = ShopManager::Instance();
    // Purchases draw on this same object, so a test sets the player's balance by writing to its
    // value.
    tickets = CurrencyManager::Instance()->Find(SkipItCurrencyManager::CURRENCY_ID);
  }
  // Searches the whole shop and gives null if no item has the id. The tests use the result without
  // a check, so the id must exist.
  std::shared_ptr<ShopItemData> Data(std::string_view id) const {
    std::shared_ptr<ShopItemData> found;
    for (const auto& page : manager->shop->pages) {
      for (const auto& section : page->sections) {
        for (const auto& item : section->GetShopItemDatas()) {
          if (item->id == id) found = item;
        }
      }
    }
    return found;
  }
  Ref<ShopItem> ItemView(std::string_view id) const {
    for (int page = 0; page < std::ssize(view->pages); ++page) {
      for (const Ref<ShopItem>& item : view->ItemsOfPage(page)) {
        if (item->data->id == id) return item;
      }
    }
    return {};
  }
  bool Lit(std::string_view id) const {
    return ItemView(id)->GetComponent<ShopItemBundle>()->highlight->activeSelf();
  }
  int Bought() const {
    int count = 0;
    manager->DoOnAllShopItemData([&count](ShopItemData& item) { count += item.hasBeenPurchased(); });
    return count;
  }
  // The second lets the page turn before the next tap on it.
  void TurnTo(std::string_view tab) {
    Tap(tab);
    RunSeconds(1);
  }

  Ref<ShopView> view;
  Ref<ShopManager> manager;
  std::shared_ptr<Currency> tickets;
};

TEST_F(ShopViewTest, TicketsBuyAnItemOnceAndItStaysSoldOutUnlessItHidesThen) {
  Open();
  EXPECT_EQ(log.Count("This section size is 1016x440"), 5) << "every section with items says how large it is";
  Tap("ShopPackageAddTickets");
  ASSERT_EQ(tickets->value, 5);
  // Winter costs 2 of the 5 tickets and Basketball the other 3, so Classic is bought with none
  // left.
  Tap("ShopPackageWinterTickets");
  EXPECT_TRUE(Data("Winter")->hasBeenPurchased());
  EXPECT_EQ(tickets->value, 3);
  EXPECT_TRUE(ItemView("Winter")->soldOutBackground->activeSelf());
  EXPECT_TRUE(ItemView("Winter")->gameObject().activeSelf());
  Tap("ShopPackageWinterTickets");
  EXPECT_EQ(tickets->value, 3) << "a bought item is not sold again";

  Tap("ShopPackageBasketballTickets");
  EXPECT_EQ(tickets->value, 0);
  Tap("ShopPackageClassicTickets");
  EXPECT_TRUE(Data("Classic")->hasBeenPurchased()) << "a price of nothing is free";
  TurnTo("ShopPackageTabRare");
  Tap("ShopPackageGoldenTickets");
  EXPECT_FALSE(Data("Golden")->hasBeenPurchased());
  EXPECT_EQ(tickets->value, 0);
  // Counts over the whole test: the second tap on Winter was not logged as a failed purchase, only
  // the one on Golden.
  EXPECT_EQ(log.Count("can't buy item"), 1);

  Data("Tennis")->hideOnPurchase = true;
  // Buys without a payment, as the balance is 0 here. The flag is set first because the view hides
  // in answer to the purchase.
  manager->PurchaseItem(*Data("Tennis"));
  EXPECT_FALSE(ItemView("Tennis")->gameObject().activeSelf());
}

TEST_F(ShopViewTest, ASectionSoldAsAWholeBuysOneOfItsItemsAndHidesItsPickerOnceAllAreBought) {
  Open();
  tickets->value = 10;
  Tap("ShopPackageAnyOneBuy");
  const auto bought = [this] {
    return Data("Tennis")->hasBeenPurchased() + Data("Baseball")->hasBeenPurchased() +
           Data("Beach")->hasBeenPurchased();
  };
  EXPECT_EQ(bought(), 1);
  // One item is charged, not three: 10 less 2.
  EXPECT_EQ(tickets->value, 8);
  EXPECT_TRUE(ItemView("Tennis")->paymentPickers.empty()) << "the items have no pickers of their own";
  for (int i = 0; i < 2; ++i) {
    RunSeconds(0.5);
    Tap("ShopPackageAnyOneBuy");
  }
  RunFrames(2);
  EXPECT_EQ(bought(), 3);
  EXPECT_FALSE(CanTap("ShopPackageAnyOneBuy"));
}

TEST_F(ShopViewTest, AVideoBuysOnlyWhenOneIsReadyAndOtherwiseSaysSo) {
  Open();
  TurnTo("ShopPackageTabRare");
  ASSERT_TRUE(RunUntil([] { return MarletPennon::IsRewardedVideoAvailable(); }, 10));
  Tap("ShopPackageEightBallVideo");
  ASSERT_TRUE(RunUntil([this] { return Data("EightBall")->hasBeenPurchased(); }, 10));

  // The next video takes a moment to load.
  ASSERT_FALSE(MarletPennon::IsRewardedVideoAvailable());
  // This tap must come while the next video is still loading, so nothing may wait between the
  // purchase above and here.
  Tap("ShopPackageBombVideo");
  RunSeconds(0.5);
  // With no video ready the tap opens the popup, and its button closes it without buying anything.
  EXPECT_TRUE(view->popupNoRVAvailable->IsActive());
  EXPECT_FALSE(Data("Bomb")->hasBeenPurchased());
  Tap("ShopPackageNoVideoOk");
  RunSeconds(0.5);
  EXPECT_FALSE(view->popupNoRVAvailable->IsActive());
  EXPECT_FALSE(Data("Bomb")->hasBeenPurchased());
}

TEST_F(ShopViewTest, TheWornSkinIsLitAndStagedAndADrawFlickersThenBuysOneForNothing) {
  Open();
  EXPECT_TRUE(Lit("Classic"));
  EXPECT_FALSE(Lit("Winter"));
  EXPECT_EQ(view->commonParent->childCount(), 1) << "the worn ball stands on the first page's stage";
  const Skin winter = Resolve<SkinService>().GetSkinByName(SkinTarget::Ball, "Winter");
  view->HighlightCurrentSkin(winter);
  EXPECT_TRUE(Lit("Winter"));
  EXPECT_FALSE(Lit("Classic"));

  tickets->value = 4;
  const int before = Bought();
  Tap("ShopPackageDraw");
  EXPECT_TRUE(view->IsDrawing());
  EXPECT_TRUE(view->inputBlocker->activeSelf());
  int lit = 0;
  for (const Ref<ShopItem>& item : view->ItemsOfPage(0)) lit += Lit(item->data->id);
  EXPECT_EQ(lit, 1) << "one item at a time is lit while the draw runs";
  // Long enough for the flicker to end; the purchase is counted only after that, when the input
  // blocker is off again.
  RunSeconds(2.5);
  EXPECT_FALSE(view->IsDrawing());
  EXPECT_FALSE(view->inputBlocker->activeSelf());
  EXPECT_EQ(Bought(), before + 1);
  EXPECT_EQ(tickets->value, 4) << "the draw charges nothing itself";

  // With one left it is bought at once.
  for (const Ref<ShopItem>& item : view->ItemsOfPage(0)) {
    if (item->data->id != "Beach" && !item->data->hasBeenPurchased()) manager->PurchaseItem(*item->data);
  }
  Tap("ShopPackageDraw");
  EXPECT_FALSE(view->IsDrawing());
  EXPECT_TRUE(Data("Beach")->hasBeenPurchased());
}

TEST_F(ShopViewTest, EveryPageFitsEveryScreen) {
  Open();
  // A std::string and not a char pointer, since it is joined to literals with a plus sign.
  for (const std::string page : {"Common", "Rare", "Epic"}) {
    TurnTo("ShopPackageTab" + page);
    ExpectToFitEveryScreen(*this, "ShopPackagePage" + page);
  }
  ExpectToFitEveryScreen(*this, "ShopPackageTop");
  ExpectToFitEveryScreen(*this, "ShopPackageHeader");
}

TEST_F(ShopViewTest, TheShopClosesAndOpensAgainWithWhatWasBought) {
  Open();
  tickets->value = 2;
  Tap("ShopPackageWinterTickets");
  Tap("ShopPackageClose");
  RunSeconds(1);
  EXPECT_FALSE(Scenes::Find(kShopPackageScene));
  // The Ref turns empty when the scene goes, so the view and the manager are fetched anew after
  // the shop opens again.
  EXPECT_FALSE(view);
  RunCommand("ShowShopPackage");
  RunSeconds(2);
  view = ShopView::Instance();
  manager = ShopManager::Instance();
  EXPECT_TRUE(Data("Winter")->hasBeenPurchased());
  EXPECT_TRUE(ItemView("Winter")->soldOutBackground->activeSelf());
  EXPECT_FALSE(ItemView("Basketball")->soldOutBackground->activeSelf());
}

TEST_F(ShopViewTest, APageNumberPastEitherEndTurnsToTheNearestPage) {
  Open();
  TurnTo("ShopPackageTabEpic");
  EXPECT_EQ(view->currentPageIndex, 2);
  EXPECT_TRUE(CanTap("ShopPackageLavaTickets"));
  // The pages are numbered 0 to 2: 3 stays on page 2, and -1 goes to page 0, where the footer's
  // coin button is active.
  view->scrollRect->OnPageChanged.Invoke(3);
  EXPECT_EQ(view->currentPageIndex, 2);
  view->scrollRect->OnPageChanged.Invoke(-1);
  EXPECT_EQ(view->currentPageIndex, 0);
  EXPECT_TRUE(view->footer->coinButton->activeSelf());
}

}  // namespace
}  // namespace toepoke
