#pragma once

#include "engine/di/injection.h"

namespace toepoke {

/// What the start sequence needs: the model, storage and the levels.
struct BootInstaller {
  void InstallBindings(di::Container& container) const;
};

/// The game loop and the services of the features. Runs while the core scene loads.
struct CoreInstaller {
  void InstallBindings(di::Container& container) const;
  void InstallFeatures(di::Container& container) const;
};

/// The screens need nothing beyond the core's services.
struct UIInstaller {
  void InstallBindings(di::Container&) const {}
};

}  // namespace toepoke
