#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// A card that offers a present for a video. What opens after the video is added to `window`. It springs up
/// after `delay`, as does the next.
Widget AddPresentOffer(Widget column, Widget window, float delay);

/// The haul of a bonus level, the offer to multiply it, and the way on.
Widget AddBonusPanel(GameUi& ui, Widget column, float delay, bool withDiorama = false);

/// It leads on to the next level after any goal.
Widget AddContinueButton(Widget column, float delay);

}  // namespace toepoke
