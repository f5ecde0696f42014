#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/di/injection.h"
#include "engine/scene/transform.h"

namespace toepoke {

class Component;
class GameObject;
class Scene;

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A recipe for an object: a function that fills a fresh, named object. Copies are the same template.
class Template {
 public:
  using Builder = std::function<void(GameObject&)>;

  Template() = default;
  Template(std::string name, Builder build);

  explicit operator bool() const { return _recipe != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& name() const;
  void Build(GameObject& object) const;
  /// A key for maps; equal for copies.
  const void* id() const { return _recipe.get(); }

 private:
  struct Recipe;
  std::shared_ptr<const Recipe> _recipe;
};

/// A node of a scene: a transform and its components. Made by `Instantiate`, `CreateObject` or `AddChild`.
/// While a template or scene is being built its objects are dormant: no hook runs until all is in place.
class GameObject final : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  Transform& transform() const { return _transform; }
  Scene& scene() const { return *_scene; }
  const std::string& name() const { return _name; }
  const std::string& tag() const { return _tag; }
  int layer() const { return _layer; }
  GameObject& name(std::string name);
  GameObject& tag(std::string_view tag);
  /// This object alone; a child added later starts on its parent's layer.
  GameObject& layer(int layer);
  /// These also reach every descendant.
  GameObject& SetLayerRecursive(int layer);
  GameObject& SetLayerAndTagRecursive(int layer, std::string_view tag);
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  /// Wakes, enables or disables the components beneath it before it returns.
  GameObject& SetActive(bool active);

  GameObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));
  GameObject& AddChild(const Template& recipe, Vec3 localPosition = Vec3(0));
  /// The first descendant of that name, depth first, inactive ones included.
  Ref<GameObject> FindChild(std::string_view name) const;

  /// On a live object the component is injected and woken at once, before the caller can set its fields.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Injector inject = nullptr;
    if constexpr (di::Injectable<T>) {
      inject = [](Component& target, di::Container& container) {
        di::InjectInto(static_cast<T&>(target), container);
      };
    }
    Adopt(std::move(component), inject);
    return added;
  }
  template <class T>
  T& GetOrAddComponent() {
    Ref<T> found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  /// `T` may be a base class or an interface. Searches include this object, even when it is inactive.
  template <class T>
  Ref<T> GetComponent() const {
    return static_cast<T*>(FindFirst(Cast<T>, Search::Self, Inactive::Include));
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(FindFirst(Cast<T>, Search::Down, inactive));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return static_cast<T*>(FindFirst(Cast<T>, Search::Up, Inactive::Include));
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Handles<T>(FindAll(Cast<T>, Search::Self, Inactive::Include));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return Handles<T>(FindAll(Cast<T>, Search::Down, inactive));
  }
  /// A live view, in the order added: index it afresh after running any hook.
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  /// Calls `OnMessage` on the woken components of this object, or of its whole subtree.
  void SendMessage(std::string_view message);
  void BroadcastMessage(std::string_view message);

  /// The template that built it, if it is the root of one.
  const Template& source() const { return _source; }
  /// Its path from the root of its scene.
  std::string Describe() const override;

  using Injector = void (*)(Component&, di::Container&);
  using Caster = void* (*)(Component*);
  template <class T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  static std::vector<Ref<T>> Handles(const std::vector<void*>& found) {
    std::vector<Ref<T>> handles;
    for (void* one : found) handles.emplace_back(static_cast<T*>(one));
    return handles;
  }

 private:
  friend class Component;
  friend class Transform;
  friend class World;
  enum class Search { Self, Down, Up };

  GameObject(std::string name, Scene& scene);
  void Adopt(std::unique_ptr<Component> component, Injector inject);
  void* FindFirst(Caster cast, Search search, Inactive inactive) const;
  std::vector<void*> FindAll(Caster cast, Search search, Inactive inactive) const;
  void CollectInto(std::vector<void*>& found, Caster cast, Search search, Inactive inactive) const;
  std::vector<Ref<Component>> ComponentsBeneath() const;
  /// Brings `activeInHierarchy` up to date beneath it, then runs the hooks that follow from that.
  void RefreshActive();
  void RefreshActiveFlags();

  mutable Transform _transform;
  Scene* _scene;
  std::string _name;
  std::string _tag;
  std::vector<std::unique_ptr<Component>> _components;
  Template _source;
  size_t _index = 0;  // in the world's list of objects
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _dormant = false;
  bool _dying = false;
};

/// An empty live object in the active scene.
GameObject& CreateObject(std::string name);
/// Builds, injects and wakes an object, under `parent` (keeping the template's local pose) or in the active
/// scene. It is empty only if the object destroyed itself while waking.
Ref<GameObject> Instantiate(const Template& recipe, Ref<Transform> parent = {});
/// The same at a world pose, which it has by the time it wakes.
Ref<GameObject> Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Transform> parent = {});
/// Runs `build`, which may add objects under any parents, and then injects and wakes all that it made at
/// once, as a template's objects are: no hook runs before the build has set every field.
void BuildInPlace(const std::function<void()>& build);
/// Runs the template that built `original` again and copies the local pose. Throws if no template built it.
Ref<GameObject> Clone(const GameObject& original, Ref<Transform> parent = {});

/// At the end of the frame, or after `delay` scaled seconds. An empty handle is ignored.
void Destroy(Ref<GameObject> object, float delay = 0);
/// Handles are empty on return. The memory lasts out the frame, so a hook may destroy its own object.
void DestroyImmediate(Ref<GameObject> object);
/// Moves the object's root to the scene that is never unloaded.
void DontDestroyOnLoad(GameObject& object);

namespace detail {
std::vector<void*> FindComponents(GameObject::Caster cast, Inactive inactive, bool firstOnly);
}

/// These search every loaded scene in hierarchy order, which is too slow for every frame.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(Inactive inactive = Inactive::Skip) {
  return GameObject::Handles<T>(detail::FindComponents(GameObject::Cast<T>, inactive, false));
}
template <class T>
Ref<T> FindObjectOfType(Inactive inactive = Inactive::Skip) {
  const std::vector<void*> found = detail::FindComponents(GameObject::Cast<T>, inactive, true);
  return found.empty() ? nullptr : static_cast<T*>(found.front());
}
Ref<GameObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
Ref<GameObject> FindWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

}  // namespace toepoke
