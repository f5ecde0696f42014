/*
 * Owns the scenes and objects and drives their lives. Builds collect dormant objects, and the
 * outermost one hands them to `Wake`, which injects them all before any hook runs. Phase handlers
 * then run start and frame hooks from a list that is rebuilt when the hierarchy version changes.
 * Destruction runs the closing hooks, ends lifetimes and moves the memory to `_graveyard`, which
 * `Cleanup` frees at the end of the frame, so references held by running hooks stay valid until
 * then.
 */
#include "engine/scene/world.h"

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/di/container.h"
#include "engine/platform/heap.h"
#include "engine/scene/behaviour.h"

namespace toepoke {
namespace {

// Parents come before children. False from `visit` ends the whole walk, while a skipped inactive
// object returns true so that its siblings are still seen. The child lists are walked live, so
// `visit` must not change them.
bool WalkFrom(const Transform& node, Inactive inactive, const std::function<bool(GameObject&)>& visit) {
  if (inactive == Inactive::Skip && !node.gameObject().activeInHierarchy()) return true;
  return visit(node.gameObject()) && std::ranges::all_of(node.children(), [&](Transform* child) {
           return WalkFrom(*child, inactive, visit);
         });
}

template <class F>
void ForSubtree(GameObject& root, F visit) {
  // The comma discards the visitor's result and yields true, so the walk covers the whole subtree,
  // inactive objects included.
  WalkFrom(root.transform(), Inactive::Include, [&](GameObject& object) { return visit(object), true; });
}

}  // namespace

World::World() {
  // The persistent scene must stay first: `Scenes::persistent` reads the front, and the search in
  // `NewestContainer` relies on it having a container.
  Scene& persistent = *_scenes.emplace_back(std::make_unique<Scene>("Persistent"));
  persistent._container = std::make_unique<di::Container>();
  persistent._container->FinishInstalling();

  OnPhase(Phase::SceneLoad).Add(this, &World::RunSceneRequests);
  OnPhase(Phase::FixedUpdate).Add(this, [this] {
    RunHooks(Component::kFixedUpdate, &Component::FixedUpdate);
  });
  OnPhase(Phase::Update).Add(this, [this] { RunHooks(Component::kUpdate, &Component::Update); });
  OnPhase(Phase::LateUpdate).Add(this, [this] { RunHooks(Component::kLateUpdate, &Component::LateUpdate); });
  OnPhase(Phase::Cleanup).Add(this, &World::Cleanup);

  Engine& engine = Engine::Current();
  engine.paused.Add(this, [this](bool on) { TellWoken([on](Component& c) { c.OnApplicationPause(on); }); });
  engine.focused.Add(this, [this](bool on) { TellWoken([on](Component& c) { c.OnApplicationFocus(on); }); });
  engine.quitting.Add(this, [this] { TellWoken([](Component& c) { c.OnApplicationQuit(); }); });
  engine.shutdown.Add(this, &World::Shutdown);
}

World::~World() { Shutdown(); }

GameObject& World::Create(std::string name, Transform* parent, Scene* scene) {
  if (parent && !parent->alive()) throw EmptyHandleError("Added a child to an object that is gone");
  // A parent's scene overrides the one passed in. With neither, the object goes to the scene being
  // loaded, or else to the active one.
  if (parent) scene = parent->gameObject()._scene;
  if (!scene) scene = _loading ? _loading : &ActiveScene();
  GameObject& object = *_objects.emplace_back(new GameObject(std::move(name), *scene));
  object._index = _objects.size() - 1;
  // The parent counts too: after a build ends but before its objects wake, installers and
  // injection may add children, which then wake with the parent.
  object._dormant = _assembling > 0 || (parent && parent->gameObject()._dormant);
  if (parent) {
    object._transform._parent = parent;
    object._layer = parent->gameObject()._layer;
    object._activeInHierarchy = parent->gameObject()._activeInHierarchy;
  }
  object._transform.Siblings().push_back(&object._transform);
  if (_assembling > 0) _assembled.emplace_back(object);
  HierarchyChanged();
  return object;
}

// Builds nest. If an outer build makes A and an inner one makes B, the inner call returns nothing
// and the outer returns both, so B does not wake before A is complete.
World::Objects World::Assemble(const std::function<void()>& build) {
  const size_t first = _assembled.size();
  ++_assembling;
  try {
    build();
  } catch (...) {
    --_assembling;
    // Only what this build made is destroyed; objects of an enclosing build lie before `first` and
    // stay. The list is copied before it is cut.
    const Objects unfinished(_assembled.begin() + first, _assembled.end());
    _assembled.resize(first);
    DestroyAll(unfinished);
    throw;
  }
  return --_assembling == 0 ? std::exchange(_assembled, {}) : Objects();
}

Ref<GameObject> World::Build(const Template& recipe, Transform* parent, Scene* scene,
                             const std::function<void(Transform&)>& place) {
  Ref<GameObject> object;
  Wake(Assemble([&] {
    object = Create(recipe.name(), parent, scene);
    object->_source = recipe;
    recipe.Build(*object);
    // Runs after the recipe, so it overrides the template's pose, and before waking, so the hooks
    // see the final one.
    if (place) place(object->transform());
  }));
  return object;
}

void World::Wake(const Objects& made) {
  Objects tops;
  for (const Ref<GameObject>& object : made) {
    const Transform* parent = object ? object->_transform._parent : nullptr;
    // Keeps only objects with no dormant parent, as the others are reached through them. For A
    // with a child B, only A is kept.
    if (object && !(parent && parent->gameObject()._dormant)) tops.push_back(object);
  }
  // Everything is injected before anything wakes, so a waking component can use others that
  // already have their services. Injection may destroy objects, hence the handle checks here and
  // below.
  for (const Ref<GameObject>& top : tops) {
    if (top) Inject(*top);
  }
  std::vector<Ref<Component>> components;
  for (const Ref<GameObject>& top : tops) {
    if (!top) continue;
    ForSubtree(*top, [](GameObject& object) { object._dormant = false; });
    std::ranges::copy(top->ComponentsBeneath(), std::back_inserter(components));
  }
  Component::Synchronise(components);
}

void World::Inject(GameObject& object) {
  for (const Ref<Component>& component : object.ComponentsBeneath()) {
    if (component) component->InjectOnce();
  }
}

// Each pass marks the subtree and ends the components not yet dying, until a pass finds none. If
// an `OnDestroy` adds one component, the second pass ends it and the third finds nothing.
void World::Destroy(GameObject& object) {
  if (object._dying) return;
  // The hooks may add components and children, which must go too.
  for (bool more = true; more && object.alive();) {
    ForSubtree(object, [](GameObject& part) { part._dying = true; });
    std::vector<Ref<Component>> components = object.ComponentsBeneath();
    std::erase_if(components, [](const Ref<Component>& component) { return component->_dying; });
    EndComponents(components);
    more = !components.empty();
  }
  // A hook may have destroyed an ancestor, which has then retired this object already.
  if (!object.alive()) return;
  // Only the top is unlinked. Descendants keep their links, which the walk below needs to reach
  // them.
  std::erase(object._transform.Siblings(), &object._transform);
  object._transform._parent = nullptr;
  ForSubtree(object, [this](GameObject& part) { Retire(part); });
}

void World::Destroy(Component& component) {
  if (component._dying) return;
  EndComponents({component});
  // The hooks may have destroyed the owner, which retires this component and keeps it. Its place
  // is looked up only now because they may also have changed the list.
  if (!component.alive()) return;
  Retire(component);
  auto& siblings = component._gameObject->_components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  _graveyard.push_back(std::move(*place));
  siblings.erase(place);
}

void World::DestroyAll(const Objects& objects) {
  for (const Ref<GameObject>& object : objects) {
    if (object) Destroy(*object);
  }
}

// Handles must not be empty on entry. All are marked first, so a hook that destroys one of them
// again does nothing, and all are stopped before the first `OnDestroy`. Components that never woke
// get no `OnDestroy`.
void World::EndComponents(const std::vector<Ref<Component>>& components) {
  for (const Ref<Component>& component : components) component->_dying = true;
  for (const Ref<Component>& component : components) {
    if (component) component->Stop();
  }
  for (const Ref<Component>& component : components) {
    if (component && std::exchange(component->_woken, false)) component->Call(&Component::OnDestroy);
  }
}

void World::Retire(Component& component) {
  // Only when a hook destroys an ancestor of an object that is being destroyed is anything left to call.
  component.Stop();
  if (std::exchange(component._woken, false)) component.Call(&Component::OnDestroy);
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    behaviour->StopAllRoutines();
    behaviour->CancelInvokes();
  }
  component.EndLifetime();
  HierarchyChanged();
}

