/*
 * Adds the missions manager with its two lists to a scene, then registers the installers for
 * trophies and achievements.
 */
#include "content/rewards/rewards.h"

#include "content/rewards/achievements.h"
#include "content/rewards/missions.h"
#include "content/rewards/trophies.h"
#include "content/scenes/scenes.h"

namespace toepoke {
namespace {

struct TrophyInstaller {
  void InstallBindings(di::Container& container) const {
    container.BindInstance(Trophies());
    container.Bind<TrophyRoomManager>().NonLazy();
  }
};

}  // namespace

void AddRewardManagers(Scene& scene) {
  auto& missions = scene.Add("SingularMissionsManager").AddComponent<SingularMissionsManager>();
  // Assigned once the component exists, so its constructor can't count on either list.
  missions.zoneSingularMissionConfigs = ZoneMissions();
  missions.levelSingularMissionConfigs = LevelMissions();
  Install<TrophyInstaller>(scene);
  Install<AchievementManagerInstaller>(scene);
}

}  // namespace toepoke
