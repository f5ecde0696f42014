#include "ui/sound/sound_service.h"

#include "engine/di/container.h"
#include "framework/sound/sound.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"

namespace toepoke {

void SoundService::Init(SoundConfig& config, IStorageService& storageService) {
  const bool switchedOff =
      storageService.HasKey(SaveKeys::soundOption) && !storageService.GetBool(SaveKeys::soundOption);
  Loudness::Listener(config.forceMute || switchedOff ? 0 : config.initialVolume);
}

void SoundInstaller::InstallBindings(di::Container& container) const {
  container.Bind<SoundService>().NonLazy();
}

}  // namespace toepoke
