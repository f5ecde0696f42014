/*
 * Finds, toggles and names objects by walking the transform tree. The search and the path both
 * recurse, one downwards and one up to the root.
 */
#include "framework/common/hierarchy.h"

namespace toepoke::TransformExtensions {

Ref<Transform> FindRecursive(const Transform& transform, std::string_view name) {
  // Direct children are checked before any descent. After that the search goes branch by branch,
  // so with A/B/X and C/X it returns A's X although C's is nearer.
  for (Transform* child : transform.children()) {
    if (child->gameObject().name() == name) return child;
  }
  for (Transform* child : transform.children()) {
    if (const Ref<Transform> found = FindRecursive(*child, name)) return found;
  }
  return {};
}

void SiblingsSetAcitve(const Transform& transform, bool isActive) {
  // A root has no parent to list siblings from, so nothing is switched.
  if (!transform.parent()) return;
  for (const Ref<Transform>& sibling : transform.parent()->ChildList()) {
    if (sibling && sibling.get() != &transform) sibling->gameObject().SetActive(isActive);
  }
}

std::string GetScenePath(const Transform& transform) {
  return (transform.parent() ? GetScenePath(*transform.parent()) : "") + "/" + transform.gameObject().name();
}

}  // namespace toepoke::TransformExtensions
