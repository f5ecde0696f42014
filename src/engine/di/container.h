#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/di/injection.h"

namespace toepoke::di {

/// A bound class that implements one of these is made when installation ends, and the container calls it.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

namespace detail {

struct Binding {
  struct Contract {
    std::type_index type;
    void* (*cast)(void*);
  };
  const std::type_info* type = nullptr;
  std::vector<Contract> contracts;
  std::function<std::shared_ptr<void>(Container&)> create;
  void (*inject)(void*, Container&) = nullptr;
  std::shared_ptr<void> instance;
  std::string id;
  const std::type_info* consumer = nullptr;
  bool transient = false;
  bool nonLazy = false;
  bool creating = false;
  IInitializable* (*asInitializable)(void*) = nullptr;
  ITickable* (*asTickable)(void*) = nullptr;
  IDisposable* (*asDisposable)(void*) = nullptr;
};

template <class T, class To>
To* Upcast(void* object) {
  return static_cast<T*>(object);
}

}  // namespace detail

/// Refines a binding, which starts out as a lazy single instance under its own class.
template <class T>
class Binder {
 public:
  explicit Binder(detail::Binding& binding) : _binding(binding) {
    _binding.type = &typeid(T);
    AlsoAs<T>();
    if constexpr (std::is_base_of_v<IInitializable, T>) {
      _binding.asInitializable = detail::Upcast<T, IInitializable>;
    }
    if constexpr (std::is_base_of_v<ITickable, T>) _binding.asTickable = detail::Upcast<T, ITickable>;
    if constexpr (std::is_base_of_v<IDisposable, T>) _binding.asDisposable = detail::Upcast<T, IDisposable>;
  }

  /// Under these interfaces instead of the class.
  template <class... Interfaces>
  Binder& As() {
    _binding.contracts.clear();
    return AlsoAs<Interfaces...>();
  }
  template <class... Interfaces>
  Binder& AlsoAs() {
    (_binding.contracts.push_back(
         {detail::KeyOf<Interfaces>(),
          [](void* object) -> void* { return detail::Upcast<T, Interfaces>(object); }}),
     ...);
    return *this;
  }
  /// Made when installation ends, even if nobody asks.
  Binder& NonLazy() { return _binding.nonLazy = true, *this; }
  /// A new instance for every request; the container keeps them all.
  Binder& Transient() { return _binding.transient = true, *this; }
  /// Given only to a `Named` parameter with this id.
  Binder& WithId(std::string id) { return _binding.id = std::move(id), *this; }
  template <class Consumer>
  Binder& WhenInjectedInto() {
    return _binding.consumer = &typeid(Consumer), *this;
  }

 private:
  detail::Binding& _binding;
};

/// Makes and owns services. What it lacks it asks of its parent, which must outlive it.
class Container : public Object {
 public:
  explicit Container(Container* parent = nullptr);
  /// Disposes and destroys what it made, newest first.
  ~Container() override;
  Container(const Container&) = delete;

  /// `T` is constructed with the services that its constructor takes by reference, then injected.
  template <class T>
  Binder<T> Bind() {
    detail::Binding& binding = AddBinding();
    binding.create = [](Container& container) -> std::shared_ptr<void> { return Construct<T>(container); };
    binding.inject = [](void* object, Container& container) { container.Inject(*static_cast<T*>(object)); };
    return Binder<T>(binding);
  }
  /// An object that outlives its users, as it is.
  template <class T>
  Binder<T> BindInstance(T& instance) {
    return BindShared(std::shared_ptr<T>(std::shared_ptr<void>(), &instance));
  }
  /// An asset that the container keeps alive, as it is.
  template <class T>
  Binder<T> BindShared(std::shared_ptr<T> instance) {
    detail::Binding& binding = AddBinding();
    binding.instance = std::move(instance);
    return Binder<T>(binding);
  }
  /// Runs an installer, which is any class with `InstallBindings(Container&)`.
  template <class Installer>
  void Install(Installer installer = {}) {
    installer.InstallBindings(*this);
  }

  /// Throws, naming the type, when it is not bound.
  template <class T>
  T& Resolve() {
    return Parameter<T&>::Resolve(*this, nullptr);
  }
  template <class T>
  T* TryResolve() {
    return Parameter<T*>::Resolve(*this, nullptr);
  }
  /// In binding order, this container's before its parent's.
  template <class T>
  std::vector<T*> ResolveAll() {
    return Parameter<std::vector<T*>>::Resolve(*this, nullptr);
  }

  /// Calls the object's injection method, if its class has one.
  template <class T>
  void Inject(T& object) {
    InjectInto(object, *this);
  }
  /// Injects when installation ends, or at once if it has.
  template <class T>
  void QueueForInject(T& object) {
    WhenInstalled([this, &object] { Inject(object); });
  }
  void WhenInstalled(std::function<void()> action);

  /// Injects the queue, makes the non-lazy instances, then initialises them.
  void FinishInstalling();

 private:
  friend void* detail::Find(Container&, const detail::Request&);
  friend std::vector<void*> detail::FindAll(Container&, const detail::Request&);
  detail::Binding& AddBinding();
  void* InstanceOf(detail::Binding& binding);

  Container* _parent;
  std::vector<std::unique_ptr<detail::Binding>> _bindings;
  std::vector<std::shared_ptr<void>> _made;
  std::vector<std::function<void()>> _queue;
  std::vector<IDisposable*> _disposables;
  bool _installing = true;
};

}  // namespace toepoke::di
