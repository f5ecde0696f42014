#include "content/physics_setup.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "model/layers.h"

namespace toepoke {

void SetUpPhysics() {
  using namespace Layers;
  // Strong enough for a full flick to peak at 2.9 m, under the bar.
  Physics::gravity({0, -25, 0});

  // Each line adds one layer to those above it. Layers that only rays or cameras look at meet nothing.
  for (int layer = 0; layer < 32; ++layer) Physics::SetLayerCollisions(layer, 0);
  const LayerMask solids = MaskOf(kDefault, kGround, kObstacles);
  const LayerMask volumes = MaskOf(kBallTriggers, kHoles, kPickups);
  Physics::SetLayerCollisions(kDefault, solids);
  Physics::SetLayerCollisions(kObstacles, solids | MaskOf(kHoles));
  Physics::SetLayerCollisions(kRagdolls, solids | MaskOf(kRagdolls, kHoles));
  Physics::SetLayerCollisions(kRagdollGroundOnly, MaskOf(kGround));
  Physics::SetLayerCollisions(kBall, solids | volumes | MaskOf(kRagdolls));
  Physics::SetLayerCollisions(kInHole, MaskOf(kDefault, kHoles));
  Physics::SetLayerCollisions(kBlades, MaskOf(kRagdolls));
  Physics::SetLayerCollisions(kTrinkets, MaskOf(kBall, kMagnet));

  Navigation::SetLayers(MaskOf(kGround), MaskOf(kDefault, kObstacles));
}

}  // namespace toepoke
