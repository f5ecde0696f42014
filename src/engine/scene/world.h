#pragma once

#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace toepoke {

/// Owns the scenes and their objects and runs their hooks. Private to engine/scene.
class World : public Object {
 public:
  World();
  ~World() override;

  /// Dormant while anything is being built, or when its parent is.
  GameObject& Create(std::string name, Transform* parent, Scene* scene = nullptr);
  /// `place` runs after the template and before any hook.
  Ref<GameObject> Build(const Template& recipe, Transform* parent, Scene* scene,
                        const std::function<void(Transform&)>& place = {});
  /// Runs `build` with the objects that it makes dormant, then injects and wakes them together.
  void BuildInPlace(const std::function<void()>& build) { Wake(Assemble(build)); }
  static void Inject(GameObject& object);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void MoveToScene(GameObject& root, Scene& scene);

  Scene& Load(std::string name, const Scenes::Builder& build);
  void Unload(Scene& scene);
  Scene& ActiveScene();
  di::Container& NewestContainer();

  /// Visits objects in hierarchy order until `visit` returns false. It must not change the hierarchy.
  void Walk(Inactive inactive, const std::function<bool(GameObject&)>& visit) const;
  void QueueStart(Component& component) { _unstarted.emplace_back(component); }
  void HierarchyChanged() { ++_version; }
  uint32_t version() const { return _version; }
  int objectCount() const { return static_cast<int>(_objects.size()); }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }

  std::unordered_map<std::string, Scenes::Builder> builders;
  Scenes::Builder fallbackBuilder;
  /// Loads and unloads that wait for the next frame.
  std::vector<std::function<void()>> sceneRequests;
  std::vector<Ref<GameObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  Ref<Scene> chosenScene;
  Event<Scene&> loaded;
  Event<const std::string&> unloaded;

 private:
  using Objects = std::vector<Ref<GameObject>>;
  using Hook = void (Component::*)();

  /// Runs `build` with new objects dormant. The outermost call returns them; a failure destroys them.
  Objects Assemble(const std::function<void()>& build);
  void Wake(const Objects& made);
  void DestroyAll(const Objects& objects);
  void EndComponents(const std::vector<Ref<Component>>& components);
  void Retire(Component& component);
  void Retire(GameObject& object);
  void Empty(Scene& scene);

  void RunSceneRequests();
  void RunStarts();
  void RunHooks(Component::FrameHook flag, Hook hook);
  void TellWoken(const std::function<void(Component&)>& tell);
  void Cleanup();
  void Shutdown();

  std::vector<std::unique_ptr<Scene>> _scenes;
  std::vector<std::unique_ptr<GameObject>> _objects;
  Objects _assembled;
  int _assembling = 0;
  Scene* _loading = nullptr;
  std::vector<Ref<Component>> _unstarted;
  /// Components with frame hooks, as of `_updatedVersion`; destroying one changes the version.
  std::vector<Component*> _updated;
  uint32_t _version = 1;
  uint32_t _updatedVersion = 0;
  /// Destroyed, but perhaps still on the call stack.
  std::vector<std::unique_ptr<Object>> _graveyard;
  /// Set when a scene unloads, for its memory to go back to the system once its objects are gone.
  bool _sceneUnloaded = false;
};

}  // namespace toepoke
