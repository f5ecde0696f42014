/*
 * Opens the offer shop from the main menu and checks its purchases, its greyed prices, its layout,
 * its badge and the building of its rows. Launch stores the coins, boots and taps the shop open;
 * tests then find an offer by the name it shows and submit its button directly. A purchase moves
 * coins and tickets in the wallet, and the buttons follow the wallet a few frames later. Expected
 * amounts rest on the configured offers, so a change of their prices or rewards must be matched
 * here.
 */
#include "progression/offer_shop/offer_shop.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/wallet_fixture.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

/// The offers behind the button beside the stadium.
class OfferShopTest : public WalletFixture {
 protected:
  void Launch(int coins) {
    Prefs::SetInt("vq.currency.Coin", coins);
    Boot();
    RunSeconds(1.5);
    Tap("OfferShopButton");
    RunSeconds(0.5);
  }
  /// The offer buttons that show, by name.
  Ref<InGameShopOfferButton> Find(std::string_view name) const {
    for (const auto& button : FindObjectsOfType<InGameShopOfferButton>()) {
      if (button->_offerNameTxt->text() == name) return button;
    }
    return {};
  }
  int Tickets() const { return wallet().GetAmount(ResourceType::SkipIt); }
  // Switches the tab through its toggle, as a tap would, and waits two frames for the offers and
  // their layout. An unknown title changes nothing.
  void OpenTab(std::string_view title) {
    for (const auto& toggle : FindObjectsOfType<InGameShopTabButton>()) {
      if (toggle->_title->text() == title) toggle->GetComponent<ui::Toggle>()->isOn(true);
    }
    RunFrames(2);
  }
  /// Whether the offer can be tapped, and shows its price as such, or else the greyed one in its place.
  bool LooksAffordable(std::string_view name) const {
    const InGameShopOfferButton& offer = *Find(name);
    EXPECT_NE(offer._pricePanel->activeSelf(), offer._shortOfPricePanel->activeSelf()) << name;
    EXPECT_EQ(offer._button->interactable, offer._pricePanel->activeSelf()) << name;
    return offer._pricePanel->activeSelf();
  }
};

TEST_F(OfferShopTest, AnOfferTakesItsCoinsAndGivesItsRewardsAndTooFewCoinsChangeNothing) {
  Launch(600);
  EXPECT_TRUE(meta().isMainMenuFullscreenViewVisible());
  Find("Three tickets")->_button->Submit();
  RunFrames(2);
  // Three tickets cost 400, so the 200 coins left are too few for the second try.
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Tickets(), 3);

  Find("Three tickets")->_button->Submit();
  RunFrames(2);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Tickets(), 3);

  // A failed payment leaves the button listening to nothing: the next success pays it once.
  Resolve<ResourceService>().Add(ResourceType::Coin, 300);
  Find("One ticket")->_button->Submit();
  RunFrames(2);
  // 200 + 300 - 150 = 350. Were the failed payment still listening, this success would also hand
  // out its three tickets.
  EXPECT_EQ(Coins(), 350);
  EXPECT_EQ(Tickets(), 4);

  Tap("OfferShopClose");
  RunFrames(2);
  EXPECT_FALSE(meta().isMainMenuFullscreenViewVisible());
  EXPECT_FALSE(Find("One ticket"));
}

TEST_F(OfferShopTest, AnOfferBeyondTheWalletShowsItsPriceGreyedUntilTheCoinsAreThere) {
  Launch(600);
  EXPECT_TRUE(LooksAffordable("One ticket"));
  EXPECT_TRUE(LooksAffordable("Three tickets"));
  EXPECT_FALSE(LooksAffordable("Ten tickets"));
  EXPECT_EQ(TextOf("ShortOf"), "1200");

  Find("Three tickets")->_button->Submit();
  RunFrames(2);
  EXPECT_TRUE(LooksAffordable("One ticket"));
  EXPECT_FALSE(LooksAffordable("Three tickets"));
  // This makes exactly 1200 coins, the price of ten tickets, so a price equal to the wallet must
  // count as affordable.
  wallet().Add(ResourceType::Coin, 1000);
  RunFrames(2);
  EXPECT_TRUE(LooksAffordable("Ten tickets"));
  OpenTab("Bundles");
  EXPECT_TRUE(LooksAffordable("Small"));
  EXPECT_FALSE(LooksAffordable("Big"));
}

