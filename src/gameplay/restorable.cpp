#include "gameplay/restorable.h"

#include "engine/physics/rigidbody.h"

namespace toepoke {

void RestoreBehaviour::RestorePosition() {
  transform().SetPositionAndRotation(_position, _rotation);
  // What was knocked off the pitch is still falling.
  if (const auto body = GetComponent<Rigidbody>()) body->Stop();
}

}  // namespace toepoke
