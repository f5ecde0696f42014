#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace toepoke {

namespace navigation {
class Crowd;
}

/// Walks its object over level ground to a destination, round walls, gaps, obstacles and other agents. It
/// keeps its height, writes the transform only while it walks, and goes on from wherever it is put.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 40;
  /// Degrees a second at which it turns to face its way; at 0 it never turns.
  float angularSpeed = 360;
  /// The room that it keeps from other agents.
  float radius = 0.7f;
  /// Holds it still without forgetting the destination.
  bool isStopped = false;

  /// It heads for the nearest point that it can reach. False when it is not on the mesh.
  bool SetDestination(Vec3 destination);
  std::optional<Vec3> destination() const { return _destination; }
  /// Forgets the destination and stops at once.
  void ResetPath();
  /// Puts the object at `position`, without a destination.
  void Warp(Vec3 position);

  Vec3 velocity() const { return _velocity; }
  /// False while it is disabled, too.
  bool isOnNavMesh() const;

 private:
  friend class navigation::Crowd;

  void OnEnable() override;
  void OnDisable() override;

  std::optional<Vec3> _destination;
  Vec3 _velocity{0};
};

/// Cuts an upright cylinder, which follows its transform's scale, out of the mesh while it is enabled.
/// It is for things that stand still: moving it has no effect until the mesh is next built.
class NavMeshObstacle : public Component {
 public:
  explicit NavMeshObstacle(float radius) : _radius(radius) {}

  float worldRadius() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _radius;
};

/// The mesh is built from the static colliders when an agent first needs it after a scene has come or gone.
namespace Navigation {

/// Agents walk on `ground` and round `blocking`. At first every layer is ground.
void SetLayers(LayerMask ground, LayerMask blocking);
/// The nearest place where an agent can stand. Its height is only good to a few tenths of a metre.
std::optional<Vec3> NearestPoint(Vec3 position);
/// For when the scenery has changed within a scene.
void Invalidate();

}  // namespace Navigation
}  // namespace toepoke