TEST_F(OfferShopTest, EachTabFitsEveryScreenWithEveryIconBesideItsNumberAndClearOfThePrice) {
  Launch(600);
  for (const std::string_view tab : {"Tickets", "Bundles"}) {
    OpenTab(tab);
    ExpectToFitEveryScreen(*this, "OfferShop");
  }
  for (const auto& [width, height] : {std::pair(540, 960), {450, 1000}, {768, 1024}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Screen::Resize(width, height);
    OpenTab("Tickets");
    const auto box = [](const auto& part) { return part->rectTransform().screenBounds(); };
    // The description of this offer serves as the height of one line. It is measured anew for each
    // screen, since the size of the text may change with it.
    const float line = box(Find("One ticket")->_offerDisplayDescription).height();
    OpenTab("Bundles");
    for (const std::string_view name : {"Small", "Big", "Huge"}) {
      const InGameShopOfferButton& offer = *Find(name);
      // A line more than its breaks ask for would part an icon from its number.
      const std::string& words = offer._offerDisplayDescription->text();
      int lines = 1;
      // A text with two breaks should take three lines, so its box must stay below 3.5 line
      // heights; a fourth line from wrapping would exceed that.
      for (size_t at = words.find("<br>"); at != std::string::npos; at = words.find("<br>", at + 1)) ++lines;
      EXPECT_LT(box(offer._offerDisplayDescription).height(), (lines + 0.5f) * line) << name;
      // Screen y grows upwards here, so the bottom of the description must not lie below the top
      // of the price.
      EXPECT_GE(box(offer._offerDisplayDescription).min.y,
                ui::RectOf(*offer._pricePanel).screenBounds().max.y)
          << name;
    }
  }
  Screen::Resize(540, 960);
}

TEST_F(OfferShopTest, BundlesGiveTicketsAndCoinsAndARowOfThreeUsesTheThirdTemplate) {
  Launch(2000);
  for (const auto& toggle : FindObjectsOfType<InGameShopTabButton>()) {
    if (toggle->_title->text() == "Bundles") toggle->GetComponent<ui::Toggle>()->isOn(true);
  }
  RunFrames(2);
  ASSERT_TRUE(Find("Big"));
  EXPECT_FALSE(Find("One ticket"));
  // The name shows which template the button was made from: Bundles has three offers in its row,
  // hence the third.
  EXPECT_EQ(Find("Big")->gameObject().name(), "Offer3");
  Find("Big")->_button->Submit();
  RunFrames(2);
  EXPECT_EQ(Coins(), 2000 - 1500 + 250);
  EXPECT_EQ(Tickets(), 10);
}

TEST_F(OfferShopTest, TheBadgeMarksTheCheapestTicketsOfEachTabAndThePopupCountsThoseHeld) {
  Prefs::SetInt("vq.currency.SkipIt", 2);
  Launch(4000);
  EXPECT_EQ(TextOf("HeldTickets"), "2");
  for (const auto& toggle : FindObjectsOfType<InGameShopTabButton>()) {
    toggle->GetComponent<ui::Toggle>()->isOn(true);
    RunFrames(2);
    // Coins that come back are taken off the price.
    const auto perTicket = [](const InGameOfferDescriptor& offer) {
      double coins = static_cast<const CurrencyPrice&>(*offer._priceData._price).Amount;
      int tickets = 0;
      for (const RewardData& reward : offer._rewards) {
        if (std::dynamic_pointer_cast<SkipItReward>(reward.reward)) {
          tickets += reward.value;
        } else {
          coins -= reward.value;
        }
      }
      return coins / tickets;
    };
    std::vector<Ref<InGameShopOfferButton>> shown;
    for (const auto& button : FindObjectsOfType<InGameShopOfferButton>()) {
      if (button->gameObject().activeInHierarchy()) shown.push_back(button);
    }
    // With a single offer the comparison would prove nothing, and with none the result of
    // min_element could not be dereferenced.
    ASSERT_GT(shown.size(), 1u);
    // On a tie min_element gives the first, so the badge is expected on one button per tab.
    const auto cheapest = std::ranges::min_element(
        shown, {}, [&](const auto& button) { return perTicket(*button->descriptor()); });
    for (const auto& button : shown) {
      EXPECT_EQ(button->_bestOfferStamp->activeSelf(), button == *cheapest) << button->_offerNameTxt->text();
    }
  }
  Find("Huge")->_button->Submit();
  RunFrames(2);
  // The 2 tickets stored before the boot plus the 30 of this offer.
  EXPECT_EQ(TextOf("HeldTickets"), "32");
}

TEST_F(OfferShopTest, RowsTakeTheirOwnOrTheGlobalHeightAndBadEntriesAreLeftOut) {
  Launch(0);
  auto& rows = *FindObjectOfType<InGameShopTabView>(Inactive::Include);
  const auto offer = std::make_shared<InGameOfferDescriptor>();
  offer->_displayName = "Lone";
  auto list = std::make_shared<InGameOfferList>();
  list->_gridHeight = 210;
  list->_offerDescriptors = {offer};
  auto crowded = std::make_shared<InGameOfferList>();
  crowded->_offerDescriptors.assign(4, offer);
  const InGameShopTab tab{"Test", "", {list, nullptr, crowded}};
  const int before = rows._shopTabContentParent->childCount();

  rows.Initialize(tab, false, false, 0);
  // Three entries give two rows: the null list adds none, while the row of four still adds one
  // despite its warning.
  EXPECT_EQ(rows._shopTabContentParent->childCount(), before + 2);
  EXPECT_EQ(ui::RectOf(rows._shopTabContentParent->GetChild(before).gameObject()).size().y, 210);
  EXPECT_EQ(log.TakeWarnings().size(), 2u);  // the empty list and the row of four
  rows.Initialize(tab, false, true, 333);
  // The rows of the first call are still there, so the first new one sits at before + 2. The
  // global height now overrides the 210 of the list itself.
  EXPECT_EQ(ui::RectOf(rows._shopTabContentParent->GetChild(before + 2).gameObject()).size().y, 333);
  log.TakeWarnings();

  Find("Lone")->Initialize(nullptr);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace toepoke
