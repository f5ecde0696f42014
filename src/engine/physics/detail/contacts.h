#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet.h"

namespace toepoke::physics {

class Shape;

/// Remembers who touches whom, and turns the difference between two steps into callbacks.
class Contacts {
 public:
  void BeginSlice(int slice) { _slice = slice; }
  /// `normal` points from `b` towards `a`, and `velocity` is that of `b` relative to `a`.
  void AddCollision(const Shape& a, const Shape& b, Vec3 point, Vec3 normal, Vec3 velocity);
  void AddOverlap(const Shape& trigger, const Shape& visitor);
  /// Ends its contacts unreported, so that it starts without any when it is next enabled.
  void Forget(const Shape& shape);
  /// Behaviours may do anything in their callbacks, for the step is over by then.
  void Report();

 private:
  enum class Stage { Enter, Stay, Exit };
  struct Touch {
    uint64_t key = 0;  ///< The two shapes' ids and the kind of touch.
    int slice = 0;
    Stage stage = Stage::Enter;
    bool isTrigger = false;
    Ref<Collider> a, b;
    Vec3 point{0}, normal{0}, velocity{0};
  };

  Touch& Add(const Shape& a, const Shape& b, bool isTrigger);
  std::vector<Touch> TakeNews();
  static void Tell(const Touch& touch, bool tellA);

  std::vector<Touch> _current;
  std::vector<Touch> _last;  ///< By key.
  int _slice = 0;
};

}  // namespace toepoke::physics
