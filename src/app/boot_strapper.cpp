/*
 * Runs the start sequence as one coroutine, in which each awaited step ends before the next
 * begins, so neither the scene loads nor the boot operations overlap.
 */
#include "app/boot_strapper.h"

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/remote_configs_loader.h"

namespace toepoke {
namespace {

struct BootEvents {
  Event<> done;
};

}  // namespace

Event<>& BootStrapper::BootDone() { return Module<BootEvents>().done; }

Routine BootStrapper::Boot() {
  while (!RemoteConfigsLoader::Instance()->IsInitialized()) co_await RealSeconds(0.1);

  const Ref<Scene> core = co_await Scenes::LoadAsync(coreScene);
  for (const std::string& name : additionalScenesToLoad) co_await Scenes::LoadAsync(name);
  BusSystem::CallAplicationStarted();
  Scenes::SetActive(*core);
  co_await EndOfFrame();

  for (IBootOperation* operation : _bootOperations) co_await operation->Invoke();
  // Listeners hear of the end only after the last operation, and before the object that ran the
  // sequence is destroyed.
  BootDone().Invoke();
  Destroy(gameObject());
}

}  // namespace toepoke