void World::Retire(GameObject& object) {
  for (const auto& component : object._components) Retire(*component);
  object._activeInHierarchy = false;
  object._transform.EndLifetime();
  object.EndLifetime();
  // Removes in constant time by swapping with the last: of five objects, retiring index 1 gives
  // the one at 4 index 1. Components stay owned by the dead object.
  _objects.back()->_index = object._index;
  std::swap(_objects[object._index], _objects.back());
  _graveyard.push_back(std::move(_objects.back()));
  _objects.pop_back();
  HierarchyChanged();
}

void World::MoveToScene(GameObject& root, Scene& scene) {
  std::erase(root._transform.Siblings(), &root._transform);
  // `Siblings` of a root depends on `_scene`, so the old list is left before this line and the new
  // one joined after it.
  ForSubtree(root, [&](GameObject& object) { object._scene = &scene; });
  root._transform.Siblings().push_back(&root._transform);
  HierarchyChanged();
}

Scene& World::Load(std::string name, const Scenes::Builder& build) {
  Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
  // The outer value is kept because a builder may load another scene; it is restored on both
  // paths.
  Scene* const outer = std::exchange(_loading, &scene);
  Objects made;
  try {
    made = Assemble([&] { build(scene); });
    if (!scene._installers.empty()) {
      // This scene has no container yet, so the search finds the one to nest in and not itself.
      scene._container = std::make_unique<di::Container>(&NewestContainer());
      for (const auto& install : std::exchange(scene._installers, {})) install(*scene._container);
      scene._container->FinishInstalling();
    }
  } catch (...) {
    _loading = outer;
    // Also covers a failing installer, when the objects are complete but still dormant. They never
    // woke, so no `OnDestroy` runs.
    Unload(scene);
    throw;
  }
  _loading = outer;
  Wake(made);
  loaded.Invoke(scene);
  return scene;
}

