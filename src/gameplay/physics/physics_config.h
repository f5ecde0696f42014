/*
 * Holds the tuning values for physics, of which the ground and hole casts use the ray length and
 * the two masks.
 */
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"

namespace toepoke {

struct PhysicsConfig {
  struct Drag {
    float air = 0;
    float ground = 0;
    float stopTreshold = 0;
    FIELDS(air, ground, stopTreshold);
  };
  struct WallBounce {
    float minSpeed = 0;
    float lerpEndSpeed = 0;
    float bouncyness = 0;
    FIELDS(minSpeed, lerpEndSpeed, bouncyness);
  };
  struct GroundCheck {
    float rayLength = 0;
    int layerMask = 0;
    FIELDS(rayLength, "Metres below the ball within which it counts as grounded", layerMask,
           "One bit for each layer of model/layers.h");
  };

  /// No system reads these two: the ball's template sets its drag and its bounce.
  Drag drag;
  WallBounce wallBounce;

  GroundCheck groundCheck;
  // Passed to the raycast as a mask, not as a layer index: layer 9 alone would be 1 << 9 = 512.
  int holeLayer = 0;
  FIELDS(drag, wallBounce, groundCheck, holeLayer, "The mask of the hole volumes");
};

}  // namespace toepoke
