#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace toepoke {
class Collider;
}

namespace toepoke::bot {

inline constexpr float kBallRadius = 0.45f;
/// What a full pull of the joystick makes on level grass.
inline constexpr float kDribbleSpeed = 11.8f;

inline Vec3 Flat(Vec3 v) { return WithY(v, 0); }

/// One square metre of a level.
struct Cell {
  enum class Kind {
    Deadly,    ///< Thin air, a hole or a cactus.
    Solid,     ///< Within a ball's radius of something that will not budge.
    Launcher,  ///< The ball is thrown from here, so it is only entered on purpose.
    Loose,     ///< The ball can barge through.
    Grass,
  };

  Kind kind = Kind::Deadly;
  /// On the ground, if there is any.
  Vec3 middle{0};
  Vec3 normal = kUp;
  /// The height of whatever stands here, or of the ground.
  float top = kNoGround;
  bool hasGround = false;
  bool hasPickup = false;
  /// The trigger of the force field, trampoline or air stream here, and the height that it reaches.
  Ref<Collider> volume;
  float volumeTop = 0;
  /// The force of an air stream that blows across it.
  Vec3 wind{0};

  static constexpr float kNoGround = -1000;
  bool IsOpen() const { return kind == Kind::Grass || kind == Kind::Loose; }
};

/// A straight run over a ledge, a ramp or a launcher, to where the ball is under control again.
struct Jump {
  Vec3 start{0};
  Vec3 heading{0};
  Vec3 end{0};
  float seconds = 0;
};

/// What stands still in the loaded level, surveyed once with rays from above.
class Course {
 public:
  Course();

  float ballMass() const { return _ballMass; }
  int size() const { return static_cast<int>(_cells.size()); }
  /// The border is all thin air, and points beyond it belong to it.
  int IndexAt(Vec3 point) const;
  const Cell& operator[](int index) const { return _cells[index]; }
  const Cell& At(Vec3 point) const { return _cells[IndexAt(point)]; }
  /// Not for a cell of the border.
  int Neighbour(int index, int right, int forward) const { return index + right + forward * _width; }
  /// Whether a ball rolls from one open cell to its neighbour.
  bool Joins(int from, int to) const;

  /// Every jump that comes off, even when it is begun a little to one side.
  std::vector<Jump> FindJumps() const;
  /// Whether a full flick from a spot on the ground clears everything and enters the goal at `target`.
  bool HasShot(Vec3 from, Vec3 target) const;
  /// Whether a ball whose middle starts so and flies freely clears everything, for so long, from its first
  /// metre to its last two: those are under the crossbar, or where it comes down.
  bool Clears(Vec3 start, Vec3 velocity, float seconds) const;

 private:
  void Survey(Cell& cell) const;
  std::vector<Vec3> TakeOffHeadings(int index) const;
  std::optional<Jump> Foresee(Vec3 start, Vec3 heading) const;

  Bounds _bounds;
  float _ballMass = 0;
  int _width = 0;
  int _length = 0;
  std::vector<Cell> _cells;
};

}  // namespace toepoke::bot
