/*
 * Gathers object hierarchies so that a layer can be set on all their parts, and hands an object's
 * body, layer controller and collider to its entity. Components that are absent are simply not
 * added.
 */
#include "gameplay/physics/entity_processors.h"

#include "engine/physics/physics.h"

namespace toepoke {

std::vector<Ref<Transform>> TransformsUnder(Transform& root) {
  std::vector<Ref<Transform>> found{root};
  // The list grows while it is walked, so it is indexed: an insert may invalidate iterators. A
  // root with children A and B, and C under A, gives root, A, B, C.
  for (size_t i = 0; i < found.size(); ++i) {
    const std::vector<Transform*>& children = found[i]->children();
    found.insert(found.end(), children.begin(), children.end());
  }
  return found;
}

void SetLayerOf(const std::vector<Ref<Transform>>& transforms, int layer) {
  for (const Ref<Transform>& transform : transforms) {
    if (transform) transform->gameObject().layer(layer);
  }
}

void LayerController::Start() {
  _defaultLayer = gameObject().layer();
  _childs = TransformsUnder(transform());
}

void LayerController::ChangeLayer(int newLayer) {
  if (newLayer != gameObject().layer()) SetLayerOf(_childs, newLayer);
}

void AddRigidBodyComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  if (const auto body = GetComponent<Rigidbody>()) entity.AddRigidBody(body);
}

void AddLayerControllerComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  if (const auto controller = GetComponent<LayerController>()) entity.AddLayerController(controller);
}

void AddColliderComponent::Link(GameEntity& entity) {
  const auto collider = GetComponent<Collider>();
  // The first collider linked stays the main one.
  if (collider && !entity.hasCollider()) entity.AddCollider(collider);
}

}  // namespace toepoke
