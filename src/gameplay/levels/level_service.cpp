/*
 * Decides which level comes next and runs the change from one scene to another. A load unloads the
 * old scene, lets the systems react, resets the game context, and then records the new stage and
 * level in the meta context. Zones past the end of the database are built from its repeating sets,
 * and an override database takes the place of the normal one during special modes and interludes.
 * Loads that others should follow are published as the meta `LevelLoading`. The last attempted
 * place is kept so that a failed load can be skipped.
 */
#include "gameplay/levels/level_service.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/modes.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/modes/interlude_managers.h"
#include "model/contexts.h"
#include "progression/resources/add_resource_component.h"

namespace toepoke {
namespace {

constexpr double kPauseBeforeNextLevel = 0.25;
/// Leaves room to count on from whatever a save holds.
constexpr int kHighestSavedStage = 1'000'000'000;
constexpr char kStreetLevelKey[] = "Street Level";

using LevelSets = std::vector<std::shared_ptr<LevelSet>>;

/// The sets of one repeat pass. When none is marked repeatable they all are, so the game never runs out.
LevelSets RepeatingSets(const LevelsDatabase& database) {
  // A copy of the list, so that erasing from it leaves the shared database whole.
  LevelSets sets = database.levelSets;
  if (database.RepeatableLetsCount() > 0)
    std::erase_if(sets, [](const auto& set) { return !set->repeatable; });
  return sets;
}

int Size(const LevelSets& sets) { return static_cast<int>(sets.size()); }

}  // namespace

// The override of a special mode wins over the database in the context. A missing one is logged
// and comes back as null; RequireDatabase turns that into an exception.
std::shared_ptr<LevelsDatabase> LevelService::GetCurrentLevelsDatabase() const {
  if (_overrideLevelsDatabase) return _overrideLevelsDatabase;
  if (!_contexts.meta.hasLevelsDatabase()) {
    Log::Error("LevelsDatabase is not set in meta context!");
    return nullptr;
  }
  const auto& database = _contexts.meta.levelsDatabase().value;
  if (!database) Log::Error("LevelsDatabase is null in meta context!");
  return database;
}

std::shared_ptr<LevelsDatabase> LevelService::RequireDatabase() const {
  auto database = GetCurrentLevelsDatabase();
  if (!database || database->levelSets.empty()) throw std::runtime_error("There are no levels to play");
  return database;
}

std::shared_ptr<LevelSet> LevelService::GetLevelSet(int stage) const {
  const auto database = RequireDatabase();
  if (stage < 0) throw std::out_of_range("Zone out of bounds: " + std::to_string(stage));
  if (stage < Size(database->levelSets)) return database->levelSets[stage];
  // The generated set of the zone in play is taken from the context, so it is not built again for
  // each of its levels.
  return IsCurrentStage(stage) ? _contexts.meta.currentStage().levelSet : GenerateLevelSet(stage);
}

std::shared_ptr<LevelSet> LevelService::GenerateLevelSet(int stage) const {
  const auto database = RequireDatabase();
  const LevelSets sets = RepeatingSets(*database);
  // With ten sets of which four repeat, stage 23 takes (23 - 10) % 4 = 1, the second repeating
  // set. It is copied because the shuffle would otherwise reorder the database's own set.
  auto copy = std::make_shared<LevelSet>(*sets[(stage - Size(database->levelSets)) % Size(sets)]);
  if (copy->shuffleStagesIfRepeated) Shuffle(*copy, stage);
  return copy;
}

// Swaps by a hash of the stage and the position instead of by chance, so asking for the same zone
// again gives the same order.
void LevelService::Shuffle(LevelSet& levelSet, int stage) const {
  for (int i = 0; i < levelSet.LevelCount(); ++i) {
    const auto key = static_cast<int>(std::int64_t{stage} + i);
    // Kept in 64 bits because the absolute value of the lowest 32-bit integer does not fit in 32.
    const std::int64_t hash = static_cast<std::int32_t>(_hashFunction.GetHash(key));
    std::swap(levelSet.scenes[i], levelSet.scenes[std::abs(hash) % levelSet.LevelCount()]);
  }
}

std::string LevelService::GetSceneNameForLevel(int stage, int level) const {
  return GetLevelSet(stage)->GetLevel(level).name;
}

bool LevelService::IsCurrentStage(int stage) const {
  return _contexts.meta.hasCurrentStage() && _contexts.meta.currentStage().value == stage;
}

int LevelService::CurrentStage() const {
  return _contexts.meta.hasCurrentStage() ? _contexts.meta.currentStage().value : 0;
}

int LevelService::SavedStage() const {
  const int stage = _storageService->GetInt(SaveKeys::stage);
  // A zero may be a saved number or just the default. Asking again with a default of 1 tells them
  // apart: a saved zero is still 0, while a value that cannot be read comes back as 1.
  const bool isNumber = stage != 0 || _storageService->GetInt(SaveKeys::stage, 1) == 0;
  // A new player has no key, which is not damage, so no warning is logged.
  if (_storageService->HasKey(SaveKeys::stage) &&
      (!isNumber || stage != Clamp(stage, 0, kHighestSavedStage))) {
    Log::Warning("The saved zone under \"{}\" is damaged; going on from zone {}", SaveKeys::stage,
                 Clamp(stage, 0, kHighestSavedStage) + 1);
  }
  return Clamp(stage, 0, kHighestSavedStage);
}

// During an interlude the context holds the interlude's own stage, so the zone remembered on
// entering it is given instead.
int LevelService::ZoneInPlay() const { return ActiveInterlude() ? currentNormalStage : CurrentStage(); }

int LevelService::CountLevelsToPlay(const LevelSet& set) const {
  // The bonus level counts as one more at the end: five levels and a bonus make six, with the
  // bonus at index 5.
  return set.LevelCount() + (RequireDatabase()->bonusLevelsEnabled && !set.bonusLevel.name.empty());
}

bool LevelService::IsLastLevel() const {
  const MetaContext& meta = _contexts.meta;
  return meta.currentLevel().value + 1 >= CountLevelsToPlay(*meta.currentStage().levelSet);
}

int LevelService::GetSetsRepeatCount() const {
  // Answers without a database, so the random seed can be set before one has arrived.
  if (CurrentStage() == 0) return 0;
  const auto database = RequireDatabase();
  const int repeated = CurrentStage() - Size(database->levelSets);
  // With ten sets of which four repeat, stages 0 to 9 give 0, 10 to 13 give 1, and 14 begins pass
  // 2.
  return repeated < 0 ? 0 : 1 + repeated / Size(RepeatingSets(*database));
}

int LevelService::GetTotalCompletedLevels(bool includeBonusLevels) const {
  const auto database = GetCurrentLevelsDatabase();
  if (!database || database->levelSets.empty() || !_contexts.meta.hasCurrentLevel()) return 0;
  const int bonus = includeBonusLevels && database->bonusLevelsEnabled;
  const auto levelsInFirst = [bonus](int count, const LevelSets& sets) {
    std::int64_t levels = 0;
    for (int i = 0; i < std::min(count, Size(sets)); ++i) levels += sets[i]->LevelCount() + bonus;
    return levels;
  };

  // The index of the current level equals the number of levels before it in the zone, so the
  // current one is not counted, even when it has just been won.
  std::int64_t total =
      _contexts.meta.currentLevel().value + levelsInFirst(CurrentStage(), database->levelSets);
  if (const int repeated = CurrentStage() - Size(database->levelSets); repeated > 0) {
    const LevelSets pass = RepeatingSets(*database);
    // Whole passes first, then the part of the pass under way: nine repeated zones with four sets
    // a pass are two passes and one set.
    total +=
        repeated / Size(pass) * levelsInFirst(Size(pass), pass) + levelsInFirst(repeated % Size(pass), pass);
  }
  return static_cast<int>(std::min<std::int64_t>(total, INT_MAX));
}

// JumpTo does not publish its load unless it fails, so its own task has to be asked too.
bool LevelService::IsLoading() const { return _contexts.meta.hasLevelLoading() || !_jump.IsCompleted(); }

Task<> LevelService::UnloadCurrentLevel() {
  MetaContext& meta = _contexts.meta;
  if (!meta.hasCurrentLevel()) co_return;
  const Task<> unload = Scenes::UnloadAsync(meta.currentLevel().sceneName);
  co_await unload;
  // Announced once the scene is gone but before the game context is reset. The fixed step and the
  // frame in between give systems of both kinds a turn while the entities still exist.
  meta.CreateEntity()->isLevelUnloaded(true);
  co_await NextFixedStep();
  co_await NextFrame();
  meta.RemoveLevelStartedTime();
  _contexts.game.Reset();
}

Task<> LevelService::LoadScene(std::string name) {
  const Task<Ref<Scene>> load = Scenes::LoadAsync(name);
  const Ref<Scene> scene = co_await load;
  Scenes::SetActive(*scene);
  // Reached only when the scene did load, so the count covers failures without a success between
  // them.
  _failuresInARow = 0;
}

Task<> LevelService::LoadLevel(int stage, int level) {
  MetaContext& meta = _contexts.meta;
  // Noted before anything that can fail, because SkipFailedLevel goes on from here.
  _attemptedPlace = {stage, level};
  co_await UnloadCurrentLevel();
  if (meta.hasCurrentStage()) meta.currentStageEntity()->isCompleted(false);
  meta.isLevelOver(false);
  const auto set = GetLevelSet(stage);
  // Replaced only for a new zone, so moving on within a zone does not look like a change of stage.
  if (!IsCurrentStage(stage)) meta.ReplaceCurrentStage(stage, set);
  const std::string sceneName = GetSceneNameForLevel(stage, level);

  co_await NextFrame();
  const Task<> load = LoadScene(sceneName);
  co_await load;
  // Waits for the scene, so whatever reacts to a new current level finds it loaded. After a failed
  // load the context still names the previous level.
  meta.ReplaceCurrentLevel(level, sceneName);

  const bool isBonusLevel = sceneName == set->bonusLevel.name;
  if (isBonusLevel) {
    // The bonus is named after the pickup found in the scene, or counts as coins if there is none.
    const auto pickup = FindObjectOfType<AddResourceComponent>();
    meta.ReplaceBonusLevel(pickup ? pickup->resource.resourceType : ResourceType::Coin);
  } else {
    meta.RemoveBonusLevel();
  }
  GameManager::Instance().isBonusLevel = isBonusLevel;
  co_await NextFrame();
}

Task<> LevelService::LoadCustomLevel(Ostrid::Scene scene) {
  co_await NextFrame();
  const Task<> load = LoadScene(scene.name);
  co_await load;
  _contexts.meta.RemoveBonusLevel();
  co_await NextFrame();
}

Task<> LevelService::LoadCustomLevelDatabase(std::shared_ptr<LevelsDatabase> lvl, int zone, int level) {
  if (!lvl) throw std::invalid_argument("The special mode has no levels database");
  // Another mode, such as the cup, taken up from the menu of an interlude ends that interlude, with its pay.
  if (const auto interlude = ActiveInterlude(); interlude && interlude->level != lvl) {
    interlude->mode.CallMissed();
    interlude->Leave();
  }
  co_await UnloadCurrentLevel();
  _contexts.meta.isLevelOver(false);
  // Set after the old level is unloaded. From here on GetCurrentLevelsDatabase answers with this
  // database, until ResetDatabase clears it.
  _overrideLevelsDatabase = lvl;
  const Ostrid::Scene scene = lvl->levelSets.at(zone)->GetLevel(level);
  _contexts.meta.ReplaceCurrentStage(0, lvl->levelSets.front());
  _contexts.meta.ReplaceCurrentLevel(0, scene.name);
  const Task<> load = LoadCustomLevel(scene);
  co_await load;
  co_await NextFrame();
}

Task<> LevelService::LoadDefaultLevelList() {
  if (IsLastLevel()) {
    co_await LoadLevel(CurrentStage() + 1, 0);
    BusSystem::CallNewZoneStarted();
  } else {
    co_await LoadLevel(CurrentStage(), _contexts.meta.currentLevel().value + 1);
  }
}

// An interlude that has just been played is left before anything else is considered, so two never
// follow each other directly. Only a normal level can lead into one.
Task<> LevelService::LoadNextLevel() {
  co_await RealSeconds(kPauseBeforeNextLevel);
  if (const auto active = ActiveInterlude()) {
    LeaveInterlude(*active);
  } else if (const auto next = SwitchedOnInterlude(); next && IsDue(*next)) {
    co_await LoadInterlude(next);
  } else {
    co_await LoadDefaultLevelList();
  }
}

bool LevelService::IsDue(const InterludeManager& interlude) const {
  // On the third level of the first zone, index 2, the total is 2, so a list that contains 2
  // starts the interlude after that level.
  return std::ranges::count(interlude.config().activateAfterLevels, GetTotalCompletedLevels(false)) > 0;
}

Task<> LevelService::LoadInterlude(Ref<InterludeManager> interlude) {
  // Has to come first: loading the interlude replaces the stage and level by which IsLastLevel
  // judges.
  RememberNormalPosition();
  interlude->Enter();
  const Task<> load = LoadCustomLevelDatabase(interlude->level, 0, 0);
  co_await load;
  interlude->mode.CallArrange(true);
}

void LevelService::RememberNormalPosition() {
  const bool endsZone = IsLastLevel();
  currentNormalStage = SavedStage() + (endsZone ? 1 : 0);
  // Notes the level to return to, not the one just played: a saved level 3 gives 4, and the end of
  // a zone gives level 0 of the next. The sum saturates, so a huge saved number cannot overflow.
  currentNormalLevel = endsZone ? 0 : SaturatedSum(_storageService->GetInt(SaveKeys::level), 1);
  if (endsZone) BusSystem::CallNewZoneStarted();
}

void LevelService::LeaveInterlude(InterludeManager& interlude) {
  interlude.Leave();
  ResetDatabase(currentNormalStage, currentNormalLevel);
}

void LevelService::ResetDatabase(int stage, int level) {
  // Cleared before GetLevelSet is called, which would otherwise look the stage up in the special
  // mode's database.
  _overrideLevelsDatabase = nullptr;
  // LoadLevel keeps the current set if the stage number is the same. A return from the mode's
  // stage 0 to the normal stage 0 would then play on with the mode's set, so it is replaced here.
  _contexts.meta.ReplaceCurrentStage(stage, GetLevelSet(stage));
  _contexts.meta.ReplaceLevelLoading(LoadLevel(stage, level));
}

void LevelService::JumpTo(int stage, int level) {
  if (IsLoading()) return;
  // A place that does not exist throws here, while the current level is still there.
  if (GetSceneNameForLevel(stage, level).empty()) throw std::out_of_range("That zone has no bonus level");
  _jump = WatchJump(LoadLevel(stage, level));
}

// A successful jump ends quietly. A failed one is published as the level loading, which hands the
// failure to those who follow that task.
Task<> LevelService::WatchJump(Task<> load) {
  try {
    co_await load;
  } catch (const std::exception&) {
    _contexts.meta.ReplaceLevelLoading(load);
  }
}

bool LevelService::SkipFailedLevel() {
  if (const auto interlude = ActiveInterlude()) {
    LeaveInterlude(*interlude);
    return true;
  }
  if (_overrideLevelsDatabase) {
    // LoadCustomLevelDatabase does not note an attempted place, so this returns to the last one
    // that LoadLevel was asked for.
    ResetDatabase(_attemptedPlace.stage, _attemptedPlace.level);
    return true;
  }
  const auto database = GetCurrentLevelsDatabase();
  if (!database) return false;
  int levelCount = 0;
  for (const auto& set : database->levelSets) levelCount += CountLevelsToPlay(*set);
  // Gives up when as many loads in a row have failed as the database has levels: with twelve,
  // eleven failures move on and the twelfth returns false.
  if (++_failuresInARow >= levelCount) return false;

  const auto [stage, level] = _attemptedPlace;
  const bool zoneGoesOn = level + 1 < CountLevelsToPlay(*GetLevelSet(stage));
  _contexts.meta.ReplaceLevelLoading(zoneGoesOn ? LoadLevel(stage, level + 1) : LoadLevel(stage + 1, 0));
  return true;
}

// Turns "3,7" into 3 and 7. Spaces, an empty list and a comma at the end all throw, since every
// piece must be a whole number.
const std::vector<int>& LevelService::GetLevelsListToActivate(std::string_view list) {
  std::vector<int> levels;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const auto [stop, error] = std::from_chars(list.data() + start, list.data() + end, levels.emplace_back());
    if (error != std::errc() || stop != list.data() + end) {
      throw std::invalid_argument(fmt::format("Not a list of numbers: '{}'", list));
    }
    start = end + 1;
  }
  // Stored only after the whole list has been read, so a bad one leaves the old values. The result
  // refers to the member and changes with the next successful call.
  return levelsToActivate = std::move(levels);
}

int LevelService::GetStreetLevelIndex() const {
  // The first read also writes the zero, so the key exists from then on.
  if (!Prefs::HasKey(kStreetLevelKey)) SaveStreetLevelIndex(0);
  return Prefs::GetInt(kStreetLevelKey);
}

void LevelService::SaveStreetLevelIndex(int index) const { Prefs::SetInt(kStreetLevelKey, index); }

}  // namespace toepoke
