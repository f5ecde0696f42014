#pragma once

#include <string_view>

#include "competition/leagues/leagues_data.h"

namespace toepoke {

class Contexts;
namespace di {
class Container;
}

/// The remote switch of the whole feature. While it is off, none of the leagues' state exists.
bool LeaguesOn();

/// Questions about the ladder and the player's place on it, and the claim of a reached step. It keeps nothing
/// of its own: everything is read from the meta context, which the leagues systems keep up to date.
class LeaguesService {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

  /// Null for 0 and past the last step.
  LeaguesStep GetStepData(int index) const;
  /// The first rank step of that exact name, or null.
  std::shared_ptr<LeaguesRankStepData> GetLeagueRankStepData(std::string_view rankName) const;

  /// Where `playerXp` stands on the whole ladder, 0 to 1, each step taking an equal share.
  float GetStepTotalProgress(const LeaguesStep& step, int playerXp) const;
  float GetTotalProgress() const;
  /// The fill from the rank held towards the next. Below the first rank it is not clamped.
  float GetCurrentStepProgress(const LeaguesStep& step, const std::shared_ptr<LeaguesRankData>& rank,
                               int playerXp) const;

  bool IsStepCompleted(const LeaguesStepData& step) const;
  bool IsPendingCompletedStep() const;
  bool IsPendingCompletedRankStep() const;
  bool IsPendingCompletedRewardStep() const;

  /// Claims a pending step, and with it every earlier one. Anything else changes nothing.
  void CompleteStep(const LeaguesStep& stepData);

 private:
  const LeaguesSteps& Ladder() const;
  const LeaguesSteps& Pending() const;

  Contexts* _contexts = nullptr;
};

/// The service, and the developer console's command.
struct LeaguesInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
