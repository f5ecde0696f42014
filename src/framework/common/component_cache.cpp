#include "framework/common/component_cache.h"

#include "engine/di/container.h"

namespace toepoke {

ComponentCache::Answers& ComponentCache::AnswersFor(const GameObject& object, LookupType cache) {
  auto found = _cache.find(&object);
  if (found == _cache.end() || found->second.object != object.lifetime()) {
    // Meeting a new object is rare enough to be the moment to forget those that are gone.
    std::erase_if(_cache, [](const auto& entry) { return !entry.second.object.alive(); });
    found = _cache.emplace(&object, Entry{object.lifetime()}).first;
  }
  return found->second.byLookup[static_cast<int>(cache)];
}

void ComponentCacheInstaller::InstallBindings(di::Container& container) const {
  container.Bind<ComponentCache>();
}

}  // namespace toepoke
