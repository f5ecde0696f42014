/*
 * Turns finished zones and score changes into league experience, works out the player's step, rank
 * and unclaimed steps from the total, and stores the three numbers that outlast a session.
 * Earnings travel as request entities, which one system adds to the total; a change of the total
 * then sets off the derivations and its save. Step, rank and pending list are never stored, but
 * derived again at start-up. The derivations read the total and the ladder without checking that
 * they exist, so both must be in the meta context first.
 */
#include "competition/leagues/leagues_systems.h"

#include "competition/leagues/leagues_service.h"
#include "engine/core/saturating.h"
#include "framework/remote_config/competition.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/flow/state_systems.h"
#include "gameplay/flow/staying_menu.h"
#include "model/context_systems.h"

namespace toepoke {
namespace {

/// Drains what it collected while the leagues are off, and acts on it only while they are on.
class LeaguesReactiveSystem : public MetaReactiveSystem {
 protected:
  using MetaReactiveSystem::MetaReactiveSystem;
  virtual void React(const Entities& entities) = 0;

 private:
  // Final, so that no subclass can get past the switch. It does not cover `Initialize`: a system
  // that works at start-up has to ask `LeaguesOn` itself.
  void Execute(const Entities& entities) final {
    if (LeaguesOn()) React(entities);
  }
};

class InitLeaguesSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(IStorageService& storage) { _storage = &storage; }

  void Initialize() override {
    if (!LeaguesOn()) return;
    MetaContext& meta = _contexts.meta;
    // The presence of this component also tells the console command and the views that the leagues
    // are running.
    meta.ReplaceLeaguesExperience(_storage->GetInt(SaveKeys::leagueExperience, 0));
    // The default of -1 lies below the first step's index, so a new player has claimed nothing.
    meta.ReplaceLastClaimedLeagueRewardId(_storage->GetInt(SaveKeys::lastClaimedLeagueRewardId, -1));
    meta.ReplaceLastSeenLeagueExpAmount(_storage->GetInt(SaveKeys::lastSeenLeagueExpAmount, 0));
  }

 private:
  IStorageService* _storage = nullptr;
};

class InitializeLeaguesStepsSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(LeagueRanksConfig& ranks) { _ranks = &ranks; }

  // The ladder is built anew at each start, while the save holds only a step's index. Adding a
  // rank or a halfway reward below a claimed step therefore changes which steps an existing save
  // counts as claimed.
  void Initialize() override {
    if (!LeaguesOn()) return;
    const LeaguesConfig& config = Remote<LeaguesConfig>();
    _contexts.meta.ReplaceLeagueStepsDataList(BuildLeaguesLadder(
        *_ranks, BuildExperienceCurve(config.xpRequirementBase, config.xpRequirementMultiplier)));
  }

 private:
  LeagueRanksConfig* _ranks = nullptr;
};

/// Where experience goes: into the zone's tally, which the end screen shows, and straight to the total unless
/// the end screen pays the tally.
void EarnLeagueExp(MetaContext& meta, int amount) {
  const int collected = meta.hasZoneLeagueExpCollected() ? meta.zoneLeagueExpCollected().value : 0;
  meta.ReplaceZoneLeagueExpCollected(SaturatedSum(collected, amount));
  // The request carries this amount alone, not the tally: with 30 collected and 20 earned, the
  // tally becomes 50 and the request is for 20.
  if (!Remote<LeaguesConfig>().showTotalExpOnEndScreen) meta.CreateEntity()->AddAddLeagueExpRequest(amount);
}

class AddLeagueExpForZoneCompletedSystem : public LeaguesReactiveSystem {
 public:
  explicit AddLeagueExpForZoneCompletedSystem(Contexts& contexts)
      : LeaguesReactiveSystem(contexts, MetaMatcher::Completed) {}

 private:
  bool Filter(const MetaEntity& entity) override { return entity.hasCurrentStage(); }
  void React(const Entities& zones) override {
    // The zones themselves are not read; each one in the batch earns the same fixed amount, so two
    // finished together earn it twice.
    for (std::size_t i = 0; i < zones.size(); ++i)
      EarnLeagueExp(_contexts.meta, Remote<LeaguesConfig>().finishZoneExp);
  }
};

class AddLeagueExpForScoreSystem : public LeaguesReactiveSystem {
 public:
  explicit AddLeagueExpForScoreSystem(Contexts& contexts)
      : LeaguesReactiveSystem(contexts, MetaMatcher::ScoreChanged) {}

