#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"

// Generic list and hierarchy helpers. An empty list never gives undefined behaviour: the element type's
// default or a range error, as each says.
namespace toepoke::Collections {

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
  return list;
}
template <class T>
std::deque<T> Clone(const std::deque<T>& queue) {
  return queue;
}

/// The index clamped to the list. Throws `std::out_of_range` on an empty list.
template <class T>
const T& GetClamped(const std::vector<T>& list, int index) {
  if (list.empty()) throw std::out_of_range("GetClamped on an empty list");
  return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

/// Any negative index gives the last element; one at or past the count wraps. Throws on an empty list.
template <class T>
const T& GetLooped(const std::vector<T>& list, int index) {
  if (list.empty()) throw std::out_of_range("GetLooped on an empty list");
  const int count = static_cast<int>(list.size());
  return list[static_cast<size_t>(index < 0 ? count - 1 : index % count)];
}

/// Uniform, from the game's random source; the default for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
  return list.empty() ? T{} : list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}
/// The same seed gives the same element.
template <class T>
T GetRandom(const std::vector<T>& list, int seed) {
  RandomSource source(static_cast<uint64_t>(static_cast<uint32_t>(seed)) + 1);
  return list.empty() ? T{} : list[static_cast<size_t>(source.Range(0, static_cast<int>(list.size())))];
}

/// A shuffled copy, by a random key drawn for each element.
template <class T>
std::vector<T> GetRandoms(const std::vector<T>& list, RandomSource& source = Random::source()) {
  std::vector<std::pair<float, T>> keyed;
  for (const T& item : list) keyed.emplace_back(source.value(), item);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> shuffled;
  for (auto& [key, item] : keyed) shuffled.push_back(std::move(item));
  return shuffled;
}

/// -1 when no element satisfies the predicate.
template <class T, class Predicate>
int IndexOf(const std::vector<T>& list, Predicate predicate) {
  const auto found = std::find_if(list.begin(), list.end(), predicate);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Every T on the object and below it.
template <class T>
void AddComponentsInChildren(std::vector<Ref<T>>& list, const Transform& transform,
                             bool includeInactiveChildren) {
  for (const Ref<T>& found : transform.gameObject().GetComponentsInChildren<T>(
           includeInactiveChildren ? Inactive::Include : Inactive::Skip))
    list.push_back(found);
}

}  // namespace toepoke::Collections

namespace toepoke::GameObjects {

/// T on the first direct child that carries the tag.
template <class T>
Ref<T> FindComponentInChildWithTag(const GameObject& parent, std::string_view tag) {
  for (Transform* child : parent.transform().children()) {
    if (child->gameObject().CompareTag(tag)) return child->gameObject().GetComponent<T>();
  }
  return {};
}

/// T of every direct child that carries the tag, an empty entry for one without; with `recursive` each
/// child's own search follows it.
template <class T>
std::vector<Ref<T>> FindComponentsInChildrenWithTag(const GameObject& parent, std::string_view tag,
                                                    bool recursive) {
  std::vector<Ref<T>> found;
  for (Transform* child : parent.transform().children()) {
    if (child->gameObject().CompareTag(tag)) found.push_back(child->gameObject().GetComponent<T>());
    if (!recursive) continue;
    for (const Ref<T>& below : FindComponentsInChildrenWithTag<T>(child->gameObject(), tag, true))
      found.push_back(below);
  }
  return found;
}

/// The first T on the object or below it; then the same on the first child. Nothing on a leaf without one.
template <class T>
Ref<T> GetComponentInChildrenRecursive(const GameObject& parent, bool includeInactive) {
  if (const Ref<T> found =
          parent.GetComponentInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip))
    return found;
  if (parent.transform().childCount() == 0) return {};
  return GetComponentInChildrenRecursive<T>(parent.transform().GetChild(0).gameObject(), includeInactive);
}

/// Depth first.
template <class T>
std::vector<Ref<T>> GetComponentsInChildrenRecursive(const GameObject& parent, bool includeInactive) {
  return parent.GetComponentsInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip);
}

}  // namespace toepoke::GameObjects

namespace toepoke::ExtensionMethodsList {

/// Logs and leaves the list for an index outside it.
template <class T>
void Swap(std::vector<T>* list, int first, int second) {
  if (!list) return Log::Error("Can't swap indexes, the list is null");
  const int count = static_cast<int>(list->size());
  if (first < 0 || second < 0 || first >= count || second >= count)
    return Log::Error("Can't swap indexes, the list is out of range : {} > {}", std::max(first, second),
                      count);
  std::swap((*list)[first], (*list)[second]);
}

/// Each position swaps with any other, so some orders come up more often than others.
template <class T>
void Shuffle(std::vector<T>* list) {
  if (!list) return Log::Error("Can't shuffle, the list is null");
  const int count = static_cast<int>(list->size());
  for (int i = 0; i < count; ++i) std::swap((*list)[i], (*list)[Random::Range(0, count)]);
}

/// By `a` places: a > 0 moves the last a to the front, a < 0 the first -a to the end.
template <class T>
void Shift(std::vector<T>* list, int a) {
  if (!list) return Log::Error("Can't shift, the list is null");
  const int count = static_cast<int>(list->size());
  if (std::abs(a) >= count) return Log::Error("Can't shift, the list does not have enough elements");
  if (a > 0) std::rotate(list->begin(), list->end() - a, list->end());
  if (a < 0) std::rotate(list->begin(), list->begin() - a, list->end());
}

template <class T>
T GetRandomValue(const std::vector<T>& list) {
  return Collections::GetRandom(list);
}

template <class T>
bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
  return std::all_of(values.begin(), values.end(), [&](const T& value) {
    return std::find(source.begin(), source.end(), value) != source.end();
  });
}

/// Exchanges [first, first + length) with [second, second + length).
template <class T>
void SwapRange(std::vector<T>* list, int first, int second, int length) {
  if (!list) return Log::Error("Can't swap index range, the list is null");
  const int count = static_cast<int>(list->size());
  const int largest = std::max(first, second) + length - 1;
  if (first < 0 || second < 0 || length < 0 || largest >= count)
    return Log::Error("Can't swap index range, the list is out of range : {} > {}", largest, count);
  for (int i = 0; i < length; ++i) std::swap((*list)[first + i], (*list)[second + i]);
}

}  // namespace toepoke::ExtensionMethodsList
