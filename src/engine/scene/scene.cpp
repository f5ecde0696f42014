/*
 * Forwards scene calls to the World module, which owns the scenes, the builders and the queue of
 * requests. The synchronous `Load` builds and wakes a scene before it returns. The asynchronous
 * calls queue a closure that shares a promise with the returned task, and the world runs that
 * queue in its scene phase, before the frame's start hooks.
 */
#include "engine/scene/scene.h"

#include "engine/core/engine.h"
#include "engine/di/container.h"
#include "engine/scene/world.h"

namespace toepoke {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::Add(std::string name) { return Module<World>().Create(std::move(name), nullptr, this); }

GameObject& Scene::Add(const Template& recipe) { return *Module<World>().Build(recipe, nullptr, this); }

void Scene::Install(std::function<void(di::Container&)> installer) {
  _installers.push_back(std::move(installer));
}

// While a scene is being built its own container does not exist yet, even after `Install`, so a
// builder that asks here gets another scene's.
di::Container& Scene::container() const {
  return _container ? *_container : Module<World>().NewestContainer();
}

namespace Scenes {

void Register(std::string name, Builder build) {
  Module<World>().builders[std::move(name)] = std::move(build);
}

void RegisterFallback(Builder build) { Module<World>().fallbackBuilder = std::move(build); }

Task<Ref<Scene>> LoadAsync(std::string name) {
  const Promise<Ref<Scene>> promise;
  Module<World>().sceneRequests.push_back([promise, name = std::move(name)] {
    try {
      // An unknown name throws only when the request runs, so that error reaches the task and not
      // the caller of `LoadAsync`.
      promise.Resolve(Load(name));
    } catch (...) {
      promise.Reject(std::current_exception());
    }
  });
  return promise.task();
}

Scene& Load(const std::string& name) {
  World& world = Module<World>();
  const auto found = world.builders.find(name);
  // A copy, so the running builder survives a build that registers another under the same name.
  const Builder build = found != world.builders.end() ? found->second : world.fallbackBuilder;
  if (!build) throw std::runtime_error("There is no scene named " + name);
  return world.Load(name, build);
}

Scene& Load(std::string name, const Builder& build) { return Module<World>().Load(std::move(name), build); }

Task<> UnloadAsync(std::string name) {
  const Promise<> promise;
  Module<World>().sceneRequests.push_back([promise, name = std::move(name)] {
    // A missing or persistent scene is passed over and the task still resolves. If two scenes
    // share the name, the one loaded first goes.
    if (const Ref<Scene> scene = Find(name); scene && scene.get() != &persistent()) {
      Module<World>().Unload(*scene);
      OnUnloaded().Invoke(name);
    }
    promise.Resolve();
  });
  return promise.task();
}

Ref<Scene> Find(std::string_view name) {
  for (const auto& scene : Module<World>().scenes()) {
    if (scene->name() == name) return *scene;
  }
  return {};
}

Scene& active() { return Module<World>().ActiveScene(); }

void SetActive(Scene& scene) { Module<World>().chosenScene = scene; }

Scene& persistent() { return *Module<World>().scenes().front(); }

std::vector<Ref<Scene>> loaded() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : Module<World>().scenes()) scenes.emplace_back(*scene);
  return scenes;
}

Event<Scene&>& OnLoaded() { return Module<World>().loaded; }

Event<const std::string&>& OnUnloaded() { return Module<World>().unloaded; }

void InjectNow(GameObject& object) { World::Inject(object); }

int objectCount() { return Module<World>().objectCount(); }

uint32_t hierarchyVersion() { return Module<World>().version(); }

}  // namespace Scenes
}  // namespace toepoke
