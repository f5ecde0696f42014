/*
 * Puts one object into the scene that holds the UI's canvas, gives its profile generator the
 * shared tables of names, pictures and countries, and hangs both leaderboards' console commands on
 * it. The daily tournament goes into the UI itself.
 */
#include "content/competition/competition.h"

#include "competition/profiles/player_profiles.h"
#include "content/competition/competition_tables.h"
#include "content/competition/tournament_screens.h"
#include "engine/scene/scene.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {

void AddCompetition(GameUi& ui) {
  GameObject& profiles = ui.canvas.object().scene().Add("PlayerProfiles");
  auto& generator = profiles.AddComponent<PlayerProfileGenerator>();
  generator.NamesPool = competition::Pseudonyms();
  generator.picturesPool = competition::ProfilePictures();
  generator.countriesDataStorage = competition::Countries();
  profiles.AddComponent<RandomizePseudo>();
  AddDynamicLeaderboardCommand(profiles);
  AddDailyTournament(ui);
  AddLocalLeaderboardCommand(profiles);
}

}  // namespace toepoke
