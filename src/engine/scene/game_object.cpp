/*
 * Implements the tree of objects: building from templates, switching activity, searching and
 * removal. Objects own their components, while the world creates, moves and destroys the objects,
 * so the free functions here mostly pass requests to it. Changes in activity first settle the
 * flags down the tree and then let the components catch up. Hooks may change the tree while they
 * run, so lists of components are gathered as references beforehand.
 */
#include "engine/scene/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace toepoke {

struct Template::Recipe {
  std::string name;
  Builder build;
};

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Template::name() const {
  // Asking an unset template for its name throws, whereas `Build` does nothing with one.
  if (!_recipe) throw std::logic_error("Used a template that was never set");
  return _recipe->name;
}

void Template::Build(GameObject& object) const {
  if (_recipe && _recipe->build) _recipe->build(object);
}

GameObject::GameObject(std::string name, Scene& scene)
    : _transform(*this), _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::name(std::string name) {
  _name = std::move(name);
  return *this;
}

GameObject& GameObject::tag(std::string_view tag) {
  _tag = tag;
  return *this;
}

GameObject& GameObject::layer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("There is no layer {}", layer));
  if (std::exchange(_layer, layer) == layer) return *this;
  // Goes by index and reads the size afresh, because a hook may add components and so move the
  // vector's storage.
  for (size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->_woken) _components[i]->Call(&Component::OnLayerChanged);
  }
  return *this;
}

GameObject& GameObject::SetLayerRecursive(int layer) {
  // Children come first, so their `OnLayerChanged` runs before that of the object itself.
  for (Transform* child : _transform.children()) child->gameObject().SetLayerRecursive(layer);
  return this->layer(layer);
}

GameObject& GameObject::SetLayerAndTagRecursive(int layer, std::string_view tag) {
  for (Transform* child : _transform.children()) child->gameObject().SetLayerAndTagRecursive(layer, tag);
  // The layer is set before the tag, so in `OnLayerChanged` this object still has its old tag,
  // while its children already have the new one.
  return this->layer(layer).tag(tag);
}

GameObject& GameObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActive();
  return *this;
}

void GameObject::RefreshActive() {
  const bool wasActive = _activeInHierarchy;
  if (alive()) RefreshActiveFlags();
  // Nothing follows if the effective state is the same, as when an object is switched on beneath
  // an inactive parent. A dormant object gets its flags but no hooks.
  if (wasActive == _activeInHierarchy || _dormant) return;
  Module<World>().HierarchyChanged();
  const std::vector<Ref<Component>> components = ComponentsBeneath();
  if (wasActive) {
    // Comes before `Synchronise`, so a behaviour's routines have been dropped by the time that its
    // `OnDisable` runs.
    for (const Ref<Component>& component : components) component->OnDeactivated();
  }
  // Serves both directions: it wakes and enables what may run now, and disables what no longer
  // may.
  Component::Synchronise(components);
}

void GameObject::RefreshActiveFlags() {
  const bool active =
      _activeSelf && (!_transform._parent || _transform._parent->gameObject()._activeInHierarchy);
  // An unchanged flag ends the descent, since the children depend on nothing else from above.
  // Switching on a root thus leaves the subtree of a child that is itself switched off untouched.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  for (Transform* child : _transform.children()) child->gameObject().RefreshActiveFlags();
}

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition) {
  return Module<World>()
      .Create(std::move(name), &_transform)
      .transform()
      .localPosition(localPosition)
      .gameObject();
}

GameObject& GameObject::AddChild(const Template& recipe, Vec3 localPosition) {
  return *Module<World>().Build(recipe, &_transform, nullptr, [&](Transform& child) {
    // The offset is added to the position that the child already has: (0, 1, 0) from the template
    // and (2, 0, 0) here give (2, 1, 0).
    child.localPosition(child.localPosition() + localPosition);
  });
}

Ref<GameObject> GameObject::FindChild(std::string_view name) const {
  // Searches depth first: a child's whole subtree comes before its next sibling. The object itself
  // is not considered, and inactive ones are found too.
  for (Transform* child : _transform.children()) {
    if (child->gameObject()._name == name) return child->gameObject();
    if (Ref<GameObject> found = child->gameObject().FindChild(name)) return found;
  }
  return {};
}

void GameObject::Adopt(std::unique_ptr<Component> component, Injector inject) {
  // An object that is gone would never release the component properly through its life, so it is
  // refused before anything changes.
  if (!alive()) throw EmptyHandleError("Added a component to an object that is gone");
  Component& added = *_components.emplace_back(std::move(component));
  // Owner and injector must be in place before `Synchronise`, which uses both at once. On a
  // dormant object that step is left out.
  added._gameObject = this;
  added._inject = inject;
  Module<World>().HierarchyChanged();
  if (!_dormant) Component::Synchronise({added});
}

