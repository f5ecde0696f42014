#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh_agent.h"

class dtCrowd;
class dtNavMesh;

namespace toepoke::navigation {

/// The run's navigation mesh and the agents on it. Private to this folder.
class Crowd : public Object {
 public:
  Crowd();

  void SetLayers(LayerMask ground, LayerMask blocking);
  void Invalidate();
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  bool IsOnMesh(Vec3 position);
  std::optional<Vec3> NearestPoint(Vec3 position);

 private:
  static constexpr int kNoSlot = -1;

  struct Member {
    Ref<NavMeshAgent> agent;
    int slot = kNoSlot;           ///< In the Detour crowd.
    Vec3 position{0};             ///< Where its object was when the two last agreed.
    std::optional<Vec3> heading;  ///< The destination that its path was planned for.
  };

  void Update();
  void BakeIfStale();
  void Steer(Member& member);
  void Move(Member& member, float seconds);
  void FreeSlot(Member& member);

  LayerMask _ground = kAllLayers;
  LayerMask _blocking = 0;
  bool _stale = true;
  int64_t _staleSince = 0;  ///< The frame.
  std::shared_ptr<dtNavMesh> _mesh;
  std::shared_ptr<dtCrowd> _crowd;
  std::vector<Member> _members;
};

}  // namespace toepoke::navigation
