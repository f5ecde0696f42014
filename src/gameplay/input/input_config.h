/*
 * Holds the tuning of the joystick and of how strongly it pulls the ball, with joystick distances
 * in inches so that they feel alike on screens of any density.
 */
#pragma once

#include "engine/core/curve.h"
#include "engine/core/fields.h"

namespace toepoke {

/// The virtual joystick, whose centre is where the finger came down.
struct Joystic {
  float size = 0;
  float dragSize = 0;
  float ballMaxSpeed = 0;
  FIELDS(size, "Inches of pull for full speed", dragSize, "Inches at which the centre trails the finger",
         ballMaxSpeed, "Metres a second");

  float DragSizeSqr() const { return dragSize * dragSize; }
};

struct InputConfig {
  // Read at the share of the block that has passed, from 0 to 1; the result is clamped to 0 to 1
  // and scales `dragInputBlendFactor`.
  Curve inputReleaseCurve;
  float blockTimeAfterForce = 0;
  float dragInputBlendFactor = 0;
  Joystic joystic;
  FIELDS(inputReleaseCurve, "How steering comes back during a block", blockTimeAfterForce,
         "Seconds of weak steering after a force field or a hole", dragInputBlendFactor,
         "Share of the way to the joystick's velocity that the ball makes in a step", joystic);
};

}  // namespace toepoke
