#pragma once

#include "engine/core/json.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/game_object.h"

// Each of these stands on its object's origin.
namespace toepoke {

/// A padded barrier that the ball bounces off. Settings: "size": [width, height, thickness].
void BuildWall(GameObject& object, const Json& settings);
/// A round post that throws the ball back as hard as it came. Settings: "radius".
void BuildBumper(GameObject& object, const Json& settings);
/// A light training cone that the ball scatters.
void BuildCone(GameObject& object);
/// Rises towards +z. Settings: "size": [width, height, length].
void BuildRamp(GameObject& object, const Json& settings);
/// To be placed on a pitch, clear of its edges. Settings: "radius".
void BuildHole(GameObject& object, const Json& settings);
/// A pad that throws the ball towards +z. Settings: "size": [width, length]; "force", in metres a second;
/// "lift", in degrees above the level.
void BuildForcefield(GameObject& object, const Json& settings);

/// A slippery surface that gives back this share of the ball's speed.
PhysicsMaterial Springy(float bounciness);
/// The corners of an upright cylinder, for a `MeshCollider`.
std::vector<Vec3> CylinderHull(float radius, float bottom, float top, int sides);

/// Makes an unseen box about the object's origin in which the ball is out.
void MakeOutVolume(GameObject& object, Vec3 size);

}  // namespace toepoke