 private:
  bool Filter(const MetaEntity&) override { return true; }
  void React(const Entities& changes) override {
    // Score converts one to one: a change of 3 earns 3 experience.
    for (const MetaEntity* change : changes) EarnLeagueExp(_contexts.meta, change->scoreChanged().amount);
  }
};

class AddLeagueExpSystem : public LeaguesReactiveSystem {
 public:
  explicit AddLeagueExpSystem(Contexts& contexts)
      : LeaguesReactiveSystem(contexts, MetaMatcher::AddLeagueExpRequest) {}

 private:
  bool Filter(const MetaEntity&) override { return true; }
  void React(const Entities& requests) override {
    MetaContext& meta = _contexts.meta;
    for (MetaEntity* request : requests) {
      // The request may have been removed between being collected and being handled here.
      if (!request->hasAddLeagueExpRequest()) continue;
      // The total is read again for each request, so that requests in one batch add up: 20 and 30
      // on top of 100 give 120, then 150.
      meta.ReplaceLeaguesExperience(
          SaturatedSum(meta.leaguesExperience().value, request->addLeagueExpRequest().value));
      request->flagDestroy(true);
    }
  }
};

class SetCurrentLeaguesStepSystem : public LeaguesReactiveSystem {
 public:
  explicit SetCurrentLeaguesStepSystem(Contexts& contexts)
      : LeaguesReactiveSystem(contexts, MetaMatcher::LeaguesExperience) {}
  void Inject(LeagueRanksConfig& ranks) { _ranks = &ranks; }

  void Initialize() override {
    if (LeaguesOn()) Derive();
  }

 private:
  bool Filter(const MetaEntity&) override { return true; }
  void React(const Entities&) override { Derive(); }

  // Walks up the ladder to the last step within reach, which relies on the totals never falling
  // from one step to the next. A reward step moves the step but not the rank. With a reward at 80
  // and ranks at 190 and 360, 100 experience gives the first step and still the starting rank, and
  // 200 gives the second step and its rank.
  void Derive() {
    MetaContext& meta = _contexts.meta;
    const int experience = meta.leaguesExperience().value;
    LeaguesStep step;
    std::shared_ptr<LeaguesRankData> rank = _ranks->ranksData.empty() ? nullptr : _ranks->ranksData.front();
    for (const LeaguesStep& each : meta.leagueStepsDataList().value) {
      if (experience < each->totalXpRequired) break;
      step = each;
      if (const auto rankStep = AsRankStep(each)) rank = rankStep->rankData;
    }
    // Written only on a real change, so that gaining experience within a step does not look like a
    // new step. The first run writes even a null step, so a reader must check the value as well as
    // the component.
    if (!meta.hasCurrentLeaguesStep() || meta.currentLeaguesStep().value != step)
      meta.ReplaceCurrentLeaguesStep(step);
    if (!meta.hasCurrentLeaguesRank() || meta.currentLeaguesRank().value != rank)
      meta.ReplaceCurrentLeaguesRank(rank);
  }

  LeagueRanksConfig* _ranks = nullptr;
};

class CheckLeaguesStepsCompletionSystem : public LeaguesReactiveSystem {
 public:
  explicit CheckLeaguesStepsCompletionSystem(Contexts& contexts)
      : LeaguesReactiveSystem(contexts, MetaMatcher::LeaguesExperience) {
    // Gives readers an empty list from construction on, before any `Initialize` has run.
    contexts.meta.ReplacePendingCompletedLeaguesSteps({});
  }
  void Inject(LeaguesService& leagues) { _leagues = &leagues; }

  void Initialize() override {
    if (LeaguesOn()) Derive();
  }

 private:
  bool Filter(const MetaEntity&) override { return true; }
  void React(const Entities&) override { Derive(); }

  // Builds the list afresh instead of adding to it, so a gain that crosses several steps brings
  // them all in and none appears twice. With totals of 80, 190 and 360, 200 experience and step 1
  // claimed, only step 2 is pending.
  void Derive() {
    MetaContext& meta = _contexts.meta;
    const int experience = meta.leaguesExperience().value;
    LeaguesSteps pending;
    for (const LeaguesStep& step : meta.leagueStepsDataList().value) {
      if (step->totalXpRequired > experience) break;
      if (!_leagues->IsStepCompleted(*step)) pending.push_back(step);
    }
    meta.ReplacePendingCompletedLeaguesSteps(std::move(pending));
  }

  LeaguesService* _leagues = nullptr;
};