// Repeats because a closing hook may add new roots. Roots already dying are being destroyed
// further up the call stack, and counting them would loop forever.
void World::Empty(Scene& scene) {
  for (bool more = true; more;) {
    Objects roots;
    for (Transform* root : scene._roots) {
      if (!root->gameObject()._dying) roots.emplace_back(root->gameObject());
    }
    DestroyAll(roots);
    more = !roots.empty();
  }
}

void World::Unload(Scene& scene) {
  Empty(scene);
  scene.EndLifetime();
  const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
  _graveyard.push_back(std::move(*place));
  _scenes.erase(place);
  _sceneUnloaded = true;
}

Scene& World::ActiveScene() { return chosenScene ? *chosenScene : *_scenes.back(); }

di::Container& World::NewestContainer() {
  return *(*std::find_if(_scenes.rbegin(), _scenes.rend(), [](const auto& scene) {
            return scene->_container != nullptr;
          }))->_container;
}

void World::Walk(Inactive inactive, const std::function<bool(GameObject&)>& visit) const {
  for (const auto& scene : _scenes) {
    for (const Transform* root : scene->_roots) {
      if (!WalkFrom(*root, inactive, visit)) return;
    }
  }
}

void World::RunSceneRequests() {
  // The queue is emptied first, so a request made by a request waits for the next frame.
  for (const auto& request : std::exchange(sceneRequests, {})) request();
  RunStarts();
}

void World::RunStarts() {
  // Indexed, with the size read each time, so components queued by a `Start` are started in the
  // same pass. Those not running are dropped without being marked as started.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].get();
    if (component && component->_running && !std::exchange(component->_started, true)) {
      component->Call(&Component::Start);
    }
  }
  _unstarted.clear();
}

void World::RunHooks(Component::FrameHook flag, Hook hook) {
  RunStarts();
  // One list serves all three frame phases. Its plain pointers hold because retiring changes the
  // version and memory is freed only in `Cleanup`. Changes made by a hook reach the list at the
  // next phase.
  if (std::exchange(_updatedVersion, _version) != _version) {
    _updated.clear();
    Walk(Inactive::Skip, [this](GameObject& object) {
      for (const auto& component : object._components) {
        if (component->_running && component->_frameHooks) _updated.push_back(component.get());
      }
      return true;
    });
  }
  for (Component* component : _updated) {
    // Checked again for each call, since an earlier hook may have stopped this component.
    if ((component->_frameHooks & flag) && component->_running && component->_started) component->Call(hook);
  }
}

void World::TellWoken(const std::function<void(Component&)>& tell) {
  for (const Ref<Component>& component : FindObjectsOfType<Component>(Inactive::Include)) {
    if (component && component->_woken) Guarded(component, [&] { tell(*component); });
  }
}

void World::Cleanup() {
  // Closing hooks may doom more objects, so both lists are taken and emptied until nothing is
  // left.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) Destroy(*component);
    }
    DestroyAll(std::exchange(doomedObjects, {}));
  }
  while (!_graveyard.empty()) {
    // The locals of a stopped coroutine may point into its owner, so they go first.
    Module<detail::Scheduler>().Sweep();
    // In the order of their death, so that objects go before their scene's services.
    for (std::unique_ptr<Object>& dead : std::exchange(_graveyard, {})) dead.reset();
  }
  // What the scene held would otherwise stay in the heap's kept top, beside what the next one maps.
  if (std::exchange(_sceneUnloaded, false)) GiveBackTheFreeHeap();
}

// Runs on engine shutdown and again from the destructor, when little is left. Scenes are emptied
// newest first, and again while hooks keep creating objects. Each unload is cleaned up at once, so
// a nested container goes before the one it was built on. The persistent scene receives a fresh
// container, so lookups still find one while the old services are destroyed.
void World::Shutdown() {
  sceneRequests.clear();
  while (!_objects.empty()) {
    for (size_t i = _scenes.size(); i-- > 0;) Empty(*_scenes[i]);
  }
  Cleanup();
  while (_scenes.size() > 1) {
    Unload(*_scenes.back());
    Cleanup();
  }
  // Services go while the modules that they use still live.
  const auto services = std::exchange(_scenes.front()->_container, std::make_unique<di::Container>());
}

}  // namespace toepoke
