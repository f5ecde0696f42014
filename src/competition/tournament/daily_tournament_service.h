#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "competition/leaderboards/player_databases.h"
#include "engine/platform/date_time.h"

// The daily tournament's rules and what it keeps between runs, apart from the screens that show them.
namespace toepoke {

class IStorageService;
class ResourceService;
class SkinService;
struct LevelsDatabase;
struct SkinConfig;
namespace di {
class Container;
}

enum class TournamentState : std::int32_t { QuarterFinals = 0, SemiFinals = 1, Finals = 2 };

/// The zone and level of the normal game, to return to after a tournament.
struct NormalPlace {
  int stage = 0;
  int level = 0;
};

/// What the champion wins: a ball skin, or coins when every prize is owned already.
struct ChampionPrize {
  std::shared_ptr<SkinConfig> skin;
  int coins = 0;
};

/// The cooldown from the last start, the round to play, whether the tournament is over, the prizes and the
/// draws. Everything it keeps goes straight to the key-value store, under the names of `PlayerPrefKeys`.
class DailyTournamentService {
 public:
  void Inject(IStorageService& storage, ResourceService& resources, SkinService& skins);

  /// Starts the cooldown and the first round. Gives the place in the normal game that the player leaves.
  NormalPlace Begin();
  /// The tournament is won or given up: the bracket is not shown again until the next start.
  bool IsEnded() const;
  void SetEnded(bool ended);
  void StoreState(TournamentState state);
  /// The index of the tournament level to play.
  int StoredLevel() const;
  void StoreLevel(int level);

  /// What is left of a cooldown of that many minutes, never more than they. A missing or unreadable start
  /// begins it now.
  TimeSpan CooldownLeft(int minutes) const;

  /// The coins for winning the round.
  static int RoundReward(TournamentState state);
  /// The coins for winning all three.
  static int AllRewards();
  /// Counts a won round of a tournament on `levels`: the level to play next. The round that ends the
  /// tournament also counts as a tournament won.
  int WinRound(int currentLevel, const LevelsDatabase& levels);

  /// Eight distinct players of the pool, or as many as it holds.
  static std::vector<Opponent> DrawOpponents(const TournamentPlayersDatabase& players);
  /// The flag of the player's country; for a country that is not among them, the fallback of every screen.
  static const Flag* PlayerFlag(const TournamentPlayersDatabase& players);
  /// Puts the skin service's own skin in place of each named prize.
  void ResolvePrizes(std::vector<std::shared_ptr<SkinConfig>>& prizes) const;
  /// The prizes that the player does not own yet, in their order.
  std::vector<std::shared_ptr<SkinConfig>> LockedSkins(
      const std::vector<std::shared_ptr<SkinConfig>>& prizes) const;
  /// Unlocks and wears one of `locked`, or pays the coins when it is empty.
  ChampionPrize AwardChampion(const std::vector<std::shared_ptr<SkinConfig>>& locked);

 private:
  IStorageService* _storage = nullptr;
  ResourceService* _resources = nullptr;
  SkinService* _skins = nullptr;
};

struct DailyTournamentInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
