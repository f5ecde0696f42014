#include "content/ui/skin_offer_screens.h"

#include "content/skins/skins.h"
#include "content/ui/celebration.h"
#include "content/ui/wallet_hud.h"
#include "engine/ui/controls.h"
#include "engine/ui/scene_views.h"
#include "progression/coin_flows/coin_flow.h"
#include "progression/skin_offers/skin_offers.h"
#include "progression/skip_tickets/skip_tickets.h"
#include "services/currencies/currencies.h"
#include "ui/effects/looping_motion.h"
#include "ui/windows/window_animation.h"

namespace toepoke {
namespace {

using namespace theme;

/// The height of the present, and of the prize that takes its place.
constexpr float kShowHeight = 460;

/// A turning ball on a stage of its own; the returned pivot is where its model goes.
Ref<Transform> AddBallStage(Widget parent, std::string name, float size) {
  auto& picture = AddBox(parent, std::move(name)).Size(Vec2(size)).Add<ui::ModelView>();
  GameObject& stage = picture.CreateStage({0, 0.35f, -2.1f}, {0, 0, 0}, 28);
  GameObject& pivot = stage.AddChild("Pivot");
  pivot.AddComponent<Rotate>().amount = {0, 60, 0};
  return pivot.transform();
}

/// The ball skins that the popup can give: the plain ones and the critters.
std::vector<Skin> GiveAways() {
  std::vector<Skin> skins;
  for (const Skin& skin : BallSkins().skins) {
    if (skin->type == SkinType::Common || skin->type == SkinType::NewSkinS4) skins.push_back(skin);
  }
  skins.erase(skins.begin());  // the ball everyone starts with
  return skins;
}

GameOverSkinOfferSkinView& AddOfferedSkin(Widget row, const std::string& name) {
  const Widget slot = AddPanel(row, name, kBlue, 40).Size({330, 400});
  auto& view = slot.Add<GameOverSkinOfferSkinView>();
  const Widget offered = AddBox(slot, "Offered");
  view.notBoughtBackground = offered;
  const Widget owned = AddPanel(slot, "Owned", kGreen, 40).Hidden();
  view.boughtBackground = owned;
  AddIcon(owned.Part("Face"), "tick", 80).At(ui::kTop, {0, -30});
  view.skinTransform = AddBallStage(slot, "Preview", 260);
  const LayoutWidget price = AddRow(offered, "Price", 8).At(ui::kTop, {0, -20});
  AddIcon(price, "coin", 44);
  view.currentPrice = AddText(price, "Amount", "", kCaption);
  const ButtonWidget watch = AddButton(
      slot, name + "Watch", {.label = "SHOP_FREE", .tone = kGold, .size = {280, 120}, .video = true});
  view.rvButton = watch.At(ui::kBottom, {0, 24});
  return view;
}

}  // namespace

Widget AddSkinOffer(Widget offers) {
  const Widget offer = AddColumn(offers, "SkinOffer", kSmallGap).Hidden();
  AddLabel(offer, "SKIN_OFFER_TITLE", kHeading);
  const LayoutWidget row = AddRow(offer, "Skins", kGap);
  auto& window = offer.Add<GameOverSkinOfferWindow>();
  window.leftSkinOffer = AddOfferedSkin(row, "LeftSkin");
  window.rightSkinOffer = AddOfferedSkin(row, "RightSkin");
  return offer;
}

void AddSkinPopup(GameUi& ui) {
  const Widget root = AddBox(ui.popups, "SkinPopup");
  auto& animation = root.Add<WindowAnimationOnEnable>();
  animation.background = AddDim(root).With<ui::CanvasGroup>();
  const LayoutWidget card = AddCard(root, "Card").With<ui::CanvasGroup>();
  card->minSize.x = kCardWidth;
  card->padding.top = 124;
  card->spacing = kGap;
  animation.mainPanel = card;
  const Widget title = AddPanel(card, "Title", kPurple).Size({600, 156}).At(ui::kTop, {0, 76});
  AddLabel(title.Part("Face"), "SKIN_POPUP_TITLE", Outlined(80))->maxWidth(600 - 2 * kGap);

  auto& popup = root.Add<SkinPopupWindow>();
  popup.skinsToBeUnlocked = GiveAways();

  // The present and what opens it make way for the prize and its ribbon.
  const Widget stage = AddBox(card, "Stage").Size({700, kShowHeight + kGap + kButton.y});
  AddRays(AddBox(stage, "Glow").Size({700, kShowHeight}).At(ui::kTop), 620);
  const Widget closed = AddBox(stage, "Closed");
  popup.ballToBeUnlocked = closed;
  const Widget show = AddBox(closed, "Show").Size({700, kShowHeight}).At(ui::kTop);
  popup.presentToUnlock = AddIcon(show, "present", 330).With<UIScalingAnimation>(1.08f, 0.6f);
  popup.ballToBeUnlockedRoot = AddBallStage(show, "SkinToUnlock", 420);
  const Widget opened = AddBox(stage, "Opened").Hidden();
  popup.ballUnlocked = opened;
  const Widget unlocked = AddBox(opened, "UnlockedBall").Size({700, kShowHeight}).At(ui::kTop);
  popup.unlockedBallRoot = AddBallStage(unlocked, "Preview", 440);
  // The coins fly to the wallet from a flow of their own, so nothing in here animates them.
  const LayoutWidget coins = AddRow(opened, "Coins", kSmallGap);
  popup.coinImage = AddIcon(coins, "coins", 220);
  popup.coinCountText = AddText(coins, "Amount", "500", kHeadline);
  popup.coinImage->SetActive(false);
  popup.coinCountText->gameObject().SetActive(false);
  popup.header = AddRibbon(opened, "Header", "SKIN_POPUP_NEW", kGreen).At(ui::kBottom, {0, 40}).Hidden();
  popup.confetti = ui::AddParticles(card, "Confetti", Confetti());

  // A video opens the present, or one of the tickets that the currency package keeps.
  const Widget pay = AddBox(closed, "Open").Size(kButton).At(ui::kBottom);
  auto& pair = pay.Add<SkipItComponent>();
  pair._rewardTypeName = "SkinPickup";
  pair._rvButton =
      AddButton(pay, "SkinPopupWatch", {.label = "SKIN_POPUP_OPEN", .tone = kGold, .video = true});
  const ButtonWidget ticket =
      AddButton(pay, "SkinPopupTicket", {.label = "SKIN_POPUP_OPEN", .icon = "ticket", .tone = kGreen});
  pair._skipItButton = ticket;
  pair.OnRvWatchCallback = {[&popup] { popup.PurchaseMade(true); }};
  const LayoutWidget held = AddPill(ticket, "PackageTickets").At(ui::kTopRight, {30, 30});
  auto& count = held.Add<CurrencyDisplayer>();
  count.itemTemplate = Template("Tickets", [](GameObject& item) {
    auto& view = item.AddComponent<CurrencyItem>();
    view.amount = AddText(item, "Amount", "0", kCaption);
  });
  ticket.Add<SkipItVisibilityController>()._target = held;
  const ButtonWidget next = AddTextButton(card, "SkinPopupContinue", "SKIN_POPUP_CONTINUE");
  next->onClick.Add(&popup, [&popup] { popup.CloseWindow(false); });
  popup.continueButton = next;

  // Outside the popup, so that closing it does not take the coins with it.
  const auto flow = AddCoinFlow(ui, "SkinPopupCoins");
  flow->realTime = true;
  popup.coinFlowManager = flow;
}

}  // namespace toepoke