void* GameObject::FindFirst(Caster cast, Search search, Inactive inactive) const {
  // The object's own components come first in each kind of search, whatever its activity.
  for (const auto& component : _components) {
    if (void* found = cast(component.get())) return found;
  }
  if (search == Search::Up && _transform._parent) {
    return _transform._parent->gameObject().FindFirst(cast, search, inactive);
  }
  if (search != Search::Down) return nullptr;
  for (Transform* child : _transform.children()) {
    // Looks at the child's own switch and not at its state in the hierarchy, so a search that
    // starts in an inactive object still reaches the children that are switched on. The way up
    // ignores `inactive` altogether.
    if (inactive == Inactive::Skip && !child->gameObject()._activeSelf) continue;
    if (void* found = child->gameObject().FindFirst(cast, search, inactive)) return found;
  }
  return nullptr;
}

std::vector<void*> GameObject::FindAll(Caster cast, Search search, Inactive inactive) const {
  std::vector<void*> found;
  CollectInto(found, cast, search, inactive);
  return found;
}

void GameObject::CollectInto(std::vector<void*>& found, Caster cast, Search search, Inactive inactive) const {
  for (const auto& component : _components) {
    if (void* match = cast(component.get())) found.push_back(match);
  }
  // Unlike `FindFirst`, this does not climb: any search but the downward one yields the object's
  // own components.
  if (search != Search::Down) return;
  for (Transform* child : _transform.children()) {
    if (inactive == Inactive::Skip && !child->gameObject()._activeSelf) continue;
    child->gameObject().CollectInto(found, cast, search, inactive);
  }
}

std::vector<Ref<Component>> GameObject::ComponentsBeneath() const {
  return GetComponentsInChildren<Component>(Inactive::Include);
}

void GameObject::SendMessage(std::string_view message) {
  Component::Deliver(GetComponents<Component>(), message);
}

void GameObject::BroadcastMessage(std::string_view message) {
  // Inactive objects are included, but `Deliver` passes over components that were never woken.
  Component::Deliver(ComponentsBeneath(), message);
}

std::string GameObject::Describe() const {
  return (_transform._parent ? _transform._parent->Describe() : _scene->name()) + "/" + _name;
}

GameObject& CreateObject(std::string name) { return Module<World>().Create(std::move(name), nullptr); }

Ref<GameObject> Instantiate(const Template& recipe, Ref<Transform> parent) {
  return Module<World>().Build(recipe, parent.get(), nullptr);
}

Ref<GameObject> Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Transform> parent) {
  return Module<World>().Build(recipe, parent.get(), nullptr,
                               [&](Transform& made) { made.SetPositionAndRotation(position, rotation); });
}

void BuildInPlace(const std::function<void()>& build) { Module<World>().BuildInPlace(build); }

Ref<GameObject> Clone(const GameObject& original, Ref<Transform> parent) {
  // A clone is built afresh from the template, so changes made to the original since then are not
  // carried over, apart from its local position, rotation and scale.
  if (!original.source())
    throw std::logic_error(original.Describe() + " cannot be cloned: no template built it");
  const Transform& pose = original.transform();
  return Module<World>().Build(original.source(), parent.get(), nullptr, [&](Transform& copy) {
    copy.localPosition(pose.localPosition())
        .localRotation(pose.localRotation())
        .localScale(pose.localScale());
  });
}

void Destroy(Ref<GameObject> object, float delay) {
  if (!object) return;
  if (delay > 0) {
    // The delayed call comes back to this function. Without a delay the object is just queued, and
    // so still exists when this returns.
    After(object, Seconds(delay), [object] { Destroy(object); });
  } else {
    Module<World>().doomedObjects.push_back(object);
  }
}

void DestroyImmediate(Ref<GameObject> object) {
  if (object) Module<World>().Destroy(*object);
}

void DontDestroyOnLoad(GameObject& object) {
  if (!object.alive()) return;
  // The whole tree moves, starting from its root, even when the call names an object deep inside
  // it.
  Module<World>().MoveToScene(object.transform().root().gameObject(), Scenes::persistent());
}

std::vector<void*> detail::FindComponents(GameObject::Caster cast, Inactive inactive, bool firstOnly) {
  std::vector<void*> found;
  Module<World>().Walk(inactive, [&](GameObject& object) {
    for (const auto& component : object.components()) {
      if (void* match = cast(component.get())) found.push_back(match);
    }
    // Returning false ends the walk. With `firstOnly` the object that ends it still adds all its
    // matches, so the result may hold more than one.
    return !firstOnly || found.empty();
  });
  return found;
}

Ref<GameObject> FindObject(std::string_view name, Inactive inactive) {
  Ref<GameObject> found;
  Module<World>().Walk(inactive, [&](GameObject& object) {
    if (object.name() == name) found = object;
    // The walk stops at the first match; with none, the empty reference is returned.
    return !found;
  });
  return found;
}

Ref<GameObject> FindWithTag(std::string_view tag, Inactive inactive) {
  // Collects all matches and takes the first in the order of the walk, so it costs a full walk
  // even when an early object matches.
  const std::vector<Ref<GameObject>> found = FindObjectsWithTag(tag, inactive);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive) {
  std::vector<Ref<GameObject>> found;
  Module<World>().Walk(inactive, [&](GameObject& object) {
    if (object.CompareTag(tag)) found.emplace_back(object);
    return true;
  });
  return found;
}

}  // namespace toepoke
