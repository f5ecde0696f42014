#pragma once

namespace toepoke {

/// How the values of two touching materials become one. Where they disagree, the later rule wins.
enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0;  ///< The share of the approach speed that is given back, above 2 m/s.
  MaterialCombine frictionCombine = MaterialCombine::Average;
  MaterialCombine bounceCombine = MaterialCombine::Average;
};

}  // namespace toepoke
