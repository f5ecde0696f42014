/*
 * Turns the rank table and two remote numbers into the ladder, and answers questions about the
 * player's place on it. The curve gives the cost of each step, and the builder hands those costs
 * out in order and adds them up into running totals. The service then reads the ladder, the
 * experience and the claims from the meta context on each call, so its answers follow whatever was
 * last put there. Steps are compared by pointer in places, so callers must pass steps taken from
 * the current ladder.
 */
#include "competition/leagues/leagues_service.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/di/container.h"
#include "engine/platform/console.h"
#include "framework/remote_config/features.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

// Lives as long as the program, because `Ladder` and `Pending` return references and need
// something to refer to when the context holds no list.
const LeaguesSteps kNoSteps;

/// Adds experience from the developer console, straight to the total.
class LeaguesConsoleCommands : public Object {
 public:
  explicit LeaguesConsoleCommands(Contexts& contexts) : _contexts(contexts) {
    Console::Register(this, "AddLeaguesExp", "Adds league experience; leagues must be on",
                      &LeaguesConsoleCommands::AddLeaguesExp);
  }

  void AddLeaguesExp(int amount) {
    MetaContext& meta = _contexts.meta;
    if (!meta.hasLeaguesExperience()) {
      Log::Warning("AddLeaguesExp: the leagues are switched off");
      return;
    }
    // Goes round the request entities and the zone's tally, but the systems that react to the
    // total still follow.
    meta.ReplaceLeaguesExperience(SaturatedSum(meta.leaguesExperience().value, amount));
  }

 private:
  Contexts& _contexts;
};

}  // namespace

bool LeaguesOn() { return static_cast<bool>(FeatureManager::Config().Leagues); }

std::vector<int> BuildExperienceCurve(float xpRequirementBase, float xpRequirementMultiplier) {
  std::vector<int> curve;
  curve.reserve(kLeaguesCurveLength);
  for (int p = 1; p <= kLeaguesCurveLength; ++p) {
    // With a base of 50 and a multiplier of 1.5 the products are 75, 112.5 and 168.75, and the
    // steps cost 80, 110 and 170.
    const float product = xpRequirementBase * std::pow(xpRequirementMultiplier, static_cast<float>(p));
    // A remote value may make the product as large as it likes: it stops at the ends of `int`.
    const double bounded = std::isnan(product) ? 0 : std::clamp<double>(product, INT_MIN, INT_MAX);
    const float tenths = static_cast<float>(static_cast<int>(bounded)) / 10.f;
    // Halves go to the even ten by default, so 75 gives 80 but 25 gives 20. The 64-bit product
    // matters at the top end: INT_MAX comes back from float rounding as 2147483680, which
    // `Saturated` brings back into range.
    curve.push_back(Saturated(static_cast<std::int64_t>(std::nearbyint(tenths)) * 10));
  }
  return curve;
}

LeaguesSteps BuildLeaguesLadder(const LeagueRanksConfig& ranks, const std::vector<int>& curve) {
  LeaguesSteps ladder;
  std::size_t next = 0;
  int total = 0;
  // Takes the next cost from the curve and adds one step. When the curve is used up it returns
  // false and leaves the ladder as it was.
  const auto append = [&](auto make) {
    if (next == curve.size()) return false;
    const int value = curve[next++];
    total = SaturatedSum(total, value);
    ladder.push_back(make(static_cast<int>(ladder.size()) + 1, value, total));
    return true;
  };
  // Starts at 1 because entry 0 costs nothing to hold. With costs 80, 110 and 170, a rank with a
  // halfway reward and then one without give a reward step at 80 and rank steps at 190 and 360.
  for (std::size_t r = 1; r < ranks.ranksData.size(); ++r) {
    const auto& rank = ranks.ranksData[r];
    const bool placed =
        (!rank->halfwayReward || append([&](int index, int value, int sum) -> LeaguesStep {
          return std::make_shared<LeaguesRewardStepData>(index, value, sum, rank->halfwayReward);
        })) &&
        append([&](int index, int value, int sum) -> LeaguesStep {
          return std::make_shared<LeaguesRankStepData>(index, value, sum, nullptr, static_cast<int>(r), rank);
        });
    if (!placed) {
      Log::Error("The league ranks need more than {} steps: \"{}\" and those above it are left out",
                 curve.size(), rank->rankName);
      break;
    }
  }

  const float n = static_cast<float>(ladder.size());
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    if (const auto rankStep = AsRankStep(ladder[i])) {
      // A ladder of one step has no spread: its one rank is the rarest.
      const float share = n > 1 ? std::clamp(1.f - static_cast<float>(i) / (n - 1.f), 0.f, 1.f) : 1.f;
      // Position counts all steps, reward steps included. In a ladder of three, a rank at the
      // first step gets 99, at the second 50 and at the last 1.
      rankStep->percentage = 1.f + 98.f * share;
    }
  }
  return ladder;
}

const LeaguesSteps& LeaguesService::Ladder() const {
  const MetaContext& meta = _contexts->meta;
  return meta.hasLeagueStepsDataList() ? meta.leagueStepsDataList().value : kNoSteps;
}

const LeaguesSteps& LeaguesService::Pending() const {
  const MetaContext& meta = _contexts->meta;
  return meta.hasPendingCompletedLeaguesSteps() ? meta.pendingCompletedLeaguesSteps().value : kNoSteps;
}

LeaguesStep LeaguesService::GetStepData(int index) const {
  for (const LeaguesStep& step : Ladder()) {
    if (step->index == index) return step;
  }
  return nullptr;
}

