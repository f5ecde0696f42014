#pragma once

#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace toepoke {

/// Injection for code that holds no container.
class IDependencyProvider {
 public:
  virtual ~IDependencyProvider() = default;

  template <class T>
  void Inject(T& object) {
    container().Inject(object);
  }
  /// Objects are injected as they wake; this reaches those that are still being built.
  void InjectGameObject(GameObject& object) { Scenes::InjectNow(object); }
  /// Keeps the template's local pose.
  template <class T>
  Ref<T> Instantiate(const Template& recipe, Ref<Transform> parent) {
    return toepoke::Instantiate(recipe, parent)->GetComponent<T>();
  }

 private:
  virtual di::Container& container() = 0;
};

class DependencyProvider : public IDependencyProvider {
 public:
  explicit DependencyProvider(di::Container& container) : _container(container) {}

 private:
  di::Container& container() override { return _container; }

  di::Container& _container;
};

/// An installer whose shorthands all bind single, non-lazy instances.
class NuvaneMonoInstaller {
 public:
  virtual ~NuvaneMonoInstaller() = default;

  void InstallBindings(di::Container& container) {
    _container = &container;
    AddBindings();
  }

 protected:
  virtual void AddBindings() = 0;

  template <class T>
  di::Binder<T> Bind() {
    return _container->Bind<T>().NonLazy();
  }
  template <class T>
  di::Binder<T> BindFromInstance(T& instance) {
    return _container->BindInstance(instance);
  }
  template <class T, class... Interfaces>
  void BindInterfacesTo() {
    Bind<T>().template As<Interfaces...>();
  }
  template <class T, class... Interfaces>
  void BindInterfacesFromInstance(T& instance) {
    BindFromInstance(instance).template As<Interfaces...>();
  }
  template <class T, class... Interfaces>
  void BindInterfacesAndSelfTo() {
    Bind<T>().template AlsoAs<Interfaces...>();
  }
  template <class T, class... Interfaces>
  void BindInterfacesAndSelfFromInstance(T& instance) {
    BindFromInstance(instance).template AlsoAs<Interfaces...>();
  }
  /// Binds each type to its component in one new instance of the template.
  template <class... Types>
  void BindComponentsInChildrenFromPrefab(const Template& prefab) {
    const Ref<GameObject> instance = Instantiate(prefab);
    (BindFromInstance(*instance->GetComponentInChildren<Types>(Inactive::Include)), ...);
  }

 private:
  di::Container* _container = nullptr;
};

class ProjectInstaller : public NuvaneMonoInstaller {
  void AddBindings() override { BindInterfacesTo<DependencyProvider, IDependencyProvider>(); }
};

}  // namespace toepoke
