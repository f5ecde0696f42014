/*
 * Switches a prop between one solid box and loose pieces by flipping its collider and the
 * kinematic flags together. Awake records the local pose of each piece, and RestorePosition puts
 * it back there.
 */
#include "gameplay/obstacles/breakable.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace toepoke {

void BreakableBehaviour::Break(Vec3 dir, Vec3 contactPos) {
  // Has to come first, since a kinematic body does not respond to forces.
  SetWhole(false);
  for (const Part& part : _parts) part.body->AddForceAtPosition(dir, contactPos);
}

void BreakableBehaviour::RestorePosition() {
  SetWhole(true);
  for (const Part& part : _parts) {
    part.body->transform().localPosition(part.basePosition).localRotation(part.baseRotation);
  }
}

void BreakableBehaviour::Awake() {
  _boxCollider = GetComponent<Collider>();
  _rigidbody = GetComponent<Rigidbody>();
  for (const Ref<Rigidbody>& body : GetComponentsInChildren<Rigidbody>()) {
    // The prop's own body is no piece: listed as one, it would be moved back on restoring too.
    if (body == _rigidbody) continue;
    _parts.push_back({body, body->transform().localPosition(), body->transform().localRotation()});
  }
  SetWhole(true);
}

void BreakableBehaviour::SetWhole(bool isWhole) {
  _boxCollider->enabled(isWhole);
  _rigidbody->isKinematic(isWhole);
  for (const Part& part : _parts) part.body->isKinematic(isWhole);
}

void AddBreakableComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  if (const auto breakable = GetComponent<BreakableBehaviour>()) entity.AddBreakableElement(breakable);
}

}  // namespace toepoke
