/*
 * Connects agents and obstacles to the shared Crowd: agents join it while they are enabled, and
 * obstacles have its mesh built anew as they come and go. An agent only stores its destination and
 * velocity; Crowd reads the first and updates the second.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/engine.h"
#include "engine/navigation/crowd.h"

namespace toepoke {

using navigation::Crowd;

bool NavMeshAgent::SetDestination(Vec3 destination) {
  // A refused call leaves the former destination in force. The mesh check may bake the mesh at
  // once.
  if (!IsFinite(destination) || !isOnNavMesh()) return false;
  _destination = destination;
  return true;
}

void NavMeshAgent::ResetPath() {
  _destination.reset();
  _velocity = Vec3(0);
}

void NavMeshAgent::Warp(Vec3 position) {
  ResetPath();
  transform().position(position);
}

bool NavMeshAgent::isOnNavMesh() const {
  return isActiveAndEnabled() && Module<Crowd>().IsOnMesh(transform().position());
}

void NavMeshAgent::OnEnable() { Module<Crowd>().Add(*this); }

void NavMeshAgent::OnDisable() {
  ResetPath();
  if (auto* crowd = FindModule<Crowd>()) crowd->Remove(*this);
}

float NavMeshObstacle::worldRadius() const {
  // A mirrored object has a negative scale; radius 0.5 at scale (2, 1, -3) gives 1.5.
  const Vec3 scale = glm::abs(transform().lossyScale());
  return _radius * std::max(scale.x, scale.z);
}

void NavMeshObstacle::OnEnable() { Navigation::Invalidate(); }
void NavMeshObstacle::OnDisable() { Navigation::Invalidate(); }

void Navigation::SetLayers(LayerMask ground, LayerMask blocking) {
  Module<Crowd>().SetLayers(ground, blocking);
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 position) { return Module<Crowd>().NearestPoint(position); }

void Navigation::Invalidate() {
  if (auto* crowd = FindModule<Crowd>()) crowd->Invalidate();
}

}  // namespace toepoke
