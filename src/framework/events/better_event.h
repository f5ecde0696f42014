#pragma once

#include "engine/core/event.h"

namespace toepoke {

/// The framework's notification: an `Event` whose pass also reaches the callbacks that are added during it. A
/// callback that throws ends the pass, and the error goes on to whoever invoked the event; the next pass
/// calls every callback again.
template <class... Args>
class BetterEvent : public Event<Args...> {
 public:
  void Invoke(Args... args) const {
    std::tuple<Args&...> payload(args...);
    this->Dispatch(&payload, detail::EventBase::Pass::Open);
  }
};

}  // namespace toepoke
