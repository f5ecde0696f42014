/*
 * Turns JSON assets and a folder of flag images into the competition's tables and hands each out
 * as one shared object. Every getter goes through `Once`, which runs its reader on the first call
 * and returns the kept table afterwards. Some readers call other getters: the countries, the
 * leaderboard and the tournament's players need the flags, and the players need the leaderboard
 * too, so one first call may build several tables. A value that does not fit is reported through
 * the JSON node where it stands. `AddCompetitionConfigs` asks for the tables when the game is
 * configured, which reads them at that point.
 */
#include "content/competition/competition_tables.h"

#include "competition/leaderboards/player_databases.h"
#include "competition/profiles/flag_pool.h"
#include "competition/profiles/platform_ids.h"
#include "competition/profiles/player_profiles.h"
#include "content/levels/levels_database_reader.h"
#include "engine/core/ascii.h"
#include "engine/core/engine.h"
#include "engine/platform/assets.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "framework/boot/game_configuration.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke::competition {
namespace {

// The slot is found by type alone, so there can be one table for each `T`. A second getter with
// the same `T` would get the first one's table, and its own reader would not run.
template <class T>
struct Table {
  std::shared_ptr<T> value;
};

/// Made on first use for as long as the engine lives.
template <class T, class Read>
std::shared_ptr<T> Once(Read read) {
  std::shared_ptr<T>& table = Module<Table<T>>().value;
  // The slot is filled only when `read` has returned. Readers that call other getters must
  // therefore not form a circle, or they would call each other without end.
  if (!table) table = read();
  return table;
}

/// The widest that a flag is shown, in the canvas's units: the tournament's rows.
constexpr float kLargestFlagWidth = 92;

/// Decoded when first drawn, and halved while it stays at least as wide as the largest flag on this screen:
/// the shipped ones are 320 pixels wide, 74 MiB for the pool, where 80 pixels show a flag in full on a screen
/// 540 wide. A screen shows a few of the 252, so a flag leaves the GPU once it has not been drawn for a
/// while.
ui::Picture FlagPicture(const std::string& path) {
  return ui::Picture(Sprite{std::make_shared<Texture>(
      [path] {
        // The path is captured by value because decoding happens long after this function has
        // returned, and again when a dropped flag is next drawn.
        Image flag = Image::Decode(ReadAsset(path));
        const float shown = kLargestFlagWidth * ui::Canvas::scaleFactor();
        // With a scale factor of 0.5 a flag is shown 46 pixels wide: 320 becomes 160, then 80, and
        // stops there because 40 would be too few. With a factor of 1 the limit is 92, and it
        // stops at 160. The test on the height keeps a very flat image from being halved to no
        // rows at all.
        while (flag.width / 2 >= shown && flag.height >= 2) {
          // Halved this way each pixel is the mean of a square of four.
          PlayerProfileGenerator::scale(flag, flag.width / 2, flag.height / 2, FilterMode::Bilinear);
        }
        return flag;
      },
      TextureOptions{.dropsWhenUnused = true})});
}

/// A flag of the pool; a code without one is an error in the named table.
Flag FlagOf(const Json& code) {
  // Lowered before the search, so "FR" and "fr" in a table find the same flag. The flag's file
  // name has to be in lower case for this to match.
  const std::string name = LowerCase(code.As<std::string>());
  const Flag* flag = Flags()->Find(name);
  // `Fail` must not return, because the next line dereferences the pointer.
  if (!flag) code.Fail("there is no flag for this country code");
  return *flag;
}

}  // namespace

std::shared_ptr<FlagPool> Flags() {
  return Once<FlagPool>([] {
    auto pool = std::make_shared<FlagPool>();
    for (const std::string& path : ListAssets("flags", ".png")) {
      // The name is what stands between the last slash and ".png"; the 5 is the four characters of
      // the ending and one for the slash. For "flags/fr.png" that is 2 characters from position 6,
      // "fr". A path without a slash works too, since `npos` + 1 wraps round to 0.
      const std::string name = path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5);
      pool->flags.push_back({name, FlagPicture(path)});
    }
    return pool;
  });
}

std::shared_ptr<CountriesDataStorage> Countries() {
  return Once<CountriesDataStorage>([] {
    const Json json = ReadJsonAsset("config/countries.json");
    // A key outside this list is refused, so a misspelt one shows up here and is not silently
    // ignored.
    json.AllowOnly({"defaultFlag", "countries"});
    auto storage = std::make_shared<CountriesDataStorage>();
    storage->DefaultFlag = FlagOf(json["defaultFlag"]).picture;
    for (const Json& entry : json["countries"].Items()) {
      entry.AllowOnly({"name", "code", "randomizable"});
      // The code is stored as the file spells it; only the flag's lookup lowers it. A country that
      // does not mention "randomizable" gets false.
      storage->Countries.push_back({entry.Get<std::string>("name"), entry.Get<std::string>("code"),
                                    FlagOf(entry["code"]).picture, entry.Get("randomizable", false)});
    }
    return storage;
  });
}

std::shared_ptr<PseudoPool> Pseudonyms() {
  return Once<PseudoPool>([] {
    auto pool = std::make_shared<PseudoPool>();
    pool->name = "Pseudonyms";
    // The pseudonyms, the pictures and the country lookup share this file, and each reader takes
    // only its own keys. A check for unknown keys in one of them would have to list the keys of
    // the others as well.
    pool->_strings = ReadJsonAsset("config/profiles.json").Get<std::vector<std::string>>("pseudonyms");
    return pool;
  });
}

