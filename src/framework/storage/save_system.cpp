/*
 * Writes progress through one storage service: at once when the application quits or pauses, and
 * through Save when the reactive system finds a save request flagged.
 */
#include "framework/storage/save_system.h"

#include "engine/di/container.h"
#include "framework/events/application_events.h"
#include "framework/storage/player_prefs_storage.h"

namespace toepoke {

void StorageInstaller::InstallBindings(di::Container& container) const {
  container.Bind<PlayerPrefsStorage>().As<IStorageService>().NonLazy();
}

AutoSaveSystem::AutoSaveSystem(IApplicationEventService& applicationEvents, IStorageService& storageService) {
  applicationEvents.ApplicationQuit().Add(this, [&storageService] { storageService.SaveImmiediate(); });
  applicationEvents.ApplicationPause().Add(this, [&storageService](bool isPaused) {
    if (isPaused) storageService.SaveImmiediate();
  });
}

void AutoSaveInstaller::InstallBindings(di::Container& container) const {
  container.Bind<AutoSaveSystem>().NonLazy();
}

void HandleSaveRequestSystem::Execute(const Entities&) {
  _storage->Save();
  // Lowering the flag is what lets the next request count as a change and bring this system round
  // again.
  _contexts.meta.flagSaveRequest(false);
}

}  // namespace toepoke
