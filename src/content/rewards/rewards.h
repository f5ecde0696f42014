#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

class EndGameWindowManager;
class Scene;

/// The managers and services of missions, trophies and achievements.
void AddRewardManagers(Scene& scene);

/// The rooms, the labels and the menu's panels that show them.
void AddRewardScreens(GameUi& ui);

/// The menu's missions panel, with the dot on its tab, and its pages of trophies and champions.
void AddMissionsPanel(GameUi& ui);
/// Nine cups, or nine defenders' looks, won or not yet, on a page that refreshes them as it opens.
void AddTrophyShelf(Widget page);
void AddChampionShelf(Widget page);
/// The popup of a skin won by a deed, and the banner of a tier completed.
void AddAchievementPopup(GameUi& ui);
void AddAchievementNotice(GameUi& ui);
/// The bubble of coins that may drift over the menu, for a video.
void AddRewardBubble(GameUi& ui);

/// Windows of the end-of-zone chain that their switches keep off by default.
GameObject& AddPiggyBankWindow(GameUi& ui, Widget window);
GameObject& AddMultiplierWindow(GameUi& ui, Widget window);

/// The windows between a won zone and its success screen, in the order in which they take their turn.
void AddEndOfZoneWindows(GameUi& ui, Widget window, EndGameWindowManager& chain);

}  // namespace toepoke
