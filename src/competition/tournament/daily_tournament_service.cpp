/*
 * Keeps the tournament's progress in preferences, draws its opponents and hands out the champion's
 * prize. `Begin` stores the start from which `CooldownLeft` counts and clears the ended flag,
 * which `WinRound` sets again after the last round. For the prizes, `ResolvePrizes` swaps the
 * configured skins for those the skin service knows, `LockedSkins` filters out the owned ones, and
 * `AwardChampion` takes that list and gives a skin, or coins if it is empty.
 */
#include "competition/tournament/daily_tournament_service.h"

#include "competition/profiles/country_codes.h"
#include "competition/tournament/player_pref_keys.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/di/container.h"
#include "engine/platform/prefs.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/progression.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/levels/levels_database.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"

namespace toepoke {
namespace {

constexpr int kSeats = 8;

/// The index from 0 to count − 2, or 0 when only one is left: the last entry is never drawn.
int DrawBelowLast(int count) { return count <= 1 ? 0 : Random::Range(0, count - 1); }

/// The start is kept in universal time, so that a change of the time zone or of summer time moves no wait.
/// Starts that older versions kept in local time read the same way; the cap on a wait bounds the difference.
void StoreStartNow() {
  Prefs::SetString(PlayerPrefKeys::nextDailyTournamentTime, DateTime::UtcNow().ToIso());
}

}  // namespace

void DailyTournamentService::Inject(IStorageService& storage, ResourceService& resources,
                                    SkinService& skins) {
  _storage = &storage;
  _resources = &resources;
  _skins = &skins;
}

// The wait runs from entering the tournament, not from finishing it. The stage and level of the
// normal game are only read, and go to the caller as the place the player left.
NormalPlace DailyTournamentService::Begin() {
  StoreStartNow();
  const NormalPlace left{_storage->GetInt(SaveKeys::stage), _storage->GetInt(SaveKeys::level)};
  SetEnded(false);
  StoreState(TournamentState::QuarterFinals);
  return left;
}

bool DailyTournamentService::IsEnded() const {
  // Only a stored 1 means ended; other values read as still running.
  return Prefs::GetInt(PlayerPrefKeys::isDailyTournamentEnded) == 1;
}

void DailyTournamentService::SetEnded(bool ended) {
  Prefs::SetInt(PlayerPrefKeys::isDailyTournamentEnded, ended ? 1 : 0);
}

void DailyTournamentService::StoreState(TournamentState state) {
  // Saved as the enumerator's number, so reordering `TournamentState` would change the meaning of
  // values already stored.
  Prefs::SetInt(PlayerPrefKeys::dailyTournamentState, static_cast<int>(state));
}

int DailyTournamentService::StoredLevel() const {
  return Prefs::GetInt(PlayerPrefKeys::dailyTournamentLevel);
}

void DailyTournamentService::StoreLevel(int level) {
  Prefs::SetInt(PlayerPrefKeys::dailyTournamentLevel, level);
}

// Asking can also write: with no start stored, or one that cannot be parsed, the wait begins now
// and nearly the full length is returned.
TimeSpan DailyTournamentService::CooldownLeft(int minutes) const {
  const std::string key = PlayerPrefKeys::nextDailyTournamentTime;
  if (!Prefs::HasKey(key)) StoreStartNow();
  const DateTime now = DateTime::UtcNow();
  std::optional<DateTime> start = DateTime::ParseIso(Prefs::GetString(key));
  if (!start) {
    Log::Warning("Error in Tournamanet Time: starting again");
    StoreStartNow();
    start = now;
  }
  const TimeSpan length = TimeSpan::FromMinutes(minutes);
  // A start of 10:00 and 60 minutes give an end of 11:00, so 15 minutes are left at 10:45. If the
  // cap moves the end, the start is stored anew as that end less the length, since only starts are
  // kept.
  const DateTime end = CappedEndOfWait(*start + length, length, now);
  // Kept, or every launch would wait the whole cooldown again.
  if (end != *start + length) Prefs::SetString(key, (end - length).ToIso());
  // Not clamped here: an end already past gives a negative span.
  return end - now;
}

int DailyTournamentService::RoundReward(TournamentState state) {
  const auto& config = Remote<DailyTournamentConfig>();
  switch (state) {
    case TournamentState::QuarterFinals: return config.dailyTournamentQuarterFinalReward;
    case TournamentState::SemiFinals: return config.dailyTournamentSemiFinalReward;
    case TournamentState::Finals: return config.dailyTournamentFinalReward;
  }
  // Reached only by a value outside the enumerators, such as a bad number cast from storage; it
  // earns nothing.
  return 0;
}

int DailyTournamentService::AllRewards() {
  return SaturatedSum(
      SaturatedSum(RoundReward(TournamentState::QuarterFinals), RoundReward(TournamentState::SemiFinals)),
      RoundReward(TournamentState::Finals));
}

// Stores and returns the level after the one won. With four levels, winning level 1 gives 2 and
// play goes on, while winning level 2 gives 3, which reaches 4 - 1 and ends the tournament. The
// first level set is the one counted and must exist.
int DailyTournamentService::WinRound(int currentLevel, const LevelsDatabase& levels) {
  const int next = SaturatedSum(currentLevel, 1);
  StoreLevel(next);
  // A set of n levels ends the tournament with the round won on level n − 2.
  if (next >= levels.levelSets.front()->LevelCount() - 1 && !IsEnded()) {
    // The flag is set before the call, so listeners already find the tournament ended, and a
    // further win does not announce it again until `Begin` clears the flag.
    SetEnded(true);
    BusSystem::CallTournamentFinished();
  }
  return next;
}

std::vector<Opponent> DailyTournamentService::DrawOpponents(const TournamentPlayersDatabase& players) {
  std::vector<Opponent> drawn;
  // Drawn from a copy, so nobody is picked twice and the database stays whole. A pool of fewer
  // than eight gives a shorter list. The last player listed comes up only when nobody else is
  // left: as the eighth of exactly eight, and not at all from nine or more.
  std::vector<Opponent> pool = players.players;
  for (int i = 0; i < kSeats && !pool.empty(); ++i) {
    const int at = DrawBelowLast(static_cast<int>(pool.size()));
    drawn.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  return drawn;
}

const Flag* DailyTournamentService::PlayerFlag(const TournamentPlayersDatabase& players) {
  const std::string country = Prefs::GetString(PlayerPrefKeys::PlayerCountry);
  if (const Flag* flag = FindCountry(players.flagSprites, country, &Flag::name)) return flag;
  return FallbackCountry(players.flagSprites, &Flag::name);
}

void DailyTournamentService::ResolvePrizes(std::vector<std::shared_ptr<SkinConfig>>& prizes) const {
  // Taken by reference, so the replacement lands in the caller's list. A prize with an unknown
  // name is logged and stays as it was.
  for (auto& skin : prizes) {
    if (!skin) continue;
    if (auto known = _skins->GetSkinByName(SkinTarget::Ball, skin->name)) {
      skin = known;
    } else {
      Log::Error("The tournament's prize {} is not a ball skin", skin->name);
    }
  }
}

std::vector<std::shared_ptr<SkinConfig>> DailyTournamentService::LockedSkins(
    const std::vector<std::shared_ptr<SkinConfig>>& prizes) const {
  std::vector<std::shared_ptr<SkinConfig>> locked;
  for (const auto& skin : prizes) {
    // Empty entries are dropped too, so `AwardChampion` can use whatever it draws from this list
    // without a test.
    if (skin && !_skins->IsUnlocked(SkinTarget::Ball, skin)) locked.push_back(skin);
  }
  return locked;
}

// The result holds either a skin and 0 coins, or no skin and the amount. The coins are already
// added here, so the caller must not pay them again.
ChampionPrize DailyTournamentService::AwardChampion(const std::vector<std::shared_ptr<SkinConfig>>& locked) {
  if (locked.empty()) {
    const int coins = Remote<SkinPickupConfig>().rewardAmountIfAllSkinsUnlocked;
    _resources->Add(ResourceType::Coin, coins);
    return {nullptr, coins};
  }
  // With three locked skins the draw is between the first two; the last in the list is given only
  // once it is the sole one left.
  const auto& skin = locked.at(DrawBelowLast(static_cast<int>(locked.size())));
  _skins->UnlockSkin(SkinTarget::Ball, skin, true);
  _skins->ChangeSkin(SkinTarget::Ball, skin);
  return {skin, 0};
}

void DailyTournamentInstaller::InstallBindings(di::Container& container) const {
  container.Bind<DailyTournamentService>();
}

}  // namespace toepoke
