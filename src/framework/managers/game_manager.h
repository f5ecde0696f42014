#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace toepoke {

class BossDefenderManager;
class EnemyCosmeticManager;
class FreekickManager;
class InterludeStreakUI;
class Magnet;
class PenaltyManager;
class SingularMissionsManager;
class SingularZoneMissionRewardView;
class SkinPopupWindow;
class TrophyRoomManager;
class WindowManager;

namespace Kestwin {
class Window;
}

/// Where the managers, popups and widgets find each other. Each writes itself into its field, so any of the
/// handles may be empty.
class GameManager : public Behaviour {
 public:
  /// The one in the loaded scenes, or else a new one in the active scene.
  static GameManager& Instance();

  Ref<SkinPopupWindow> skinPopupWindow;
  Ref<SingularZoneMissionRewardView> singularMissionZoneRewardWindow;
  Ref<SingularMissionsManager> singularMissionManager;
  Ref<Kestwin::Window> zoneRewardWindow;
  Ref<WindowManager> windowManager;
  std::vector<Ref<Kestwin::Window>> magnetScreens;
  Ref<Kestwin::Window> reinforcedBallUI;
  Ref<Magnet> magnet;
  Ref<TrophyRoomManager> trophyRoomManager;
  Ref<PenaltyManager> penaltyManager;
  Ref<InterludeStreakUI> penaltyStreakUI;
  Ref<EnemyCosmeticManager> enemyCosmeticManager;
  Ref<FreekickManager> freekickManager;
  Ref<InterludeStreakUI> freekickStreakUI;
  Ref<BossDefenderManager> bossDefenderManager;

  bool isBonusLevel = false;
  /// The player asked to retry; the next level load that can offer the reinforced ball clears it.
  bool isLevelRetry = false;

  /// While set the swipe kick ignores swipes: popups and the daily tournament's screens hold it.
  bool isInputBlocked = false;

  bool IsSwipeBlocked() const { return isInputBlocked; }
  void BlockInput(bool isBlocked) { isInputBlocked = isBlocked; }

  /// True during a bonus, penalty, free-kick or tournament level, in which missions and cosmetics rest.
  bool CheckFeatureConditions() const;

 private:
  void OnEnable() override;

  void HandleApplicationStarted();
  void HandleLevelLoad();
  void HandleLevelEndedWithGoal();
  void HandleLevelFailed();
  void HandleZoneCompleted();
  void HandleLevelRetry() { isLevelRetry = true; }
};

}  // namespace toepoke
