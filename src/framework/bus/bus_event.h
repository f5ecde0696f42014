#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/core/event.h"

namespace toepoke {

class Component;

/// Names one handler, for an owner that removes only one of several.
enum class Subscription : uint32_t { None };

namespace detail {

using BusHandler = std::function<void(void* payload)>;

/// `identity` names the method that a handler calls; a plain function has none.
Subscription AddBusHandler(std::string_view event, Owner owner, BusHandler handler, std::string identity);
void AddBusHandlerWhileEnabled(std::string_view event, Component& owner, BusHandler handler,
                               std::string identity);
void RemoveBusHandlers(std::string_view event, Owner owner);
void RemoveBusHandler(std::string_view event, Subscription subscription);
void RemoveLatestBusHandler(std::string_view event, std::string_view identity);
void RaiseBusEvent(std::string_view event, void* payload);

}  // namespace detail

/// One handler list of the bus. A handler is a method of its owner or any function, takes the whole payload
/// or nothing, and is dropped with its owner.
template <typename... Payload>
class BusEvent {
 public:
  explicit BusEvent(std::string_view name) : _name(name) {}

  /// A handler added twice runs twice.
  template <typename T, typename Handler>
  Subscription Add(const T& owner, Handler handler) const {
    return detail::AddBusHandler(_name, owner, Erase(owner, handler), IdentityOf(owner, handler));
  }

  /// For `OnEnable`, with nothing to undo in `OnDisable`: the handler hears no raise that begins while its
  /// owner is disabled, and takes the place of the one that the owner added this way before.
  template <typename T, typename Handler>
  void AddWhileEnabled(T* owner, Handler handler) const {
    detail::AddBusHandlerWhileEnabled(_name, *owner, Erase(owner, handler), IdentityOf(owner, handler));
  }

  /// Every handler of the owner, as its lifetime ends.
  void Remove(Owner owner) const { detail::RemoveBusHandlers(_name, owner); }
  void Remove(Subscription subscription) const { detail::RemoveBusHandler(_name, subscription); }
  /// Takes away the latest subscription of that method of that owner, and leaves its others.
  template <typename T, MemberFunction Handler>
  void Remove(T* owner, Handler handler) const {
    detail::RemoveLatestBusHandler(_name, detail::CallbackIdentity(owner, handler));
  }

 private:
  template <typename T, typename Handler>
  static std::string IdentityOf([[maybe_unused]] const T& owner, [[maybe_unused]] Handler handler) {
    if constexpr (std::is_pointer_v<T> && std::is_member_function_pointer_v<Handler>) {
      return detail::CallbackIdentity(owner, handler);
    } else {
      return {};
    }
  }

  template <typename T, typename Handler>
  static detail::BusHandler Erase([[maybe_unused]] const T& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Erase(owner, std::bind_front(handler, owner));
    } else if constexpr (std::is_invocable_v<Handler&, Payload&...>) {
      return [handler](void* payload) mutable {
        std::apply(handler, *static_cast<std::tuple<Payload&...>*>(payload));
      };
    } else {
      return [handler](void*) mutable { handler(); };
    }
  }

  std::string_view _name;
};

/// Calls, in order, the handlers that the event had when the raise began, but none whose owner has been
/// destroyed since. An error in one ends the raise and reaches the raiser.
template <typename... Payload>
struct BusRaiser {
  std::string_view event;

  void operator()(Payload... values) const {
    std::tuple<Payload&...> payload(values...);
    detail::RaiseBusEvent(event, &payload);
  }
};

}  // namespace toepoke
