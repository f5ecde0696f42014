#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"

namespace toepoke {

template <class F>
concept MemberFunction = std::is_member_function_pointer_v<F>;
template <class F>
concept FreeFunction = !MemberFunction<F>;

namespace detail {

/// The same method of the same object gives the same text, and any other pair another.
template <class T, MemberFunction Method>
std::string CallbackIdentity(const T* target, Method method) {
  std::string identity(sizeof target + sizeof method, '\0');
  std::memcpy(identity.data(), &target, sizeof target);
  std::memcpy(identity.data() + sizeof target, &method, sizeof method);
  return identity;
}

/// The part of `Event` that does not depend on its payload, compiled once.
class EventBase {
 public:
  EventBase() = default;
  /// Subscribers belong to the original: a copy starts without any.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }
  EventBase(EventBase&&) noexcept = default;
  EventBase& operator=(EventBase&&) noexcept = default;

  /// Removes every subscription of `owner`, as its lifetime ends.
  void Remove(Owner owner);
  void Clear();

 protected:
  using Callback = std::function<void(void* payload)>;
  /// `identity` names the method that a subscription calls; a plain function has none.
  void Subscribe(Owner owner, Callback callback, std::string identity = {});
  /// Of the earliest subscription of that identity alone.
  void RemoveFirst(std::string_view identity);
  bool Has(std::string_view identity) const;

  /// How a pass treats the subscribers added during it, and an error.
  enum class Pass {
    /// Those added wait for the next pass; an error is logged and stops only the subscriber that raised it.
    Shielded,
    /// Those added are called in the same pass; an error ends the pass and goes on to the caller.
    Open,
  };
  void Dispatch(void* payload, Pass pass = Pass::Shielded) const;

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
    Subscribe(owner, Wrap(std::move(callback)));
  }
  /// The same method of the same object may be added more than once, and is then called as often.
  template <class T, MemberFunction Method>
  void Add(T* owner, Method method) {
    std::string identity = detail::CallbackIdentity(owner, method);
    if constexpr (std::is_invocable_v<Method, T*, Args&...>) {
      Subscribe(Owner(owner), Wrap([owner, method](Args&... args) { (owner->*method)(args...); }),
                std::move(identity));
    } else {
      Subscribe(Owner(owner), Wrap([owner, method] { (owner->*method)(); }), std::move(identity));
    }
  }

  using detail::EventBase::Remove;
  /// Takes away the earliest subscription of that method of that object, and leaves its others.
  template <class T, MemberFunction Method>
  void Remove(T* owner, Method method) {
    RemoveFirst(detail::CallbackIdentity(owner, method));
  }
  template <class T, MemberFunction Method>
  bool Contains(T* owner, Method method) const {
    return Has(detail::CallbackIdentity(owner, method));
  }

  void Invoke(Args... args) const {
    std::tuple<Args&...> payload(args...);
    Dispatch(&payload);
  }

 private:
  template <FreeFunction F>
  static Callback Wrap(F callback) {
    return [callback = std::move(callback)]([[maybe_unused]] void* payload) mutable {
      if constexpr (std::is_invocable_v<F&, Args&...>) {
        std::apply(callback, *static_cast<std::tuple<Args&...>*>(payload));
      } else {
        callback();
      }
    };
  }
};

}  // namespace toepoke
