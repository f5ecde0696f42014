#pragma once

#include <deque>
#include <vector>

#include "engine/scene/behaviour.h"

namespace toepoke {

struct Prewarm {
  Template prefab;
  int count = 0;
  bool changeParentOnDisable = true;
};

struct PrewarmConfig {
  std::vector<Prewarm> list;
};

/// Hands out and takes back objects that come and go often.
class IObjectPoolService {
 public:
  virtual ~IObjectPoolService() = default;
  virtual Ref<GameObject> Create(const Template& prefab, Vec3 position, Quat rotation) = 0;
  Ref<GameObject> Create(const Template& prefab) { return Create(prefab, Vec3(0), kNoRotation); }
  /// Returning an object twice, or an empty handle, does nothing.
  virtual void Destroy(Ref<GameObject> object) = 0;
  virtual void Prewarm(const Template& prefab, int count) = 0;
  void Prewarm(const PrewarmConfig& config);
  /// Forgets the idle objects; those in use can still be returned.
  virtual void Clear() = 0;
};

/// The instances of one template. They live beneath it, so they outlive the level that uses them.
class ObjectPool : public Behaviour {
 public:
  /// Broadcast to an instance when it is handed out, and before it is taken back.
  static constexpr std::string_view START = "StartPooled";
  static constexpr std::string_view BEFORE_DESTROY = "BeforeDestroyPooled";

  explicit ObjectPool(Template prefab) : _prefab(std::move(prefab)) {}

  const Template& Prefab() const { return _prefab; }
  /// The idle instances only.
  int Count();
  /// Instances made, less those removed.
  int HighWaterMark() const { return _highWaterMark; }

  /// The oldest idle instance or a new one. With `reserve`, always a new one, which is idle at once.
  Ref<GameObject> Instantiate(Vec3 position, Quat rotation, bool reserve = false);
  void Recycle(GameObject& instance);
  bool Made(const GameObject& instance) const;
  void Reserve(int count);
  /// Destroys idle instances, oldest first.
  void Remove(int count);
  void Clear() { Remove(Count()); }

 private:
  Template _prefab;
  std::vector<Ref<GameObject>> _instances;
  std::deque<Ref<GameObject>> _idle;
  int _highWaterMark = 0;
};

/// One pool for each template.
class ObjectPoolManager : public IObjectPoolService {
 public:
  using IObjectPoolService::Create;
  using IObjectPoolService::Prewarm;

  explicit ObjectPoolManager(Transform& root) : _rootTransform(root) {}

  Ref<GameObject> Create(const Template& prefab, Vec3 position, Quat rotation) override;
  /// An object that no pool made is destroyed for good.
  void Destroy(Ref<GameObject> object) override;
  /// Makes the number of idle instances exactly `count`.
  void Prewarm(const Template& prefab, int count) override;
  void Clear() override;
  const std::vector<Ref<ObjectPool>>& Pools() const { return _pools; }

 private:
  ObjectPool& PoolOf(const Template& prefab);

  Ref<Transform> _rootTransform;
  std::vector<Ref<ObjectPool>> _pools;
};

struct ObjectPoolInstaller {
  Ref<Transform> objectPoolRoot;

  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
