#pragma once

#include <memory>

#include "content/opponents/footballer_look.h"

namespace toepoke {

class Mesh;

/// The whole figure in its rest pose, skinned to the bones in the order of `HumanBone`, with muscles as its
/// blend shape. Equal looks share one mesh.
std::shared_ptr<Mesh> FootballerMesh(const FootballerLook& look);

}  // namespace toepoke
