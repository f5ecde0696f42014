#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace toepoke {

/// The game's achievement identifiers and those of the phone platforms' game services.
class AchievementConfig {
 public:
  struct Definition {
    std::string id, iosId, androidId;
  };

  std::vector<Definition> achievements;

  /// The first definition of an identifier wins.
  void Init();
  /// The Android identifier; none, with an error, for an identifier that no definition has.
  std::optional<std::string> GetPlatformDependentId(const std::string& achievementId);

 private:
  std::map<std::string, Definition> _byId;
};

/// The same for leaderboards.
class LeaderboardConfig {
 public:
  struct Definition {
    std::string id, iosId, androidId, devAndroidId;
  };

  std::vector<Definition> leaderboards;

  void Init();
  std::optional<std::string> GetPlatformDependentId(const std::string& leaderboardId);

 private:
  std::map<std::string, Definition> _byId;
};

}  // namespace toepoke
