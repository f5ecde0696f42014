#pragma once

#include "content/opponents/footballer_look.h"
#include "engine/render/mesh_builder.h"

namespace toepoke {

/// The head, face and hair, centred on the origin.
MeshBuilder FootballerHead(const FootballerPerson& person);

/// Wraps a flat shape, drawn in x and y, on to the face. Its z becomes the height above the skin.
MeshBuilder::Part& WrapOnFace(MeshBuilder::Part& part);

}  // namespace toepoke
