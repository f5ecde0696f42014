/*
 * Templates that gather, remove or add components relative to an object, and declarations for
 * walking its transforms. The gathering functions leave out the starting object's own components,
 * while the removing and adding ones include it. Types are chosen by the caller, so the bodies
 * live here in the header.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace toepoke {

template <class T>
std::vector<Ref<T>> GetComponentsOnlyInChildren(const Component& component,
                                                Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found = component.GetComponentsInChildren<T>(inactive);
  // Drops the object's own components by count. This relies on the search listing them first and
  // in the same number: with 2 of its own among 5 found, the last 3 remain.
  found.erase(found.begin(), found.begin() + component.GetComponents<T>().size());
  return found;
}

/// Nearest first.
template <class T>
std::vector<Ref<T>> GetComponentsOnlyInParents(const Component& component,
                                               Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  for (Ref<Transform> above = component.transform().parent(); above; above = above->parent()) {
    // An inactive ancestor is passed over without ending the climb, so active ones above it are
    // still reached.
    if (inactive == Inactive::Skip && !above->gameObject().activeInHierarchy()) continue;
    for (const Ref<T>& one : above->gameObject().GetComponents<T>()) found.push_back(one);
  }
  return found;
}

/// At once when `isUsedInEditor`, else at the end of the frame. Returns how many there were.
template <class T>
int RemoveComponentsInChildren(const GameObject& object, bool isUsedInEditor) {
  // The list is complete before anything is destroyed, so removal cannot disturb the search and
  // the count covers every component found.
  const std::vector<Ref<T>> found = object.GetComponentsInChildren<T>(Inactive::Include);
  for (const Ref<T>& one : found) (isUsedInEditor ? DestroyComponentImmediate : DestroyComponent)(one);
  return static_cast<int>(found.size());
}
template <class T>
int RemoveComponentsInChildren(const Component& component, bool isUsedInEditor) {
  return RemoveComponentsInChildren<T>(component.gameObject(), isUsedInEditor);
}

template <class T>
T& GetOrAddComponent(GameObject& object, bool seekChildren) {
  // With `seekChildren` an existing component is returned even from an inactive child. A new one
  // is added to `object` itself, not to a child.
  const Ref<T> found = seekChildren ? object.GetComponentInChildren<T>(Inactive::Include) : nullptr;
  return found ? *found : object.GetOrAddComponent<T>();
}

namespace TransformExtensions {

/// A direct child of that name, or else the first match beneath the children in order.
Ref<Transform> FindRecursive(const Transform& transform, std::string_view name);
void SiblingsSetAcitve(const Transform& transform, bool isActive);
/// "/Root/Child/Grandchild"
std::string GetScenePath(const Transform& transform);

}  // namespace TransformExtensions
}  // namespace toepoke
