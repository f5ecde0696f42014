#pragma once

#include "content/ui/widgets.h"

namespace toepoke {

/// The publisher's kit with its screens, which stand above the game's own and outlive every scene.
Template MarletPennonTemplate();

/// The placeholder ads, bottom first: the banner, and then those that cover the screen.
void AddPlaceholderAds(Widget canvas);
void AddPrivacyScreen(Widget canvas);
/// The offer of currency that may follow an interstitial.
void AddRewardedInterstitialPopup(Widget canvas);
/// The kit's debugger, its access button and the popup that refuses it.
void AddDebugger(Widget canvas);

}  // namespace toepoke
