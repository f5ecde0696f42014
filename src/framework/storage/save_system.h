#pragma once

#include <string>

#include "framework/boot/injectable_feature.h"
#include "framework/storage/storage.h"
#include "model/context_systems.h"

namespace toepoke {

class IApplicationEventService;

struct StorageInstaller {
  void InstallBindings(di::Container& container) const;
};

/// Saves when the application is paused and when it quits.
class AutoSaveSystem : public Object {
 public:
  AutoSaveSystem(IApplicationEventService& applicationEvents, IStorageService& storageService);
};

/// For a scene that binds the application's events.
struct AutoSaveInstaller {
  void InstallBindings(di::Container& container) const;
};

/// Saves once for all the requests of a frame.
class HandleSaveRequestSystem : public MetaReactiveSystem {
 public:
  explicit HandleSaveRequestSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::SaveRequest) {}

  void Inject(IStorageService& storage) { _storage = &storage; }

 private:
  void Execute(const Entities&) override;

  IStorageService* _storage = nullptr;
};

class SaveSystem : public InjectableFeature {
 public:
  explicit SaveSystem(Contexts& contexts) : InjectableFeature("Save System") {
    Add<HandleSaveRequestSystem>(contexts);
  }
};

/// Keeps one component kind stored under a key, and deletes the key when the component goes.
template <class TEntity>
class SaveComponentSystem : public ecs::ReactiveSystem<TEntity> {
 public:
  SaveComponentSystem(Contexts& contexts, ecs::Context<TEntity>& context, int componentIDX,
                      std::string saveKey)
      : ecs::ReactiveSystem<TEntity>(context, ecs::Matcher<TEntity>::AllOf(componentIDX).AddedOrRemoved()),
        _contexts(contexts),
        _componentIDX(componentIDX),
        _saveKey(std::move(saveKey)) {}

  void Inject(IStorageService& storage) { _storage = &storage; }

 protected:
  /// The watched kind's index in its context.
  int GetComponentIDX() const { return _componentIDX; }
  /// The watched component of an entity that has it.
  virtual StoredObject ComponentOf(const TEntity& entity) const = 0;

 private:
  void Execute(const std::vector<TEntity*>& entities) override {
    SaveState(entities);
    _contexts.meta.flagSaveRequest(true);
  }

  void SaveState(const std::vector<TEntity*>& entities) {
    for (const TEntity* entity : entities) {
      if (entity->HasComponent(GetComponentIDX()))
        return _storage->SetStoredObject(_saveKey, ComponentOf(*entity));
    }
    _storage->DeleteKey(_saveKey);
  }

  Contexts& _contexts;
  int _componentIDX;
  std::string _saveKey;
  IStorageService* _storage = nullptr;
};

}  // namespace toepoke
