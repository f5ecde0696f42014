#include "content/scenes/scenes.h"
#include "framework/events/application_events.h"
#include "framework/events/timers.h"
#include "framework/events/update_manager.h"
#include "framework/pools/object_pool.h"

namespace toepoke {
namespace {

void AddFramework(Scene& scene) {
  GameObject& framework = scene.Add("Framework");
  framework.AddComponent<Timer>();
  framework.AddComponent<AsyncHelper>();
  Install(scene, UpdateManagerInstaller{framework.AddComponent<UpdateManager>(),
                                        framework.AddComponent<LateUpdateManager>()});
  Install(scene, AppEventsInstaller{framework.AddComponent<ApplicationEventManager>()});
  Install(scene, ObjectPoolInstaller{scene.Add("Pools").transform()});
}

}  // namespace

void BuildCoreScene(Scene& scene) { AddFramework(scene); }

}  // namespace toepoke
