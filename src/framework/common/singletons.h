#pragma once

#include <mutex>

#include "engine/core/engine.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

/// One `T` in the loaded scenes: the first to wake wins, and later ones destroy their objects. Never made on
/// demand, and forgotten when the application quits.
template <class T>
class Manager : public Behaviour {
 public:
  static Ref<T> Instance() {
    if (!HasInstance()) Instance(FindObjectOfType<T>());
    return Module<State>().instance;
  }
  static void Instance(Ref<T> instance) { Module<State>().instance = instance; }
  /// Never searches.
  static bool HasInstance() { return static_cast<bool>(Module<State>().instance); }

 protected:
  virtual void Initialize() {}
  virtual void OnChosen() {}

  void Awake() override {
    if (const Ref<T> first = Instance(); first && first.get() != this) return Destroy(gameObject());
    Instance(static_cast<T*>(this));
    OnChosen();
    Initialize();
  }
  void OnApplicationQuit() override { Instance(nullptr); }

 private:
  struct State {
    Ref<T> instance;
  };
};

/// A `Manager` that outlives its scene and is never forgotten.
template <class T>
class PersistentManager : public Manager<T> {
  void OnChosen() final { DontDestroyOnLoad(this->gameObject()); }
  void OnApplicationQuit() override {}
};

/// One `T`, made on demand and kept across scenes; once it has been destroyed there is never another.
template <class T>
class Singleton : public Behaviour {
 public:
  static Ref<T> Instance() {
    State& state = Module<State>();
    if (state.applicationIsQuitting) {
      Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. "
          "Won't create again - returning null.",
          TypeName(typeid(T)));
      return {};
    }
    const std::lock_guard guard(state.lock);
    if (!state.instance) state.instance = FindOrCreate();
    return state.instance;
  }

 protected:
  void OnDestroy() override { Module<State>().applicationIsQuitting = true; }

 private:
  struct State {
    Ref<T> instance;
    std::recursive_mutex lock;
    bool applicationIsQuitting = false;
  };

  static Ref<T> FindOrCreate() {
    const std::vector<Ref<T>> found = FindObjectsOfType<T>();
    if (found.size() > 1) {
      Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopenning the scene might fix it.");
    } else if (found.size() == 1) {
      Log::Info("[Singleton] Using instance already created: {}", found.front()->name());
    }
    if (!found.empty()) return found.front();

    const std::string type = TypeName(typeid(T));
    GameObject& object = CreateObject(type + " (Singleton)");
    DontDestroyOnLoad(object);
    T& instance = object.AddComponent<T>();
    Log::Info(
        "[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.",
        type, object.name());
    return instance;
  }
};

}  // namespace toepoke
