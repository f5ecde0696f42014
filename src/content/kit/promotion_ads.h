#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The cross-promotion popup, the native square of the main menu and the browser promotion's reward.
void AddPromotions(GameUi& ui);

/// The immersive square ad beside the pitch, with what loads it.
void AddImmersiveAds(Scene& scene);

/// The little aircraft that carries an in-world ad over the pitch.
Template FloatingAdTemplate();

}  // namespace toepoke
