#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/component.h"

namespace toepoke {

struct Biome;

/// The pitch is drawn after what stands on it, and after the lids that cut the holes in it.
inline constexpr int kHoleLidOrder = 1;
inline constexpr int kPitchOrder = 2;

/// A floating piece of pitch, its top at its object's origin. Pieces that touch or overlap at one height read
/// as one field: the stripes run on, and the rim and the lines go round the whole.
class PitchPiece : public Component {
 public:
  /// Convex, clockwise from above, as (x, z).
  std::vector<Vec2> outline;

  /// Whether a point lies on its top.
  bool Covers(Vec3 world) const;
  Bounds bounds() const;
};

/// All the pitch of one level.
class Ground {
 public:
  explicit Ground(const Scene& level);

  bool Covers(Vec3 world) const;
  /// Whether any piece, at any height, comes within about `distance` of a point.
  bool IsNear(Vec3 world, float distance) const;
  Bounds bounds() const;
  const std::vector<Ref<PitchPiece>>& pieces() const { return _pieces; }

 private:
  std::vector<Ref<PitchPiece>> _pieces;
};

/// Paints the stretches of a level line that lie within the touchlines.
void PaintLine(MeshBuilder& mesh, const Ground& ground, const Biome& biome, const std::vector<Vec3>& path);

/// Settings: "size": [width, length].
void BuildPitch(GameObject& object, const Json& settings);
/// Settings: "radius".
void BuildRoundPitch(GameObject& object, const Json& settings);

}  // namespace toepoke
