#pragma once

#include "engine/core/event.h"

namespace toepoke {

/// The framework's notification: an `Event` whose pass also reaches the callbacks that are added during it.
template <class... Args>
class BetterEvent : public Event<Args...> {
 public:
  void Invoke(Args... args) const {
    std::tuple<Args&...> payload(args...);
    this->Dispatch(&payload, true);
  }
};

}  // namespace toepoke
