/*
 * Turns the stored choice and the config into one master volume.
 */
#include "ui/sound/sound_service.h"

#include "engine/di/container.h"
#include "framework/sound/sound.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"

namespace toepoke {

bool IsSoundEnabled(const IStorageService& storage) {
  return !storage.HasKey(SaveKeys::soundOption) || storage.GetBool(SaveKeys::soundOption);
}

void SoundService::Init(SoundConfig& config, IStorageService& storageService) {
  // The forced mute wins over the player's choice.
  Loudness::Listener(config.forceMute || !IsSoundEnabled(storageService) ? 0 : config.initialVolume);
}

void SoundInstaller::InstallBindings(di::Container& container) const {
  // Built without being asked for, since otherwise the volume would wait for a first user.
  container.Bind<SoundService>().NonLazy();
}

}  // namespace toepoke
