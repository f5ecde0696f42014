#pragma once

#include <memory>

namespace toepoke {

class AchievementConfig;
class CountriesDataStorage;
class FlagPool;
class GameConfiguration;
class LeaderBoardDatabase;
class LeaderboardConfig;
class PicturesPool;
class PseudoPool;
class TournamentPlayersDatabase;
struct CountryLookupSettings;
struct LevelsDatabase;

// The designers' tables of the competition, read once per run from assets/config and shared: every flag that
// a screen shows is a picture of the one `FlagPool`.
namespace competition {

std::shared_ptr<FlagPool> Flags();
std::shared_ptr<CountriesDataStorage> Countries();
std::shared_ptr<PseudoPool> Pseudonyms();
std::shared_ptr<PicturesPool> ProfilePictures();
std::shared_ptr<CountryLookupSettings> CountryLookup();
std::shared_ptr<TournamentPlayersDatabase> TournamentPlayers();
std::shared_ptr<LevelsDatabase> TournamentLevels();
std::shared_ptr<LeaderBoardDatabase> LeaderBoard();
/// The platforms' identifiers of the achievements and the leaderboards.
std::shared_ptr<AchievementConfig> AchievementIds();
std::shared_ptr<LeaderboardConfig> LeaderboardIds();

}  // namespace competition

/// Makes the tables above injectable.
void AddCompetitionConfigs(GameConfiguration& configuration);

}  // namespace toepoke
