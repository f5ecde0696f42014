/*
 * Settles the other body and the rest pose once, on waking, then joins and parts the two bodies
 * with each enable and disable.
 */
#include "engine/physics/joint.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/link.h"

namespace toepoke {

Joint::Joint() : _link(std::make_unique<physics::Link>(*this)) {}
Joint::~Joint() = default;

void Joint::Awake() {
  if (const Ref<Transform> parent = transform().parent(); parent && !connectedBody) {
    // The search starts at the parent so that it cannot find the body on this object.
    connectedBody = parent->gameObject().GetComponentInParent<Rigidbody>();
  }
  _link->RecordRestPose(transform(), connectedBody->transform());
}

void Joint::OnEnable() {
  if (connectedBody) _link->Connect(GetComponent<Rigidbody>()->body(), connectedBody->body());
}

void Joint::OnDisable() { _link->Disconnect(); }

}  // namespace toepoke
