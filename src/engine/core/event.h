#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace toepoke {

template <class F>
concept MemberFunction = std::is_member_function_pointer_v<F>;
template <class F>
concept FreeFunction = !MemberFunction<F>;

namespace detail {

/// The part of `Event` that does not depend on its payload, compiled once.
class EventBase {
 public:
  EventBase() = default;
  /// Subscribers belong to the original: a copy starts without any.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }
  EventBase(EventBase&&) noexcept = default;
  EventBase& operator=(EventBase&&) noexcept = default;

  /// Removes every subscription of `owner`.
  void Remove(Owner owner);
  void Clear();

 protected:
  using Callback = std::function<void(void* payload)>;
  void Subscribe(Owner owner, Callback callback);
  /// With `reachLatecomers`, subscribers added during the pass are called in it too.
  void Dispatch(void* payload, bool reachLatecomers = false) const;

 private:
  struct Subscribers;
  std::shared_ptr<Subscribers> _subscribers;
};

}  // namespace detail

/// A multicast event whose subscriptions end with their owners. Subscribers run in the order added, and an
/// error in one stops only that one. A subscriber may add, remove, or destroy the event itself: those added
/// wait for the next `Invoke`, those removed are not called.
template <class... Args>
class Event : public detail::EventBase {
 public:
  /// `callback` takes the whole payload or nothing.
  template <FreeFunction F>
  void Add(Owner owner, F callback) {
    Subscribe(owner, [callback = std::move(callback)]([[maybe_unused]] void* payload) mutable {
      if constexpr (std::is_invocable_v<F&, Args&...>) {
        std::apply(callback, *static_cast<std::tuple<Args&...>*>(payload));
      } else {
        callback();
      }
    });
  }
  template <class T, MemberFunction Method>
  void Add(T* owner, Method method) {
    if constexpr (std::is_invocable_v<Method, T*, Args&...>) {
      Add(Owner(owner), [owner, method](Args&... args) { (owner->*method)(args...); });
    } else {
      Add(Owner(owner), [owner, method] { (owner->*method)(); });
    }
  }

  void Invoke(Args... args) const {
    std::tuple<Args&...> payload(args...);
    Dispatch(&payload);
  }
};

}  // namespace toepoke
