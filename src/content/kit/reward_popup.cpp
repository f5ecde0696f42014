/*
 * Builds the reward popup and connects it to its manager. The manager and its callbacks sit on the
 * root while the visible part is a child, so hiding the popup does not stop them.
 */
#include "content/kit/kit_object.h"
#include "services/kit/rewarded_interstitial.h"

namespace toepoke {

using namespace theme;

void AddRewardedInterstitialPopup(Widget canvas) {
  const Widget root = AddBox(canvas, "RewardedInterstitial");
  auto& manager = root.Add<RewardedInterstitialManager>();
  manager.callbacks = &root.Add<MyRewardedInterstitialCallbacks>();
  // The {0} marks where the amount goes, so it must survive any rewording.
  manager.softCurrencyText = "{0} free coins";
  manager.hardCurrencyText = "{0} free gems";

  const Widget popup = AddBox(root, "RewardPopup");
  manager.popup = popup;
  AddDim(popup);
  const Widget frame = AddBox(popup, "Frame").With<ui::SafeArea>();
  const LayoutWidget card = AddCard(frame, "Card").With<PopIn>();
  AddRibbon(card, "Ribbon", "REWARD_POPUP_TITLE", kGold);
  const Widget prize = AddBox(card, "Prize").Size({kCardWidth - 2 * kLargeGap, 360});
  AddRays(prize, 420, WithAlpha(kGold.light, 0.8f));
  manager.rewardImage = AddIcon(prize, "coin", 240);
  manager.rewardText = AddText(card, "RewardText", "", kInkHeading);
  const ButtonWidget claim =
      AddButton(card, "RewardPopupClaim", {.label = "REWARD_POPUP_CLAIM", .tone = kGold});
  const ButtonWidget close =
      AddIconButton(frame, "RewardPopupClose", "close", kRed).At(ui::kTopRight, Vec2(-kMargin));
  // Claim and close go into the same list, so the manager treats either of them as a button that
  // closes the popup.
  manager.closeButtons = {claim, close};
}

}  // namespace toepoke