class AutoShowLeagueWindowInMainMenuSystem : public EnterGameStateSystem {
 public:
  explicit AutoShowLeagueWindowInMainMenuSystem(Contexts& contexts)
      : EnterGameStateSystem(contexts, GameState::MainMenu) {}
  void Inject(LeaguesService& leagues, IStorageService& storage) {
    _leagues = &leagues;
    _storage = &storage;
  }

 private:
  void OnEnter(GameState) override {
    // In a menu that gives way to play at once, the window would cover the shot; the next menu opens it.
    if (!IsStayingMenu(_contexts.meta, *_storage)) return;
    // A pending reward step alone does not open the window. The switch needs no test here: the
    // pending list is filled only while the leagues are on, and an empty one fails this condition.
    if (_leagues->IsPendingCompletedRankStep() && Remote<LeaguesConfig>().autoShowWindowWhenRewardAvailable) {
      _contexts.meta.isShowLeagueWindowRequest(true);
    }
  }

  LeaguesService* _leagues = nullptr;
  IStorageService* _storage = nullptr;
};

// Derives from the plain reactive system, so the tally goes back to 0 on the main menu even while
// the leagues are off.
class ResetZoneLeagueExpCollectedSystem : public MetaReactiveSystem {
 public:
  explicit ResetZoneLeagueExpCollectedSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameState) {}

 private:
  bool Filter(const MetaEntity& entity) override {
    return entity.hasGameState() && entity.gameState().current == GameState::MainMenu;
  }
  void Execute(const Entities&) override { _contexts.meta.ReplaceZoneLeagueExpCollected(0); }
};

/// Stores one league number when it changes, and asks for a save.
template <const auto& kKind, const char* kKey, int (*kValue)(const MetaEntity&)>
class SaveLeagueValueSystem : public LeaguesReactiveSystem {
 public:
  explicit SaveLeagueValueSystem(Contexts& contexts) : LeaguesReactiveSystem(contexts, kKind) {}
  void Inject(IStorageService& storage) { _storage = &storage; }

 private:
  // Only the last entity's value is stored, so a batch leads to one write. The batch must not be
  // empty, and the entity must still hold the component that `kValue` reads.
  void React(const Entities& entities) override {
    _storage->SetInt(kKey, kValue(*entities.back()));
    _contexts.meta.flagSaveRequest(true);
  }

  IStorageService* _storage = nullptr;
};

// These are plain functions because the template takes a function pointer as its argument.
int ExperienceOf(const MetaEntity& entity) { return entity.leaguesExperience().value; }
int LastClaimedOf(const MetaEntity& entity) { return entity.lastClaimedLeagueRewardId().value; }
int LastSeenOf(const MetaEntity& entity) { return entity.lastSeenLeagueExpAmount().value; }

using SaveLeagueExperienceSystem =
    SaveLeagueValueSystem<MetaMatcher::LeaguesExperience, SaveKeys::leagueExperience, ExperienceOf>;
using SaveLastClaimedLeagueRewardIdSystem =
    SaveLeagueValueSystem<MetaMatcher::LastClaimedLeagueRewardId, SaveKeys::lastClaimedLeagueRewardId,
                          LastClaimedOf>;
using SaveLastSeenLeagueExpAmountSystem =
    SaveLeagueValueSystem<MetaMatcher::LastSeenLeagueExpAmount, SaveKeys::lastSeenLeagueExpAmount,
                          LastSeenOf>;

}  // namespace

// The order follows the data: saved numbers and ladder, then the systems that earn, the one that
// adds to the total, the derivations from it, and last the saves. Keep the first two ahead of the
// derivations, whose `Initialize` reads what they put in place.
LeaguesSystem::LeaguesSystem(Contexts& contexts) : InjectableFeature("Leagues System") {
  Add<InitLeaguesSystem>(contexts);
  Add<InitializeLeaguesStepsSystem>(contexts);
  Add<AddLeagueExpForZoneCompletedSystem>(contexts);
  Add<AddLeagueExpForScoreSystem>(contexts);
  Add<AddLeagueExpSystem>(contexts);
  Add<SetCurrentLeaguesStepSystem>(contexts);
  Add<CheckLeaguesStepsCompletionSystem>(contexts);
  Add<AutoShowLeagueWindowInMainMenuSystem>(contexts);
  Add<ResetZoneLeagueExpCollectedSystem>(contexts);
  Add<SaveLeagueExperienceSystem>(contexts);
  Add<SaveLastClaimedLeagueRewardIdSystem>(contexts);
  Add<SaveLastSeenLeagueExpAmountSystem>(contexts);
}

}  // namespace toepoke
