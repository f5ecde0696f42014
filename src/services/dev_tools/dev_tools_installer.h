#pragma once

namespace toepoke {

namespace di {
class Container;
}

/// The capture settings that the cheat menu changes.
struct DevToolsInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
