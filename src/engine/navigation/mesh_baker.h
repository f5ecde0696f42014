#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;

namespace toepoke::navigation {

/// Triangles are three world points each.
struct Scenery {
  struct Cutout {
    Vec3 center;
    float radius;
  };

  std::vector<Vec3> ground;
  std::vector<Vec3> blocking;
  std::vector<Cutout> cutouts;
};

/// Null when there is nowhere to walk.
std::shared_ptr<dtNavMesh> BakeMesh(const Scenery& scenery);

}  // namespace toepoke::navigation
