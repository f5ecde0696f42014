#pragma once

#include "engine/core/engine.h"
#include "framework/storage/storage.h"
#include "model/context_systems.h"

namespace toepoke {

/// Writes a unique meta kind to storage in the step after it changes, and asks for the flush that puts it on
/// the disk as soon as anything else of that frame. A pause or the quit may come before that step does, so
/// it writes then too; and while scaled time stands still (a video, a paused editor) no step comes at all,
/// so it writes at the end of each such frame.
class ProgressSaver : public MetaReactiveSystem {
 public:
  void Inject(IStorageService& storage) { _storage = &storage; }

 protected:
  ProgressSaver(Contexts& contexts, const ecs::Matcher<MetaEntity>& kind)
      : MetaReactiveSystem(contexts, kind) {
    const auto catchUp = [this, &kind] {
      for (const MetaEntity* entity : _contexts.meta.GetGroup(kind)) Write(*entity, *_storage);
    };
    Engine::Current().quitting.Add(this, catchUp);
    Engine::Current().paused.Add(this, catchUp);
    OnPhase(Phase::LateUpdate).Add(this, [this] {
      if (Time::deltaTime() == 0) MetaReactiveSystem::Execute();
    });
  }

  virtual void Write(const MetaEntity& entity, IStorageService& storage) const = 0;

 private:
  void Execute(const Entities& entities) final {
    for (const MetaEntity* entity : entities) Write(*entity, *_storage);
    _contexts.meta.flagSaveRequest(true);
  }

  IStorageService* _storage = nullptr;
};

}  // namespace toepoke
