#pragma once

#include "engine/di/injection.h"

namespace toepoke {

class IStorageService;
struct SoundConfig;

/// The player's stored choice; sound is on until one is made.
bool IsSoundEnabled(const IStorageService& storage);

/// Sets the master volume at start, from the designers' asset and the player's stored choice.
class SoundService {
 public:
  void Init(SoundConfig& config, IStorageService& storageService);
  static constexpr auto kInjectionMethod = &SoundService::Init;
};

struct SoundInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
