#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/di/container.h"

namespace toepoke {

/// The designers' configuration assets, each bound under its own class.
class GameConfiguration {
 public:
  /// Null when there is none.
  template <class T>
  std::shared_ptr<T> GetConfig() const {
    const auto found = std::ranges::find(_configs, typeid(T), &Entry::type);
    return found == _configs.end() ? nullptr : std::static_pointer_cast<T>(found->asset);
  }

  /// Replaces the one of that class, or appends it. Bindings already made stay as they are.
  template <class T>
  void SetConfig(std::shared_ptr<T> config) {
    Entry entry{typeid(T), config, [config](di::Container& container) {
                  container.BindShared(config);
                  container.QueueForInject(*config);
                }};
    const auto found = std::ranges::find(_configs, typeid(T), &Entry::type);
    (found == _configs.end() ? _configs.emplace_back(entry) : *found) = entry;
  }
  template <class T>
  void SetConfig(T config) {
    SetConfig(std::make_shared<T>(std::move(config)));
  }

  void InstallBindings(di::Container& container) const {
    container.BindShared(std::make_shared<GameConfiguration>(*this));
    for (const Entry& entry : _configs) entry.bind(container);
  }

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> asset;
    std::function<void(di::Container&)> bind;
  };
  std::vector<Entry> _configs;
};

}  // namespace toepoke
