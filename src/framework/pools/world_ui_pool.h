#pragma once

#include "framework/pools/object_pool.h"

namespace toepoke {

class ComponentCache;

/// One queue for world-space labels of every template. An idle label stays active, only transparent, and is
/// handed out again where it stands.
class WorldUIPoolService : public IObjectPoolService {
 public:
  using IObjectPoolService::Create;
  using IObjectPoolService::Prewarm;

  WorldUIPoolService();
  void Inject(ComponentCache& componentCache) { _componentCache = &componentCache; }

  Ref<GameObject> Create(const Template& prefab, Vec3 position, Quat rotation) override;
  void Destroy(Ref<GameObject> object) override;
  /// Leaves at least `count` in the queue.
  void Prewarm(const Template& prefab, int count) override;
  void Clear() override;

 private:
  void SetAlpha(const GameObject& label, float alpha);

  Ref<Transform> _root;
  std::deque<Ref<GameObject>> _pool;
  ComponentCache* _componentCache = nullptr;
};

}  // namespace toepoke
