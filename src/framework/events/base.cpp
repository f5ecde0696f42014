/*
 * Caches an object's collider and rigidbody on first request, and switches off its direct
 * children.
 */
#include "framework/events/base.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace toepoke {

Ref<Collider> Base::colliderCached() {
  // Tests whether a lookup has run, not whether it succeeded, so a collider added after an empty
  // result is not noticed.
  if (!_collider) _collider = GetComponent<Collider>();
  return *_collider;
}

Ref<Rigidbody> Base::rigidbodyCached() {
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
  return *_rigidbody;
}

void Base::DeactivateChildren() {
  for (const Ref<Transform>& child : transform().ChildList()) {
    if (child) child->gameObject().SetActive(false);
  }
}

}  // namespace toepoke
