#pragma once

#include <functional>
#include <vector>

#include "engine/di/injection.h"
#include "engine/ecs/systems.h"

namespace toepoke {

/// The base of every feature of the game: it builds its own systems, and passes injection on to them.
class InjectableFeature : public ecs::Feature {
 public:
  InjectableFeature() = default;
  /// The name shows in error messages.
  explicit InjectableFeature(std::string name) : _name(std::move(name)) {}

  template <class S, class... Args>
  S& Add(Args&&... args) {
    S& system = ecs::Feature::Add<S>(std::forward<Args>(args)...);
    if constexpr (di::Injectable<S>) {
      _injections.push_back([&system](di::Container& container) { di::InjectInto(system, container); });
    }
    if constexpr (std::is_base_of_v<InjectableFeature, S>) {
      _injections.push_back([&system](di::Container& container) { system.InjectInChilndren(container); });
    }
    return system;
  }

  /// Injects every system beneath it once; while the container is still installing, when it has finished.
  /// The feature itself is injected by whoever made it: its parent, or the container.
  void IncjectSelfAndChildren(di::Container& container);
  std::string Describe() const override { return _name.empty() ? ecs::Feature::Describe() : _name; }

 private:
  using Injection = std::function<void(di::Container&)>;

  static void InjectOrQueue(di::Container& container, Injection injection);
  void InjectInChilndren(di::Container& container);

  std::string _name;
  std::vector<Injection> _injections;
};

}  // namespace toepoke
