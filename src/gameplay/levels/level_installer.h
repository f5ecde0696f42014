#pragma once

namespace toepoke {

namespace di {
class Container;
}

/// Binds the level service, its console commands and the boot step that loads the first level.
struct LevelInstaller {
  void InstallBindings(di::Container& container);
};

}  // namespace toepoke
