#pragma once

namespace toepoke {

namespace di {
class Container;
}

/// The capture settings that the cheat menu changes, and what the configuration editor edits.
struct DevToolsInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
