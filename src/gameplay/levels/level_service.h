#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "gameplay/levels/hashes.h"
#include "gameplay/levels/levels_database.h"

namespace toepoke {

class Contexts;
class InterludeManager;
class IStorageService;

/// Turns zone and level numbers, both counted from 0, into loaded scenes. The zones after the designed ones
/// are shuffled copies of the repeatable sets, pass after pass.
///
/// Whoever starts a load puts its task into the meta `LevelLoading`, so that play resumes when it is done.
class LevelService : public Object {
 public:
  explicit LevelService(Contexts& contexts) : _contexts(contexts) {}
  void Inject(IStorageService& storageService) { _storageService = &storageService; }

  /// Where play goes on after an interlude.
  int currentNormalStage = 0;
  int currentNormalLevel = 0;
  /// The list that `GetLevelsListToActivate` read last.
  std::vector<int> levelsToActivate;

  /// A special mode's while one is played, else the normal one. With neither, it logs an error and is empty.
  std::shared_ptr<LevelsDatabase> GetCurrentLevelsDatabase() const;
  /// A generated zone other than the current one gives a new copy each time.
  std::shared_ptr<LevelSet> GetLevelSet(int stage) const;
  std::string GetSceneNameForLevel(int stage, int level) const;
  bool IsCurrentStage(int stage) const;
  /// Whether the zone ends with the current level, its bonus level counted.
  bool IsLastLevel() const;
  /// 0 in the designed zones, 1 in the first pass through the repeatable ones, and so on.
  int GetSetsRepeatCount() const;
  /// How many levels come before the current one.
  int GetTotalCompletedLevels(bool includeBonusLevels) const;
  bool IsLoading() const;
  /// The zone in which a returning player starts.
  int SavedStage() const;
  /// The zone that the player is in: during an interlude, the one that play goes on in afterwards.
  int ZoneInPlay() const;

  Task<> LoadLevel(int stage, int level);
  /// What follows a decided level: an interlude, the way back from one, or the next level.
  Task<> LoadNextLevel();
  /// The next level of the zone, or the first of the next zone.
  Task<> LoadDefaultLevelList();
  Task<> UnloadCurrentLevel();
  /// Plays a level of a special mode's database, which stays current until `ResetDatabase`.
  Task<> LoadCustomLevelDatabase(std::shared_ptr<LevelsDatabase> lvl, int zone, int level);
  /// Adds a scene without unloading anything or changing the current level.
  Task<> LoadCustomLevel(Ostrid::Scene scene);
  /// Returns to the normal database and starts, and announces, the load of one of its levels.
  void ResetDatabase(int stage, int level);
  /// For the console: leaves the game state alone unless the load fails. Ignored during another load.
  void JumpTo(int stage, int level);
  /// After a failed load, starts and announces the load of the level that follows it. False, with nothing
  /// started, once every level has failed in a row.
  bool SkipFailedLevel();

  /// Reads "3,6,9". Throws if a part is not a number.
  const std::vector<int>& GetLevelsListToActivate(std::string_view list);
  int GetStreetLevelIndex() const;
  void SaveStreetLevelIndex(int index) const;

 private:
  struct Place {
    int stage = 0;
    int level = 0;
  };

  std::shared_ptr<LevelsDatabase> RequireDatabase() const;
  int CurrentStage() const;
  int CountLevelsToPlay(const LevelSet& set) const;
  std::shared_ptr<LevelSet> GenerateLevelSet(int stage) const;
  void Shuffle(LevelSet& levelSet, int stage) const;
  Task<> LoadScene(std::string name);
  Task<> WatchJump(Task<> load);
  bool IsDue(const InterludeManager& interlude) const;
  Task<> LoadInterlude(Ref<InterludeManager> interlude);
  void RememberNormalPosition();
  void LeaveInterlude(InterludeManager& interlude);

  Contexts& _contexts;
  IStorageService* _storageService = nullptr;
  PcgHash _hashFunction;
  std::shared_ptr<LevelsDatabase> _overrideLevelsDatabase;
  /// The last normal level that was asked for, whether or not it loaded.
  Place _attemptedPlace;
  int _failuresInARow = 0;
  Task<> _jump;
};

}  // namespace toepoke
