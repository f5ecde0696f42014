/*
 * Switches a body between animated and limp, and puts it back where it was at Awake. The main body
 * carries the motion while he stands; SwitchGravity hands its velocity to the limbs, and Ragdoll
 * is built from these shared steps.
 */
#include "opponents/ragdoll/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "model/contexts.h"

namespace toepoke {

void AddRagdollComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  entity.AddRagdoll(GetComponent<IRagdoll>());
}

void RagdollBodies::Awake() {
  _basePosition = transform().position();
  _baseRotation = transform().rotation();
  _baseRagdollRootPosition = ragdollRoot->position();
  _baseRagdoolRootRotation = ragdollRoot->rotation();
  _animator = GetComponent<Animator>();
  _mainRigidbody = GetComponentInChildren<Rigidbody>();
  _rigidBodies = ragdollRoot->gameObject().GetComponentsInChildren<Rigidbody>(Inactive::Include);
  std::erase(_rigidBodies, _mainRigidbody);
}

void RagdollBodies::SwitchGravity(bool on) {
  // The limbs must read the main body's velocity before the next line clears it.
  for (const auto& limb : _rigidBodies) limb->useGravity(on).velocity(_mainRigidbody->velocity());
  _mainRigidbody->velocity(Vec3(0));
  _animator->enabled(!on);
}

void RagdollBodies::RestoreBasePose() {
  transform().SetPositionAndRotation(_basePosition, _baseRotation);
  if (const auto agent = GetComponent<NavMeshAgent>()) agent->Warp(_basePosition);
  // Moving the object carries the root along, so the root is placed after it.
  ragdollRoot->SetPositionAndRotation(_baseRagdollRootPosition, _baseRagdoolRootRotation);
  StopBodies();
}

void RagdollBodies::StopBodies() {
  for (const auto& limb : _rigidBodies) limb->Stop();
  _mainRigidbody->Stop();
}

void Ragdoll::Awake() {
  RagdollBodies::Awake();
  _mainRigidbody->useGravity(false);
  DoRagdoll(false);
}

void Ragdoll::RestorePosition() {
  // The pose comes first: it also stops the main body, so the switch then passes no velocity to
  // the limbs.
  RestoreBasePose();
  DoRagdoll(false);
}

}  // namespace toepoke
