/*
 * Tells a main menu in which the player stays from one that an interlude or the skipping of the
 * first menu will pass over.
 */
#include "gameplay/flow/staying_menu.h"

#include "framework/remote_config/menus.h"
#include "framework/remote_config/remote.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/modes/interlude_managers.h"

namespace toepoke {

bool WillSkipFirstMainMenu(const MetaContext& meta, const IStorageService& storage) {
  // Only asks, and does not set the saved flag, so it can be called repeatedly.
  return Remote<SkipFirstMainMenuConfig>().isEnabled && meta.hasCurrentStage() &&
         meta.currentStage().value == 0 && !storage.GetBool(SaveKeys::firstMainMenuSkipped);
}

bool IsStayingMenu(const MetaContext& meta, const IStorageService& storage) {
  return StateIs(meta, GameState::MainMenu) && !ActiveInterlude() && !WillSkipFirstMainMenu(meta, storage);
}

}  // namespace toepoke
