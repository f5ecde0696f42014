#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace toepoke {

/// Tells whether an `Object` still lives. Free to copy, and safe to keep for ever.
class Lifetime {
 public:
  Lifetime() = default;

  bool alive() const { return _slot && *_slot == _generation; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  uint64_t* _slot = nullptr;
  uint64_t _generation = 0;
};

/// Base of everything that is held by a `Ref` or owns subscriptions, tweens and tasks. Main thread only.
class Object {
 public:
  Object() { BeginLifetime(); }
  /// A copy is another object: handles to the original do not reach it.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { EndLifetime(); }

  Lifetime lifetime() const { return _lifetime; }
  bool alive() const { return _lifetime.alive(); }
  /// How error messages name this object.
  virtual std::string Describe() const;

 protected:
  /// Empties every handle and drops whatever the object started, ahead of its destructor.
  void EndLifetime();
  /// Starts a new life after `EndLifetime`, for pooled objects. Old handles stay empty.
  void BeginLifetime();

 private:
  Lifetime _lifetime;
};

/// The readable name of a type, without the project's namespace.
std::string TypeName(const std::type_info& type);

class EmptyHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class U, class T>
concept KindOf = std::convertible_to<U*, T*>;

template <class U, class T>
concept OtherKindOf = !std::same_as<U, T> && KindOf<U, T>;

namespace detail {
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType, bool destroyed);
Lifetime LifetimeOfInterface(const Object* object, const std::type_info& type);
}  // namespace detail

/// A checked handle: tests false once its target is gone, and throws when used empty. `T` is an `Object`, or
/// an interface that an `Object` implements, and needs to be complete only where a handle is made or used.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <KindOf<T> U>
  Ref(U* target) : _target(target) {
    if (!target) return;
    if constexpr (std::derived_from<U, Object>) {
      _lifetime = target->lifetime();
    } else {
      _lifetime = detail::LifetimeOfInterface(dynamic_cast<const Object*>(target), typeid(U));
    }
  }
  template <KindOf<T> U>
  Ref(U& target) : Ref(&target) {}
  template <OtherKindOf<T> U>
  Ref(const Ref<U>& other) : _target(other.get()), _lifetime(other.lifetime()) {}

  explicit operator bool() const { return _lifetime.alive(); }
  /// Null when empty. Not to be kept across a frame.
  T* get() const { return _lifetime.alive() ? _target : nullptr; }
  T* operator->() const {
    if (!_lifetime.alive()) detail::ThrowEmptyHandle(typeid(T*), _target != nullptr);
    return _target;
  }
  T& operator*() const { return *operator->(); }
  /// The same target as another type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }
  Lifetime lifetime() const { return _lifetime; }

  /// All empty handles are equal, so a map keyed by handles must drop its dead keys by iterating.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  friend struct std::hash<Ref>;
  T* _target = nullptr;
  Lifetime _lifetime;
};

/// A parameter naming the object with which something ends. Takes `this`, a reference or a handle.
class Owner {
 public:
  /// Dead from the start.
  Owner() = default;
  Owner(const Object* object) : _object(object) {}
  Owner(const Object& object) : _object(object) {}
  template <class T>
  Owner(const Ref<T>& object) : _object(object.get()) {}

  bool alive() const { return static_cast<bool>(_object); }
  const Object* get() const { return _object.get(); }
  Lifetime lifetime() const { return _object.lifetime(); }
  bool operator==(const Owner& other) const { return lifetime() == other.lifetime(); }

 private:
  Ref<const Object> _object;
};

}  // namespace toepoke

template <class T>
struct std::hash<toepoke::Ref<T>> {
  size_t operator()(const toepoke::Ref<T>& ref) const { return std::hash<T*>()(ref._target); }
};
