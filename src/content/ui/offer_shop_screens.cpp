/*
 * Sets up the shop that sells skip tickets and bundles for coins. Offers() builds the stock as
 * plain data: tabs, which hold rows, which hold offers. The look is a set of nested templates,
 * ShopView holding TabsView, then TabView, then OfferButton, whose functions build the objects and
 * hand their parts to the view components. AddOfferShop gives the stock and the shop's template to
 * two installers on the scene, then adds the button to the main menu, which has to be built by
 * then.
 */
#include "content/ui/offer_shop_screens.h"

#include <fmt/format.h>
#include "content/scenes/scenes.h"
#include "content/ui/main_menu.h"
#include "engine/scene/scene.h"

#include "engine/ui/layout.h"
#include "progression/offer_shop/offer_shop.h"
#include "progression/resources/resource_views.h"

namespace toepoke {
namespace {

using namespace theme;

// The shop's card is this wide plus a kGap on each side, and the offer buttons divide this width
// among them.
constexpr float kRowWidth = 880;
constexpr float kRowHeight = 400;
/// A bundle has a line for its tickets and one for its coins.
constexpr float kBundleRowHeight = 460;
// Added both to the card's height and to the content's bottom inset, so the strip for the held
// tickets takes no room from the rows.
constexpr float kHeldHeight = 100 + kGap;

// A count of zero adds no reward of that kind. The description names the tickets in either form,
// so an offer here has at least one.
std::shared_ptr<InGameOfferDescriptor> Offer(std::string name, std::string icon, int price, int tickets,
                                             int coins, bool best = false) {
  // All offers share one reward object of each kind. The amount stands beside it in the offer's
  // list, so nothing that belongs to a single offer may be kept in these objects.
  static const auto ticketReward = std::make_shared<SkipItReward>();
  static const auto coinReward = std::make_shared<CurrencyReward>();
  auto offer = std::make_shared<InGameOfferDescriptor>();
  offer->_displayName = std::move(name);
  offer->_icon = std::move(icon);
  // Unlike the rewards, the price carries its own amount, so each offer needs a new one.
  auto cost = std::make_shared<CurrencyPrice>();
  cost->Icon = "coin";
  cost->PriceKey = "Coin";
  cost->Amount = price;
  offer->_priceData._price = cost;
  if (tickets > 0) offer->_rewards.push_back({ticketReward, "", tickets});
  if (coins > 0) offer->_rewards.push_back({coinReward, "", coins});
  // Three tickets and 50 coins give a 3 with the ticket icon, then +50 with the coin icon. Without
  // coins, 1 gives "1 skip ticket" and 3 gives "3 skip tickets".
  offer->_displayDescription =
      // A line each, so that no icon is parted from its number.
      coins > 0 ? fmt::format(R"({} <sprite name="ticket"><br>+{} <sprite name="coin">)", tickets, coins)
                : fmt::format("{} skip ticket{}", tickets, tickets > 1 ? "s" : "");
  offer->useBestOfferIcon = best;
  return offer;
}

// TabView has button templates for one, two and three offers a row, so a row is kept to three at
// most.
std::shared_ptr<InGameOfferList> Row(std::vector<std::shared_ptr<InGameOfferDescriptor>> offers,
                                     float height = kRowHeight) {
  auto row = std::make_shared<InGameOfferList>();
  row->_gridHeight = height;
  row->_offerDescriptors = std::move(offers);
  return row;
}

std::shared_ptr<InGameOfferConfiguration> Offers() {
  auto configuration = std::make_shared<InGameOfferConfiguration>();
  // The offers marked best are also the cheapest by the ticket. Single tickets cost 150, three
  // cost about 133 each and ten cost 120 each. Less the coins they give back, the bundles come to
  // 150, 125 and 100 a ticket. A change of price can upset this, as the mark is set by hand.
  configuration->_tabs = {
      {"Tickets",
       "ticket",
       {Row({Offer("One ticket", "ticket", 150, 1, 0), Offer("Three tickets", "ticket", 400, 3, 0)}),
        Row({Offer("Ten tickets", "ticket", 1200, 10, 0, true)})}},
      {"Bundles",
       "present",
       {Row({Offer("Small", "present", 500, 3, 50), Offer("Big", "present", 1500, 10, 250),
             Offer("Huge", "present", 4000, 30, 1000, true)},
            kBundleRowHeight)}},
  };
  return configuration;
}

/// An offer button as wide as a row's share, and as tall as the row.
Template OfferButton(int perRow) {
  // The gaps come off before the division: two buttons are each (880 - kSmallGap) / 2 wide, and
  // with the gap between them they fill the row exactly.
  const float width = (kRowWidth - (perRow - 1) * kSmallGap) / perRow;
  // The width is caught by value because the function runs after OfferButton has returned.
  return {fmt::format("Offer{}", perRow), [width](GameObject& root) {
            const ButtonWidget button = AddBareButton(root, "Offer", {width, kRowHeight - kSmallGap});
            // Stretching to the root, less half a small gap above and below, lets the button
            // follow a row of another height, such as the 460 of the bundles.
            button.Fill({.bottom = kSmallGap / 2, .top = kSmallGap / 2});
            auto& view = root.AddComponent<InGameShopOfferButton>();
            view._button = button;
            ui::RectOf(root).size({width, kRowHeight});
            const Widget card = AddPanel(button.Part("Body"), "Card", kPaper, kRadius);
            const LayoutWidget column = AddColumn(card.Part("Face"), "Column", 6).At(ui::kTop, {0, -18});
            view._offerIcon = AddIcon(column, "ticket", 96);
            view._offerNameTxt = AddText(column, "Name", "", kInkHeading);
            view._offerNameTxt->maxWidth(width - kGap);
            view._offerDisplayDescription = AddText(column, "About", "", kInkBody);
            view._offerDisplayDescription->maxWidth(width - kGap);
            // The price and the panel for too few coins fill the same slot with the same corner
            // radius, and the view gets both, so one can take the other's place without moving the
            // rest of the card.
            const Widget slot = AddBox(card.Part("Face"), "PriceSlot").Size({width - 2 * kGap, 76});
            slot.At(ui::kBottom, {0, 20});
            const Widget price = AddPanel(slot, "Price", kGreen, 32);
            view._offerPriceTxt = AddText(price.Part("Face"), "Amount", "", Outlined(44));
            view._pricePanel = price;
            const ShortOfPrice shortOf = AddShortOfPrice(slot, "coin", 40, Outlined(44), 32);
            view._shortOfPricePanel = shortOf.panel;
            view._shortOfPriceIcon = shortOf.icon;
            view._shortOfPriceTxt = shortOf.amount;
            // A child of the card and not of its face, set 16 out past the corner so that it
            // overlaps the edge.
            const Widget best =
                AddPanel(card, "Best", kRed, ui::kFullyRound).Size({150, 64}).At(ui::kTopRight, {16, 16});
            AddLabel(best.Part("Face"), "OFFER_BEST", kCaption);
            best.Tilt(-12);
            view._bestOfferStamp = best;
          }};
}

Template TabView() {
  return {"OfferTab", [](GameObject& root) {
            // Fills whatever parent the view puts it under and takes no part in a layout group
            // there.
            ui::RectOf(root).Stretch({}).ignoreLayout = true;
            const LayoutWidget column = AddColumn(root, "Rows", kSmallGap).At(ui::kTop);
            auto& view = root.AddComponent<InGameShopTabView>();
            view._shopTabContentParent = column.object().transform();
            view._listHeaderPrefab = {"Header", [](GameObject& header) {
                                        ui::RectOf(header).size({kRowWidth, 84});
                                        auto& title = header.AddComponent<InGameOfferHeader>();
                                        title._title = AddText(header, "Title", "", kHeading);
                                      }};
            // The row keeps its full width and shares it among its buttons, where fitting to
            // content would size it by them. Its spacing has to stay the one that OfferButton
            // subtracts.
            view._horizontalGridPrefab = {"Row", [](GameObject& row) {
                                            auto& layout = row.AddComponent<ui::LayoutGroup>();
                                            layout.spacing = kSmallGap;
                                            layout.fitContent = false;
                                            layout.shareSpace = true;
                                            ui::RectOf(row).size({kRowWidth, kRowHeight});
                                          }};
            // In order of the number of offers in a row, starting from one.
            view._offerButtonPrefabs = {OfferButton(1), OfferButton(2), OfferButton(3)};
          }};
}

Template TabsView() {
  return {"OfferTabs", [](GameObject& root) {
            ui::RectOf(root).Stretch({}).ignoreLayout = true;
            auto& view = root.AddComponent<InGameShopTabsView>();
            const Widget toggles = AddRow(root, "Toggles", kSmallGap).At(ui::kTop).With<ui::ToggleGroup>();
            view._tapToggleParent = toggles.object().transform();
            // The top inset leaves room for the row of toggles and a gap beneath it. Each tab's
            // content stretches over this same box.
            view._tabsListParent = AddBox(root, "Tabs").Fill({.top = kButton.y + kGap}).object().transform();
            view._shopTabsTogglesPrefab = {"TabToggle", [](GameObject& toggle) {
                                             ui::RectOf(toggle).size({300, kButton.y});
                                             toggle.AddComponent<ui::Toggle>();
                                             auto& button = toggle.AddComponent<InGameShopTabButton>();
                                             const Widget face = AddPanel(toggle, "Face", kBlue, 36);
                                             const LayoutWidget row = AddRow(face.Part("Face"), "Row", 8);
                                             button._tabIcon = AddIcon(row, "ticket", 64);
                                             button._title = AddText(row, "Title", "", kBody);
                                           }};
            view._tabsListViewPrefab = TabView();
          }};
}

Template ShopView() {
  return {
      "OfferShop", [](GameObject& root) {
        ui::RectOf(root).Stretch({}).ignoreLayout = true;
        auto& view = root.AddComponent<InGameShopView>();
        // The view stays on the root and is given this child as the part to show or hide, so
        // hiding the shop need not switch off the object that the view itself lives on.
        const Widget shown = AddBox(root, "Shown");
        view._rootGameobject = shown;
        // Added before the card, so that it darkens what is behind the shop and not the card.
        AddDim(shown);
        const Widget card =
            AddPanel(shown, "Card", kNavy, kCardRadius).Size({kRowWidth + 2 * kGap, 1320 + kHeldHeight});
        AddRibbon(card, "Title", "OFFER_TITLE", kGold).At(ui::kTop, {0, 70});
        view._exitButton = AddIconButton(card, "OfferShopClose", "close", kRed).At(ui::kTopRight, {40, 40});
        // The insets run left, bottom, right, top: the bottom one clears the held tickets, and the
        // 150 at the top clears the title's ribbon.
        view._shopViewContentParent = AddBox(card.Part("Face"), "Content")
                                          .Fill({kGap, kGap + kHeldHeight, kGap, 150})
                                          .object()
                                          .transform();
        // What the tickets on offer add to.
        const LayoutWidget held = AddRow(card.Part("Face"), "Held", kSmallGap).At(ui::kBottom, {0, kGap});
        AddLabel(held, "OFFER_HELD");
        AddCounter(held, "HeldTickets", "ticket", 260).amount.With<ResourceLabel>(ResourceType::SkipIt);
        // TabsView already carries a TabView template for its tabs; the one on the next line goes
        // to the shop's view directly.
        view._tabsViewPrefab = TabsView();
        view._tabsListPrefab = TabView();
      }};
}

}  // namespace

void AddOfferShop(GameUi& ui) {
  Scene& scene = ui.canvas.object().scene();
  // The stock goes to the scene first, then the view that shows it, placed under the popups.
  Install(scene, InGameShopInstaller{Offers()});
  Install(scene, InGameSceneInstaller{ShopView(), ui.popups.object().transform()});
  // The button joins the stack of side buttons, so its height there depends on when this runs
  // among the other calls that add one.
  const ButtonWidget open = AddRoomButton(ui, "OfferShopButton", "coins", "OFFER_BUTTON");
  open.Add<InGameShopOpenButton>()._button = open;
}

}  // namespace toepoke