std::shared_ptr<LeaguesRankStepData> LeaguesService::GetLeagueRankStepData(std::string_view rankName) const {
  for (const LeaguesStep& step : Ladder()) {
    if (const auto rankStep = AsRankStep(step); rankStep && rankStep->rankData->rankName == rankName) {
      return rankStep;
    }
  }
  return nullptr;
}

// `step` must be the one reached at `playerXp`: passed steps are counted from the experience,
// while `step` picks the cost that the remainder is measured against. With costs 80, 110 and 170
// and 135 experience, one step is passed and 55 of 110 remain, giving 1/3 + 1/6 = 0.5.
float LeaguesService::GetStepTotalProgress(const LeaguesStep& step, int playerXp) const {
  const LeaguesSteps& ladder = Ladder();
  if (ladder.empty()) return 0;
  const float n = static_cast<float>(ladder.size());
  // Steps that need no experience would divide by zero: such a step is all or nothing.
  const auto share = [](int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : part >= 0 ? 1.f : 0.f;
  };
  if (!step) return share(playerXp, ladder.front()->xpRequired) / n;
  if (step == ladder.back()) return 1;
  int k = 0;
  int remainder = playerXp;
  for (const LeaguesStep& each : ladder) {
    // Compared in 64 bits, so a remainder far below zero cannot wrap round to a positive number.
    if (std::int64_t{remainder} - each->xpRequired < 0) break;
    remainder = SaturatedDifference(remainder, each->xpRequired);
    ++k;
  }
  const LeaguesStep after = GetStepData(step->index + 1);
  if (!after) return 1;
  return std::clamp(
      static_cast<float>(k) / n + static_cast<float>(remainder) / static_cast<float>(after->xpRequired) / n,
      0.f, 1.f);
}

float LeaguesService::GetTotalProgress() const {
  const MetaContext& meta = _contexts->meta;
  if (!meta.hasLeaguesExperience()) return 0;
  return GetStepTotalProgress(meta.hasCurrentLeaguesStep() ? meta.currentLeaguesStep().value : nullptr,
                              meta.leaguesExperience().value);
}

float LeaguesService::GetCurrentStepProgress(const LeaguesStep& step,
                                             const std::shared_ptr<LeaguesRankData>& rank,
                                             int playerXp) const {
  const LeaguesSteps& ladder = Ladder();
  // Before the first rank the bar runs from 0 to that rank's total, passing over reward steps: 95
  // experience towards a rank at 190 gives 0.5.
  if (!step || !rank || rank->rankName == kStartRankName) {
    for (const LeaguesStep& each : ladder) {
      if (!IsRankStep(each)) continue;
      if (each->totalXpRequired <= 0) return 1;
      return static_cast<float>(playerXp) / static_cast<float>(each->totalXpRequired);
    }
    return 0;
  }
  if (step == ladder.back()) return 1;
  const auto held = GetLeagueRankStepData(rank->rankName);
  LeaguesStep next;
  // Reward steps are skipped, so reaching one does not restart the bar. Between ranks at 190 and
  // 360, 275 experience gives 85 / 170 = 0.5.
  for (int index = step->index + 1; !next; ++index) {
    const LeaguesStep candidate = GetStepData(index);
    if (!candidate) break;
    if (IsRankStep(candidate)) next = candidate;
  }
  // Past the last rank, only reward steps could follow: the bar is full.
  if (!held || !next || next->totalXpRequired <= held->totalXpRequired) return 1;
  const float start = static_cast<float>(held->totalXpRequired);
  const float end = static_cast<float>(next->totalXpRequired);
  return std::clamp((static_cast<float>(playerXp) - start) / (end - start), 0.f, 1.f);
}

bool LeaguesService::IsStepCompleted(const LeaguesStepData& step) const {
  const MetaContext& meta = _contexts->meta;
  // Indices start at 1, so -1 means that nothing is claimed. A stored 3 covers steps 1 to 3.
  const int lastClaimed = meta.hasLastClaimedLeagueRewardId() ? meta.lastClaimedLeagueRewardId().value : -1;
  return lastClaimed >= step.index;
}

bool LeaguesService::IsPendingCompletedStep() const { return !Pending().empty(); }

bool LeaguesService::IsPendingCompletedRankStep() const { return std::ranges::any_of(Pending(), IsRankStep); }

bool LeaguesService::IsPendingCompletedRewardStep() const {
  return std::ranges::any_of(Pending(), IsRewardStep);
}

// Only records the claim; the reward itself is not paid here. The step is looked up by pointer, so
// an equal copy of it would not be found.
void LeaguesService::CompleteStep(const LeaguesStep& stepData) {
  MetaContext& meta = _contexts->meta;
  if (!stepData || !meta.hasPendingCompletedLeaguesSteps() || IsStepCompleted(*stepData)) return;
  LeaguesSteps pending = meta.pendingCompletedLeaguesSteps().value;
  const auto found = std::ranges::find(pending, stepData);
  if (found == pending.end()) return;
  pending.erase(found);
  meta.ReplacePendingCompletedLeaguesSteps(std::move(pending));
  meta.ReplaceLastClaimedLeagueRewardId(stepData->index);
}

void LeaguesInstaller::InstallBindings(di::Container& container) const {
  container.Bind<LeaguesService>();
  // The command is registered in the constructor, so the object must be created without waiting to
  // be asked for.
  container.Bind<LeaguesConsoleCommands>().NonLazy();
}

}  // namespace toepoke
