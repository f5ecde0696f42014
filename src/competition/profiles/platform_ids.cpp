/*
 * Translates the game's achievement and leaderboard ids into Android ids through a map built from
 * the configured list. Init fills the map ahead of time; otherwise the first lookup does.
 */
#include "competition/profiles/platform_ids.h"

#include "engine/core/log.h"

namespace toepoke {
namespace {

// When an id occurs twice the first definition wins, and filling again leaves existing entries as
// they are.
template <class Definition>
void Fill(std::map<std::string, Definition>& byId, const std::vector<Definition>& definitions) {
  for (const Definition& definition : definitions) byId.try_emplace(definition.id, definition);
}

template <class Definition>
std::optional<std::string> Find(std::map<std::string, Definition>& byId, const std::vector<Definition>& list,
                                const std::string& id, const char* prefix) {
  // Only an empty map is filled here, so definitions added to the list later need another Init.
  if (byId.empty()) Fill(byId, list);
  if (const auto found = byId.find(id); found != byId.end()) return found->second.androidId;
  Log::Error("{}{} not found in definition!", prefix, id);
  return std::nullopt;
}

}  // namespace

void AchievementConfig::Init() { Fill(_byId, achievements); }

std::optional<std::string> AchievementConfig::GetPlatformDependentId(const std::string& achievementId) {
  return Find(_byId, achievements, achievementId, "Achievement: ");
}

void LeaderboardConfig::Init() { Fill(_byId, leaderboards); }

std::optional<std::string> LeaderboardConfig::GetPlatformDependentId(const std::string& leaderboardId) {
  return Find(_byId, leaderboards, leaderboardId, "Leaderboard: ");
}

}  // namespace toepoke
