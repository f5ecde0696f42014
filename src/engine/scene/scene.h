#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/game_object.h"

namespace toepoke {

/// A set of objects that load and unload together.
class Scene final : public Object {
 public:
  explicit Scene(std::string name);
  ~Scene() override;

  const std::string& name() const { return _name; }
  const std::vector<Transform*>& roots() const { return _roots; }

  /// Adds a root object.
  GameObject& Add(std::string name);
  GameObject& Add(const Template& recipe);

  /// While the scene is being built: gives it a container of its own, nested in the newest one, and queues an
  /// installer, which runs once the objects exist and before they are injected.
  void Install(std::function<void(di::Container&)> installer);
  /// What injects its objects: its own container, or else the newest one.
  di::Container& container() const;

  std::string Describe() const override { return _name; }

 private:
  friend class Transform;
  friend class World;

  std::string _name;
  std::vector<Transform*> _roots;
  std::vector<std::function<void(di::Container&)>> _installers;
  std::unique_ptr<di::Container> _container;
};

namespace Scenes {

using Builder = std::function<void(Scene&)>;

void Register(std::string name, Builder build);
/// Builds every scene whose name is not registered; it throws for a name that it does not know either.
void RegisterFallback(Builder build);

/// Adds a scene at the start of the next frame. Waiters resume after it has woken and before its start hooks.
/// If building throws, nothing of the scene remains and the task carries the error.
Task<Ref<Scene>> LoadAsync(std::string name);
/// The same at once.
Scene& Load(const std::string& name);
Scene& Load(std::string name, const Builder& build);
/// At the start of the next frame; a scene that is not loaded is no error.
Task<> UnloadAsync(std::string name);

Ref<Scene> Find(std::string_view name);
/// Where new objects go: the one last set, or else the newest that is still loaded.
Scene& active();
void SetActive(Scene& scene);
/// Never unloaded. Its container is the root of all others.
Scene& persistent();
/// In load order, the persistent one first.
std::vector<Ref<Scene>> loaded();

Event<Scene&>& OnLoaded();
/// Given the name, once the objects are gone.
Event<const std::string&>& OnUnloaded();

/// Injects the components beneath an object that have not been injected yet.
void InjectNow(GameObject& object);

int objectCount();
/// Changes whenever an object or component is added, removed, moved in the hierarchy or switched on or off.
uint32_t hierarchyVersion();

}  // namespace Scenes
}  // namespace toepoke
