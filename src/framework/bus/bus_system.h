#pragma once

#include "framework/bus/bus_event.h"
#include "model/game_state.h"

namespace toepoke {

class AIInjector;
class SingularMission;
struct AchievementTaskConfig;

enum class MissionActionType {
  MakeOpponentFall,
  MakeGoal,
  HitGoalBar,
  MakeScore,
  PassOpponents,
  PassGoalKeeper,
  PerfectScore,
};

#define BUS_EVENT(Name, Call, ...)                                             \
  static BusEvent<__VA_ARGS__> Name() { return BusEvent<__VA_ARGS__>(#Name); } \
  static constexpr BusRaiser<__VA_ARGS__> Call { #Name }

/// Carries news between the core and the managers, popups and widgets. A row names an event, the function
/// that raises it, and its payload.
///
///     void OnEnable() override { BusSystem::OnLevelFailed().AddWhileEnabled(this, &Fans::Groan); }
///     BusSystem::CallLevelFailed();
class BusSystem {
 public:
  /// The core scene and the additional scenes have loaded.
  BUS_EVENT(OnAplicationStarted, CallAplicationStarted);
  /// Of a normal or tournament level: `Scored` or `ScoredPerfectly`.
  BUS_EVENT(OnLevelEndedWithGoal, CallLevelEndedWithGoal, GameResult);
  BUS_EVENT(OnLevelFailed, CallLevelFailed);
  BUS_EVENT(OnGameStateChange, CallGameStateChange, GameState);
  BUS_EVENT(OnTournamentCountDownFinished, CallTournamentCountDownFinished);
  BUS_EVENT(OnCoinMovedToPosition, CallCoinMovedToPosition);
  BUS_EVENT(OnSingularMissionCompleted, CallSingularMissionCompleted, SingularMission&);
  /// A window of the end-of-level chain closed, or had nothing to show.
  BUS_EVENT(OnWindowClose, CallWindowClose);
  BUS_EVENT(OnSingularMissionAction, CallSingularMissionActionDone, MissionActionType, int /*point*/);
  BUS_EVENT(OnZoneCompleted, CallZoneCompleted);
  BUS_EVENT(OnLevelRetry, CallOnLevelRetry);
  BUS_EVENT(OnNewZoneStarted, CallNewZoneStarted);
  /// Play begins.
  BUS_EVENT(OnNewLevelStart, CallNewLevelStart);
  /// A level's scene has finished loading.
  BUS_EVENT(OnNewLevelLoad, CallNewLevelLoad);
  BUS_EVENT(OnDistanceShot, CallDistanceShot, float /*distance*/);
  /// A flick kicked the ball; one too weak to lift it leaves it rolling.
  BUS_EVENT(OnBallKicked, CallBallKicked, bool /*lifted*/);
  /// A defender's ragdoll is ready.
  BUS_EVENT(OnEnemyDown, CallEnemyDown, AIInjector&);
  BUS_EVENT(OnEnemyIntercept, CallEnemyIntercept, AIInjector&);
  BUS_EVENT(OnZoneRewardCollected, CallOnZoneRewardCollected, int /*collectedCoinAmount*/);
  BUS_EVENT(OnAddGold, CallOnAddGold, int /*amount*/);
  BUS_EVENT(OnZoneMissionCompleted, CallOnZoneMissionCompleted);
  BUS_EVENT(OnStreetFootballStarted, CallSteetFootballStarted);
  BUS_EVENT(OnStreetFootballEnd, CallSteetFootballEnd);
  BUS_EVENT(OnArrangeSagaMapPosition, CallOnArrangeSagaMapPosition, bool /*hasNextTarget*/);
  /// True as the interlude is set up, false when it ends.
  BUS_EVENT(OnPenaltyArrange, CallOnPenaltyArrange, bool /*start*/);
  BUS_EVENT(OnPenaltyScored, CallPenaltyScored);
  BUS_EVENT(OnPenaltyMissed, CallPenaltyMissed);
  BUS_EVENT(OnTrophyWin, CallTrophyWin);
  BUS_EVENT(OnEnemyCosmeticUnlocked, CallEnemyCosmeticUnlocked);
  /// True as the interlude is set up, false when it ends.
  BUS_EVENT(OnFreekickArrange, CallOnFreekickArrange, bool /*start*/);
  BUS_EVENT(OnFreekickScored, CallFreekickScored);
  BUS_EVENT(OnFreekickMissed, CallFreekickyMissed);
  BUS_EVENT(OnAddTicket, CallOnAddTicket, int /*value*/);
  BUS_EVENT(OnTicketConsumed, CallOnTicketConsumed);
  /// False when the player has no ticket.
  BUS_EVENT(OnTournamentStart, CallOnTournamentStart, bool /*start*/);
  BUS_EVENT(OnCareerTaskCompleted, CallCareerTaskCompleted);
  /// The player won the tournament.
  BUS_EVENT(OnTournamentFinished, CallTournamentFinished);
  BUS_EVENT(OnAchivementUnlocked, CallAchivementUnlocked, const AchievementTaskConfig&);
  BUS_EVENT(OnAchievementRewardClaimed, CallAchievementRewardClaimed, const AchievementTaskConfig&);
  BUS_EVENT(OnShopItemClicked, CallOnShopItemClicked, int /*itemIndex*/);
  BUS_EVENT(OnAvatarItemEquip, CallOnAvatarItemEquip, int /*itemIndex*/);
  BUS_EVENT(OnAvatarItemUnequip, CallOnAvatarItemUnequip, int /*itemIndex*/);
  BUS_EVENT(OnShopItemBought, CallOnShopItemBought, int /*itemIndex*/);
  BUS_EVENT(OnShopItemUnlocked, CallOnShopItemUnlocked, int /*itemIndex*/);
  BUS_EVENT(OnGenderChange, CallOnGenderChange);
};

#undef BUS_EVENT

}  // namespace toepoke
