#pragma once

#include <memory>

#include "engine/render/mesh.h"

// Each is shared, so that all pickups of a kind are one draw.
namespace toepoke {

/// These are centred on the origin and face -z. A coin is under a hundred triangles.
std::shared_ptr<Mesh> CoinMesh();
std::shared_ptr<Mesh> GemMesh();
/// Two keys on a ring.
std::shared_ptr<Mesh> KeysMesh();
/// What builds the diorama.
std::shared_ptr<Mesh> BrickMesh();

inline const Vec3 kChestSize{2, 1, 1.4f};
/// Stands on the origin, full of gold, with its lock towards -z.
std::shared_ptr<Mesh> ChestMesh();
/// The origin is its hinge, the top edge of the chest's back.
std::shared_ptr<Mesh> ChestLidMesh();

}  // namespace toepoke
