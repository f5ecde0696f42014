#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace toepoke {

class IUpdateable {
 public:
  virtual ~IUpdateable() = default;
  virtual void UpdateCallback() = 0;
};

/// Listeners for the frame. One that is destroyed drops out; one may stand in it twice.
class UpdateList {
 public:
  /// A listener that subscribes during a pass is called from the next one on.
  void Subscribe(Ref<IUpdateable> listener) { _listeners.push_back(listener); }
  /// Removes its first occurrence.
  void UnSubscribe(Ref<IUpdateable> listener);
  bool Contains(Ref<IUpdateable> listener) const;
  void CallNewestFirst();
  void CallOldestFirst();

 private:
  std::vector<Ref<IUpdateable>> _listeners;
};

/// One frame hook shared by many listeners.
class UpdateManager : public Behaviour, public UpdateList {
  void Update() override { CallNewestFirst(); }
};

class LateUpdateManager : public Behaviour, public UpdateList {
  void LateUpdate() override { CallNewestFirst(); }
};

struct UpdateManagerInstaller {
  Ref<UpdateManager> updateManager;
  Ref<LateUpdateManager> lateUpdateManager;

  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
