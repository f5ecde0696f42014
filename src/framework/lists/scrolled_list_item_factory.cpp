/*
 * Hands out a list's rows from a queue of inactive ones, oldest first, and clones the template
 * only when the queue gives none.
 */
#include "framework/lists/scrolled_list_item_factory.h"

#include "engine/core/log.h"
#include "engine/di/container.h"

namespace toepoke {

Ref<GameObject> ScrolledListItemFactory::GetOrCreate() {
  if (!_prefab) {
    Log::Error("A scrolled list has no row to copy");
    return {};
  }
  Ref<GameObject> row;
  // The loop's step runs after a successful pick too, so the row taken also leaves the queue;
  // empty references are dropped on the way.
  for (; !row && !_pool.empty(); _pool.pop_front()) row = _pool.front();
  if (!row) row = Create();
  row->transform().SetAsLastSibling();
  return &row->SetActive(true);
}

void ScrolledListItemFactory::Prewarm(int count) {
  if (!_prefab) return;
  for (int i = 0; i < count; ++i) Destroy(Create());
}

void ScrolledListItemFactory::Destroy(GameObject& row) { _pool.emplace_back(row.SetActive(false)); }

GameObject& ScrolledListItemFactory::Create() { return *Clone(*_prefab, _prefab->transform().parent()); }

void ScrolledListInstaller::InstallBindings(di::Container& container) const {
  container.Bind<ScrolledListItemFactory>().Transient();
}

}  // namespace toepoke
