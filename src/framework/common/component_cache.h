/*
 * Answers component lookups from a map keyed by object address, and searches the scene only when a
 * type has no stored answer for that object. Lifetimes kept beside the raw pointers show whether
 * the object and component still exist, so a reused address isn't mistaken for the old object.
 */
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"

namespace toepoke {

/// Remembers which component an object has, or that it has none, to keep searches off the per-contact paths.
class ComponentCache {
 public:
  enum class LookupType { Self, Parent };

  template <class T>
  Ref<T> GetComponent(const GameObject& object) {
    return LookUp<T>(object, LookupType::Self);
  }
  template <class T>
  Ref<T> GetComponentInParent(const GameObject& object) {
    return LookUp<T>(object, LookupType::Parent);
  }

  /// Searches now and stores the answer.
  template <class T>
  void CacheComponent(const GameObject& object, LookupType cache) {
    CacheComponent(object,
                   cache == LookupType::Self ? object.GetComponent<T>() : object.GetComponentInParent<T>(),
                   cache);
  }
  template <class T>
  void CacheComponent(const GameObject& object, Ref<T> component, LookupType cache) {
    // Replaces any earlier answer. An empty result is stored too, so a component added later is
    // found only after caching again.
    AnswersFor(object, cache)[typeid(T)] = {component.get(), component.lifetime()};
  }

 private:
  struct Answer {
    void* component;
    Lifetime lifetime;
  };
  using Answers = std::unordered_map<std::type_index, Answer>;
  struct Entry {
    Lifetime object;
    // Indexed by `LookupType`, whose values must stay 0 and 1.
    Answers byLookup[2];
  };

  template <class T>
  Ref<T> LookUp(const GameObject& object, LookupType cache) {
    Answers& answers = AnswersFor(object, cache);
    if (!answers.contains(typeid(T))) CacheComponent<T>(object, cache);
    const Answer& answer = answers.at(typeid(T));
    // The pointer was stored from a `T*` under the same typeid, so the cast restores it exactly.
    return answer.lifetime.alive() ? static_cast<T*>(answer.component) : nullptr;
  }
  Answers& AnswersFor(const GameObject& object, LookupType cache);

  std::unordered_map<const GameObject*, Entry> _cache;
};

struct ComponentCacheInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
