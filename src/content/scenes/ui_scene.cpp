/*
 * Builds the UI scene by passing one GameUi through a long row of screen builders. They share it
 * to reach screens, popups and counters made by others, so the order of the calls matters: a part
 * has to exist before another builder looks it up.
 */
#include "content/competition/competition.h"
#include "content/kit/promotion_ads.h"
#include "content/modes/fever.h"
#include "content/modes/interludes.h"
#include "content/modes/stars.h"
#include "content/modes/timer.h"
#include "content/rewards/rewards.h"
#include "content/scenes/scenes.h"
#include "content/ui/booster_screens.h"
#include "content/ui/chest_room.h"
#include "content/ui/cosmetic_screens.h"
#include "content/ui/dev_tools.h"
#include "content/ui/diorama_screens.h"
#include "content/ui/game_over_screen.h"
#include "content/ui/game_ui.h"
#include "content/ui/leagues_screens.h"
#include "content/ui/level_cover.h"
#include "content/ui/main_menu.h"
#include "content/ui/offer_shop_screens.h"
#include "content/ui/play_area.h"
#include "content/ui/score_hud.h"
#include "content/ui/skin_offer_screens.h"
#include "content/ui/ticket_screens.h"
#include "content/ui/tutorial_overlay.h"
#include "content/ui/upgrade_panels.h"
#include "content/ui/versus_panel.h"
#include "content/ui/wallet_hud.h"
#include "content/ui/zone_hud.h"
#include "services/dev_tools/dev_tools_installer.h"

namespace toepoke {

void BuildUiScene(Scene& scene) {
  Install<DevToolsInstaller>(scene);
  // Lives only until this function returns, so a callback must not capture it by reference.
  GameUi ui(scene);
  AddMainMenu(ui);
  AddScoreHud(ui);
  AddZoneHud(ui);
  AddGameOverScreen(ui);
  AddWalletHud(ui);
  // Called for its effect alone: the dribble screen is asked for before the play area, and the
  // result is dropped.
  ui.screen(GameState::Dribble);
  AddPlayArea(ui);
  AddTutorialOverlay(ui);
  AddVersusPanel(ui);
  AddBoosterOffers(ui);
  AddLevelStars(ui);
  AddLevelTimer(ui);
  AddFeverHud(ui);
  AddInterludeScreens(ui);
  AddCosmeticNotice(ui);
  AddCosmeticRoom(ui);
  AddChestRoom(ui);
  AddDioramaScreens(ui);
  AddLeaguesScreens(ui);
  AddSkinPopup(ui);
  AddFreeTicketPopup(ui);
  AddUpgradePanels(ui);
  // The reward bubble looks up StadiumPanel and PriceArea in the main menu and tags the coin
  // counter, so those must be built by now.
  AddRewardScreens(ui);
  AddPromotions(ui);
  AddDevTools(ui);
  AddCompetition(ui);
  AddOfferShop(ui);
  AddLevelCover(ui);
}

}  // namespace toepoke
