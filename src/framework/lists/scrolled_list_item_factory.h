#pragma once

#include <deque>

#include "engine/scene/game_object.h"

namespace toepoke {

/// Makes the rows of one list beside its template row, and keeps those that the list lets go for reuse.
class ScrolledListItemFactory {
 public:
  /// The row must have been built from a `Template`.
  void SetPrefab(Ref<GameObject> prefab) { _prefab = prefab; }
  /// An active row, last among its siblings; nothing, with an error, before `SetPrefab`.
  Ref<GameObject> GetOrCreate();
  /// Nothing for a count below 1.
  void Prewarm(int count);
  /// Deactivates the row, which stays in the list's content.
  void Destroy(GameObject& row);

 private:
  GameObject& Create();

  Ref<GameObject> _prefab;
  std::deque<Ref<GameObject>> _pool;
};

/// Gives every list a factory of its own.
struct ScrolledListInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
