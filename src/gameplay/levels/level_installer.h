#pragma once

namespace toepoke {

namespace di {
class Container;
}

/// Binds the level service, its console commands, the level's clock and the boot step that loads the first
/// level.
struct LevelInstaller {
  void InstallBindings(di::Container& container);
};

}  // namespace toepoke