std::shared_ptr<PicturesPool> ProfilePictures() {
  return Once<PicturesPool>([] {
    const Json json = ReadJsonAsset("config/profiles.json");
    auto pool = std::make_shared<PicturesPool>();
    for (const std::string& icon : json.Get<std::vector<std::string>>("pictures"))
      pool->_pictures.push_back(ui::Icon(icon));
    pool->_pictureAnonym = ui::Icon(json.Get<std::string>("anonymousPicture"));
    return pool;
  });
}

std::shared_ptr<CountryLookupSettings> CountryLookup() {
  return Once<CountryLookupSettings>([] {
    return std::make_shared<CountryLookupSettings>(
        CountryLookupSettings{ReadJsonAsset("config/profiles.json").Get("countryLookupHost", "")});
  });
}

std::shared_ptr<TournamentPlayersDatabase> TournamentPlayers() {
  return Once<TournamentPlayersDatabase>([] {
    const Json json = ReadJsonAsset("config/tournament.json");
    auto database = std::make_shared<TournamentPlayersDatabase>();
    // Both come from their own getters, so it does not matter whether the flags and the
    // leaderboard have been read before.
    database->flagSprites = Flags()->flags;
    database->leaderBoardDatabase = LeaderBoard();
    for (const Json& player : json["players"].Items()) {
      player.AllowOnly({"name", "flag"});
      database->players.push_back({player.Get<std::string>("name"), FlagOf(player["flag"])});
    }
    // Checked after the loop, so a faulty entry is reported first. Eight players fail and nine
    // pass.
    if (database->players.size() < 9)
      json["players"].Fail("the bracket needs at least nine players to draw from");
    return database;
  });
}

std::shared_ptr<LevelsDatabase> TournamentLevels() {
  // The levels stand in the same file as the players but are a table of their own, read when first
  // asked for.
  return Once<LevelsDatabase>(
      [] { return ReadLevelsDatabase(ReadJsonAsset("config/tournament.json")["levels"]); });
}

std::shared_ptr<LeaderBoardDatabase> LeaderBoard() {
  return Once<LeaderBoardDatabase>([] {
    const Json json = ReadJsonAsset("config/leaderboard.json");
    json.AllowOnly({"sizeOfTDatabase", "nicknames", "scores"});
    auto database = std::make_shared<LeaderBoardDatabase>();
    database->sizeOfTDatabase = json.Get<int>("sizeOfTDatabase");
    database->nicknames = json.Get<std::vector<std::string>>("nicknames");
    database->scores = json.Get<std::vector<int>>("scores");
    database->flags = Flags()->flags;
    // With 50 scores, 0 to 50 are accepted and 51 fails. The number of scores is cast to `int` so
    // that both sides of the comparison are signed.
    if (database->sizeOfTDatabase < 0 ||
        database->sizeOfTDatabase > static_cast<int>(database->scores.size()))
      json["sizeOfTDatabase"].Fail("must lie between 0 and the number of scores");
    return database;
  });
}

std::shared_ptr<AchievementConfig> AchievementIds() {
  return Once<AchievementConfig>([] {
    auto config = std::make_shared<AchievementConfig>();
    for (const Json& entry : ReadJsonAsset("config/platform_ids.json")["achievements"].Items()) {
      entry.AllowOnly({"id", "iosId", "androidId"});
      // The Android identifier is required, while the iOS one may be left out of an entry.
      config->achievements.push_back(
          {entry.Get<std::string>("id"), entry.Get("iosId", ""), entry.Get<std::string>("androidId")});
    }
    return config;
  });
}

std::shared_ptr<LeaderboardConfig> LeaderboardIds() {
  return Once<LeaderboardConfig>([] {
    auto config = std::make_shared<LeaderboardConfig>();
    for (const Json& entry : ReadJsonAsset("config/platform_ids.json")["leaderboards"].Items()) {
      entry.AllowOnly({"id", "iosId", "androidId", "devAndroidId"});
      // As with the achievements, only "id" and "androidId" must be present; the iOS and the
      // development identifiers may be missing.
      config->leaderboards.push_back({entry.Get<std::string>("id"), entry.Get("iosId", ""),
                                      entry.Get<std::string>("androidId"), entry.Get("devAndroidId", "")});
    }
    return config;
  });
}

}  // namespace toepoke::competition

namespace toepoke {

// Each call builds its table if nothing has asked for it yet, so a mistake in one of these files
// shows up during configuration and not in the middle of a game. The tournament's levels are not
// set here; `TournamentLevels` hands them out.
void AddCompetitionConfigs(GameConfiguration& configuration) {
  configuration.SetConfig(competition::Flags());
  configuration.SetConfig(competition::Countries());
  configuration.SetConfig(competition::Pseudonyms());
  configuration.SetConfig(competition::ProfilePictures());
  configuration.SetConfig(competition::CountryLookup());
  configuration.SetConfig(competition::TournamentPlayers());
  configuration.SetConfig(competition::LeaderBoard());
  configuration.SetConfig(competition::AchievementIds());
  configuration.SetConfig(competition::LeaderboardIds());
}

}  // namespace toepoke
