/*
 * Recycles labels by switching their opacity instead of their active state. The root survives
 * scene changes, and the labels made beneath it wait in one queue, oldest first.
 */
#include "framework/pools/world_ui_pool.h"

#include "engine/ui/canvas.h"
#include "framework/common/component_cache.h"

namespace toepoke {

WorldUIPoolService::WorldUIPoolService() : _root(CreateObject("World UI Pool").transform()) {
  DontDestroyOnLoad(_root->gameObject());
}

Ref<GameObject> WorldUIPoolService::Create(const Template& prefab, Vec3 position, Quat rotation) {
  std::erase(_pool, nullptr);
  if (_pool.empty()) return Instantiate(prefab, position, rotation, _root);
  const Ref<GameObject> label = _pool.front();
  _pool.pop_front();
  SetAlpha(*label, 1);
  return label;
}

void WorldUIPoolService::Destroy(Ref<GameObject> object) {
  if (!object || std::ranges::count(_pool, object) > 0) return;
  SetAlpha(*object, 0);
  _pool.push_back(object);
}

void WorldUIPoolService::Prewarm(const Template& prefab, int count) {
  std::vector<Ref<GameObject>> labels;
  // All are taken before any is returned; otherwise each turn would get back the label just
  // queued. With 3 idle and a count of 5, this reuses 3 and makes 2.
  for (int i = 0; i < count; ++i) labels.push_back(Create(prefab));
  for (const Ref<GameObject>& label : labels) Destroy(label);
}

void WorldUIPoolService::Clear() {
  // The queue is emptied before the first label is destroyed.
  for (const Ref<GameObject>& label : std::exchange(_pool, {})) toepoke::Destroy(label);
}

void WorldUIPoolService::SetAlpha(const GameObject& label, float alpha) {
  // A label without a canvas group keeps its look.
  if (const auto group = _componentCache->GetComponent<ui::CanvasGroup>(label)) group->alpha = alpha;
}

}  // namespace toepoke
