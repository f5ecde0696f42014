/*
 * Reuses objects by keeping a queue of idle instances for each template. The manager finds or
 * creates the pool of a template, which hands out its oldest idle instance or makes one; on
 * return, the manager asks the pools which of them made the object. Each pool therefore remembers
 * its instances in use as well as the idle ones. Handles to destroyed objects are dropped before
 * the idle ones are counted.
 */
#include "framework/pools/object_pool.h"

#include "engine/di/container.h"
#include "framework/pools/world_ui_pool.h"

namespace toepoke {

void IObjectPoolService::Prewarm(const PrewarmConfig& config) {
  // The struct needs its namespace here, since inside the class the bare name means the method.
  for (const toepoke::Prewarm& entry : config.list) Prewarm(entry.prefab, entry.count);
}

int ObjectPool::Count() {
  std::erase(_idle, nullptr);
  return static_cast<int>(_idle.size());
}

Ref<GameObject> ObjectPool::Instantiate(Vec3 position, Quat rotation, bool reserve) {
  Ref<GameObject> instance;
  if (!reserve && Count() > 0) {
    instance = _idle.front();
    _idle.pop_front();
    instance->transform().SetPositionAndRotation(position, rotation);
    // Activated before the start message further down, so its receivers are already active.
    instance->SetActive(true);
  } else {
    instance = toepoke::Instantiate(_prefab, position, rotation, transform());
    std::erase(_instances, nullptr);
    _instances.push_back(instance);
    ++_highWaterMark;
  }
  // A reserved instance gets the message for being taken back, but not the one for being handed
  // out.
  if (instance && reserve) Recycle(*instance);
  if (instance && !reserve) instance->BroadcastMessage(START);
  return instance;
}

void ObjectPool::Recycle(GameObject& instance) {
  if (std::ranges::count(_idle, Ref<GameObject>(instance)) > 0) return;
  // Queued before the broadcast, so a receiver that returns the same object again is stopped by
  // the check above.
  _idle.emplace_back(instance);
  instance.BroadcastMessage(BEFORE_DESTROY);
  instance.SetActive(false);
  instance.transform().SetParent(transform(), false);
}

bool ObjectPool::Made(const GameObject& instance) const {
  return std::ranges::count(_instances, &instance, &Ref<GameObject>::get) > 0;
}

void ObjectPool::Reserve(int count) {
  for (int i = 0; i < count; ++i) Instantiate(Vec3(0), kNoRotation, true);
}

void ObjectPool::Remove(int count) {
  // Count() also purges empty handles, so the front is a live one. A count of 0 or less removes
  // nothing.
  for (count = std::min(count, Count()); count > 0; --count, --_highWaterMark) {
    Destroy(_idle.front());
    _idle.pop_front();
  }
}

Ref<GameObject> ObjectPoolManager::Create(const Template& prefab, Vec3 position, Quat rotation) {
  return PoolOf(prefab).Instantiate(position, rotation);
}

void ObjectPoolManager::Destroy(Ref<GameObject> object) {
  if (!object) return;
  for (const Ref<ObjectPool>& pool : _pools) {
    if (pool && pool->Made(*object)) return pool->Recycle(*object);
  }
  toepoke::Destroy(object);
}

void ObjectPoolManager::Prewarm(const Template& prefab, int count) {
  ObjectPool& pool = PoolOf(prefab);
  // One of these two calls has no work: for 5 wanted with 2 idle, 3 are reserved and 0 removed;
  // for 2 wanted with 5 idle, Reserve gets -3 and does nothing, then 3 are removed.
  pool.Reserve(count - pool.Count());
  pool.Remove(pool.Count() - count);
}

void ObjectPoolManager::Clear() {
  for (const Ref<ObjectPool>& pool : _pools) {
    // The pools themselves stay, so that objects in use still find their maker.
    if (pool) pool->Clear();
  }
}

ObjectPool& ObjectPoolManager::PoolOf(const Template& prefab) {
  for (const Ref<ObjectPool>& pool : _pools) {
    if (pool && pool->Prefab() == prefab) return *pool;
  }
  GameObject& object = _rootTransform->gameObject().AddChild(prefab.name() + " Pool");
  return *_pools.emplace_back(object.AddComponent<ObjectPool>(prefab));
}

void ObjectPoolInstaller::InstallBindings(di::Container& container) const {
  // Both services share one interface; the id tells the label pool from the general one.
  container.Bind<WorldUIPoolService>().As<IObjectPoolService>().WithId("WorldUI");
  container.Bind<ObjectPoolManager>().As<IObjectPoolService>().NonLazy();
  container.BindInstance(*objectPoolRoot).WhenInjectedInto<ObjectPoolManager>();
}

}  // namespace toepoke
