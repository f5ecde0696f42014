/*
 * Models the pieces of turf a level is played on, and answers where there is ground. A PitchPiece
 * holds a convex outline, and Ground gathers the pieces of a scene so that Covers can test a point
 * against them together. PitchModeller uses those tests to leave out lines and rims where pieces
 * adjoin, working in world space and turning the result back into the piece's own space at the
 * end. ForEachStretch finds the runs where a test holds, Paths joins them, and AddStroke or AddRim
 * gives them shape. Outlines must run clockwise seen from above, as Outward and Covers both depend
 * on it.
 */
#include "content/world/pitch.h"

#include "content/world/biomes.h"
#include "content/world/level_settings.h"
#include "content/world/props.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "model/layers.h"

namespace toepoke {
namespace {

constexpr float kStripe = 4;
constexpr float kThickness = 2;
constexpr float kRimRadius = 0.42f;
constexpr float kLineInset = 0.9f;
constexpr float kLineWidth = 0.22f;
// Lifts lines off the turf, which would otherwise flicker through them. Specks go half as high and
// so stay under the lines.
constexpr float kLineLift = 0.02f;

Vec3 Flat(Vec2 point) { return {point.x, 0, point.y}; }

/// Calls `found` for each stretch of a segment along which `test` holds.
void ForEachStretch(Vec3 from, Vec3 to, const std::function<bool(Vec3)>& test,
                    const std::function<void(Vec3, Vec3)>& found) {
  // Steps of at most 0.1: a length of 0.35 gives 4. The test is made at the middle of a step, so a
  // stretch's ends are right to within about a step.
  const int steps = std::max(1, CeilToInt(Distance(from, to) / 0.1f));
  const auto at = [&](float step) { return LerpUnclamped(from, to, step / steps); };
  // Runs one step past the last, where `holds` is false, to close a stretch that reaches the end.
  // If steps 1 and 2 of 4 hold, `found` gets the points at 1 and 3.
  for (int step = 0, start = -1; step <= steps; ++step) {
    const bool holds = step < steps && test(at(step + 0.5f));
    if (holds && start < 0) start = step;
    if (!holds && start >= 0) found(at(std::exchange(start, -1)), at(step));
  }
}

/// The part of a convex polygon on which `side` is not negative.
std::vector<Vec3> Clip(const std::vector<Vec3>& polygon, const std::function<float(Vec3)>& side) {
  std::vector<Vec3> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float here = side(a), next = side(b);
    // A corner exactly on the line is kept once, as the product below is then zero and adds no
    // second point. Where the sign changes, the crossing is found by proportion: 1 here and -3
    // next gives a quarter of the way.
    if (here >= 0) kept.push_back(a);
    if (here * next < 0) kept.push_back(Lerp(a, b, here / (here - next)));
  }
  return kept;
}

/// Paints the line through `path`, mitred at its bends, with square caps unless it ends where it began.
void AddStroke(MeshBuilder& mesh, const Biome& biome, std::vector<Vec3> path, Vec3 up) {
  const int last = static_cast<int>(path.size()) - 1;
  const bool closed = Distance(path[0], path[last]) < 0.01f;
  const auto heading = [&](int from) {
    // On a closed path, index -1 wraps to the last segment and `last` to the first, so the seam is
    // mitred like any other bend. On an open one the ends use their only segment.
    from = closed ? (from + last) % last : Clamp(from, 0, last - 1);
    return Normalized(path[from + 1] - path[from]);
  };
  if (!closed) {
    path[0] -= heading(0) * (kLineWidth * 0.4f);
    path[last] += heading(last) * (kLineWidth * 0.4f);
  }
  const auto edge = [&](float u, float v) {
    const int i = RoundToInt(v * last);
    const Vec3 along = Normalized(heading(i - 1) + heading(i));
    // Across a bend the line must be wider to keep its width along both arms: at 90 degrees, 0.22
    // / 0.707 = 0.31. The limit of 0.5 stops a sharp bend from growing past twice the width.
    const float width = kLineWidth / std::max(Dot(along, heading(i)), 0.5f);
    return path[i] + Cross(up, along) * (width * (u - 0.5f)) + up * kLineLift;
  };
  mesh.Surface(1, last, edge).Paint(biome.pitch.line).Glow(biome.neon);
}

/// Fog is worked out at the vertices, so a long run needs some on the way.
std::vector<Vec3> Divided(Vec3 from, Vec3 to) {
  // A run of 50 becomes 5 lengths of 10, with 6 points. The minimum of 1 keeps both ends of a
  // short run.
  const int lengths = std::max(CeilToInt(Distance(from, to) / 12), 1);
  std::vector<Vec3> path;
  for (int i = 0; i <= lengths; ++i) path.push_back(Lerp(from, to, static_cast<float>(i) / lengths));
  return path;
}

/// Gathers stretches that follow on from each other into one path.
class Paths {
 public:
  void Add(Vec3 from, Vec3 to) {
    // Looks at the end of the latest path alone, so stretches must be added in order along the
    // outline. The point they share is skipped below, as a repeated point would have no heading.
    if (all.empty() || Distance(all.back().back(), from) > 0.01f) all.push_back({from});
    const std::vector<Vec3> run = Divided(from, to);
    all.back().insert(all.back().end(), run.begin() + 1, run.end());
  }

  std::vector<std::vector<Vec3>> all;
};

/// Builds one piece's mesh, in world space so that it can match its neighbours.
class PitchModeller {
 public:
  // Takes in the ground of the whole scene, so the mesh depends on which neighbours exist at this
  // moment. The piece and the biome are held by reference and must outlive the modeller.
  PitchModeller(const PitchPiece& piece, const Biome& biome)
      : _piece(piece), _biome(biome), _ground(piece.gameObject().scene()), _up(piece.transform().up()) {
    for (Vec2 corner : piece.outline) _corners.push_back(piece.transform().TransformPoint(Flat(corner)));
  }

  std::shared_ptr<Mesh> Build() {
    // Traces the full outline before drawing, since a path on a round pitch runs on over many
    // sides.
    for (size_t i = 0; i < _corners.size(); ++i) {
      TraceTouchline(_corners[i], _corners[(i + 1) % _corners.size()]);
      TraceRim(_corners[i], _corners[(i + 1) % _corners.size()]);
    }
    for (const std::vector<Vec3>& path : _touchlines.all) AddStroke(_mesh, _biome, path, _up);
    for (const std::vector<Vec3>& path : _rims.all) AddRim(path);
    AddSpecks();
    AddTurf();
    AddCliff();
    const Transform& space = _piece.transform();
    MeshBuilder local;
    local.Add(_mesh).Edit([&](Vertex& vertex) {
      vertex.position = space.InverseTransformPoint(vertex.position);
      vertex.normal = space.InverseTransformDirection(vertex.normal);
    });
    return local.Build();
  }

 private:
  // Points away from the turf only for a clockwise outline: a side running towards +z on the left
  // gives -x.
  Vec3 Outward(Vec3 from, Vec3 to) const { return Normalized(Cross(to - from, _up)); }

  /// Mown stripes across the way of play, and fainter ones along it.
  void AddTurf() {
    const Bounds box = _piece.bounds();
    // Stripes are counted from the world's origin, not the piece's, so they run on unbroken from
    // one piece to the next.
    for (int row = FloorToInt(box.min.z / kStripe); row * kStripe < box.max.z; ++row) {
      const auto band = Clip(Clip(_corners, [&](Vec3 p) { return p.z - row * kStripe; }),
                             [&](Vec3 p) { return (row + 1) * kStripe - p.z; });
      // Columns are shifted by half a stripe, so that one is centred on x = 0. For x from -10 to
      // 10 they go from -2, covering -10 to -6, up to 2, covering 6 to 10.
      for (int column = FloorToInt(box.min.x / kStripe + 0.5f); (column - 0.5f) * kStripe < box.max.x;
           ++column) {
        const auto cell = Clip(Clip(band, [&](Vec3 p) { return p.x - (column - 0.5f) * kStripe; }),
                               [&](Vec3 p) { return (column + 0.5f) * kStripe - p.x; });
        // `& 1` also tells odd from even for the negative rows and columns, where % could give -1.
        const Color color =
            Shade(row & 1 ? _biome.pitch.stripe : _biome.pitch.grass, column & 1 ? 0.972f : 1);
        _mesh.Polygon(cell).Paint(color);
      }
    }
  }

  void TraceTouchline(Vec3 from, Vec3 to) {
    const Vec3 out = Outward(from, to), along = Normalized(to - from);
    const bool round = _corners.size() > 4;
    // A straight side may run on past its end, to meet the line of a neighbour.
    const float overrun = round ? -kLineInset * std::tan(kPi / _corners.size()) : kLineInset;
    const Vec3 reach = along * (round ? 0 : kLineInset - 0.01f);
    const auto isOnBoundary = [&](Vec3 point) {
      const Vec3 beyond = point + out * (kLineInset + 0.05f), edge = point + out * (kLineInset - 0.05f);
      return _ground.Covers(edge + reach) && _ground.Covers(edge - reach) &&
             !(_ground.Covers(beyond + reach) && _ground.Covers(beyond - reach));
    };
    ForEachStretch(from - out * kLineInset - along * overrun, to - out * kLineInset + along * overrun,
                   isOnBoundary, [&](Vec3 a, Vec3 b) { _touchlines.Add(a, b); });
  }

  void TraceRim(Vec3 from, Vec3 to) {
    // With its middle 0.32 down and a radius of 0.42, the tube stands 0.1 above the turf.
    const Vec3 out = Outward(from, to), sunk = -_up * (kRimRadius - 0.1f);
    const auto isExposed = [&](Vec3 point) { return !_ground.Covers(point + out * 0.05f); };
    ForEachStretch(from, to, isExposed, [&](Vec3 a, Vec3 b) {
      // A tube would pinch at a square corner, so there each side stands alone.
      if (_corners.size() == 4) return _rims.all.push_back(Divided(a + sunk, b + sunk));
      _rims.Add(a + sunk, b + sunk);
    });
  }

  void AddRim(const std::vector<Vec3>& path) {
    const float glow = _biome.neon ? 0.8f : 0;
    _mesh.Tube(path, kRimRadius, 8).Paint(_biome.pitch.rim).Glow(glow);
    // A ball at the start rounds the corner between two separate sides, and covers the seam of a
    // tube that goes all the way round.
    _mesh.Sphere(kRimRadius, 8).At(path.front()).Paint(_biome.pitch.rim).Glow(glow);
  }

  /// Little marks all over the turf, by which the eye tells the ball's speed.
  void AddSpecks() {
    const Transform& space = _piece.transform();
    const Vec3 size = _piece.bounds().size();
    // Half the diagonal, so that the grid covers the piece however it is turned. Points that miss
    // it are dropped below.
    const float reach = Length(size) / 2;
    RandomSource random(RoundToInt(space.position().z * 13 + reach));
    // Holds the number near 220 on large pitches: 40 by 100 gives a spacing of 4.26. At 20 by 50
    // the minimum of 2.6 applies. The jitter stays under half a spacing, so specks keep to their
    // own cells.
    const float spacing = std::max(2.6f, std::sqrt(size.x * size.z / 220));
    for (float z = -reach; z < reach; z += spacing) {
      for (float x = -reach; x < reach; x += spacing) {
        const Vec3 root =
            space.TransformPoint(Flat(Vec2(x, z) + random.insideUnitCircle() * (spacing * 0.48f)));
        if (!_piece.Covers(root)) continue;
        _mesh.Add(SpeckModel(_biome, random))
            .Rotate(FromToRotation(kUp, _up))
            .At(root + _up * (kLineLift / 2));
      }
    }
  }

  /// Layers of soil and rock that draw in to a keel.
  void AddCliff() {
    std::vector<Vec3> shore;
    for (size_t i = 0; i < _corners.size(); ++i) {
      const Vec3 from = _corners[i], to = _corners[(i + 1) % _corners.size()];
      const int steps = CeilToInt(Distance(from, to) / 4.5f);
      // Leaves out the end of a side, as the next one starts there; a doubled corner would add an
      // empty face to the cliff.
      for (int step = 0; step < steps; ++step)
        shore.push_back(Lerp(from, to, static_cast<float>(step) / steps));
    }
    const Vec3 centre = _piece.transform().position(), size = _piece.bounds().size();
    const float depth = Clamp(std::min(size.x, size.z) * 0.45f, 3.5f, 10);
    struct Stratum {
      float drop, shrink, roughness;
      Color color;
    };
    const Biome::Pitch& colors = _biome.pitch;
    // Drop below the turf, share of the way in to the centre, roughness and colour. The colour
    // belongs to the band above a ring, so the first one, with nothing above it, is never painted.
    // The last shrinks fully and has no roughness, so its points meet in a keel: at 20 by 50,
    // `depth` is 9 and the keel 10.5 down.
    const Stratum strata[] = {{0.3f, 0, 0, kBlack},
                              {1.5f, 0, 0.25f, colors.soil},
                              {1.5f + depth * 0.2f, 0.05f, 0.45f, Shade(colors.soil, 0.8f)},
                              {1.5f + depth * 0.6f, 0.3f, 0.8f, colors.rock},
                              {1.5f + depth, 1, 0, Shade(colors.rock, 0.8f)}};
    RandomSource random(shore.size());
    std::vector<Vec3> above;
    for (const Stratum& stratum : strata) {
      std::vector<Vec3> ring;
      for (Vec3 point : shore) {
        const Vec3 bump = random.insideUnitSphere() * Vec3(0.6f, 1.5f, 0.6f) * stratum.roughness;
        ring.push_back(Lerp(point, centre, stratum.shrink) - _up * stratum.drop + bump);
      }
      if (!above.empty()) {
        const int count = static_cast<int>(ring.size());
        _mesh
            .Surface(
                count, 1,
                [&](float u, float v) { return (v > 0 ? above : ring)[RoundToInt((1 - u) * count) % count]; })
            .Faceted()
            .PaintFaces([&](Vec3, Vec3) { return Shade(stratum.color, random.Range(0.92f, 1.06f)); });
      }
      above = std::move(ring);
    }
  }

  const PitchPiece& _piece;
  const Biome& _biome;
  const Ground _ground;
  const Vec3 _up;
  std::vector<Vec3> _corners;
  Paths _touchlines;
  Paths _rims;
  MeshBuilder _mesh;
};

void AddPiece(GameObject& object, std::vector<Vec2> outline) {
  object.layer(Layers::kGround);
  auto& piece = object.AddComponent<PitchPiece>();
  piece.outline = std::move(outline);
  auto& turf = object.AddChild("Turf")
                   .tag(Tags::kGroundVisual)
                   .AddComponent<BiomeMesh>(
                       [&piece](const Biome& biome) { return PitchModeller(piece, biome).Build(); },
                       MakeMaterial({.gloss = 0, .rim = 0, .order = kPitchOrder}));
  turf.castShadows = false;
}

}  // namespace

bool PitchPiece::Covers(Vec3 world) const {
  const Vec3 local = transform().InverseTransformPoint(world);
  // Points more than 0.1 above or below the piece are not on it, which keeps pieces at different
  // heights apart.
  if (std::abs(local.y) > 0.1f) return false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i], offset = ToVector2(local) - outline[i];
    // Positive means left of the side, which is outside on a clockwise outline. The small
    // allowance counts points on the edge as covered, so there is no gap between pieces that
    // touch.
    if (edge.x * offset.y - edge.y * offset.x > 1e-3f) return false;
  }
  return true;
}

Bounds PitchPiece::bounds() const {
  // Starts at the piece's own position, as an empty box could draw in the world's origin.
  Bounds box{transform().position(), transform().position()};
  for (Vec2 corner : outline) box.Encapsulate(transform().TransformPoint(Flat(corner)));
  return box;
}

// Takes the pieces as they are now; one added later needs a new Ground.
Ground::Ground(const Scene& level) {
  for (const Transform* root : level.roots()) {
    if (!root->gameObject().activeSelf()) continue;
    for (const auto& piece : root->gameObject().GetComponentsInChildren<PitchPiece>())
      _pieces.push_back(piece);
  }
}

bool Ground::Covers(Vec3 world) const {
  return std::any_of(_pieces.begin(), _pieces.end(), [&](const auto& piece) { return piece->Covers(world); });
}

bool Ground::IsNear(Vec3 world, float distance) const {
  return std::any_of(_pieces.begin(), _pieces.end(), [&](const auto& piece) {
    const Bounds box = piece->bounds();
    // Clamping finds the nearest point of the box, and height is ignored. With a box of 20 by 50
    // about the origin, the point (13, 5, 29) is 3 and 4 outside, so 5 away. It measures to the
    // box, which on a round pitch reaches past the turf at its corners.
    return Length(WithY(glm::clamp(world, box.min, box.max) - world, 0)) <= distance;
  });
}

Bounds Ground::bounds() const {
  Bounds all = _pieces.empty() ? Bounds{} : _pieces.front()->bounds();
  for (const Ref<PitchPiece>& piece : _pieces) {
    all.Encapsulate(piece->bounds().min);
    all.Encapsulate(piece->bounds().max);
  }
  return all;
}

void PaintLine(MeshBuilder& mesh, const Ground& ground, const Biome& biome, const std::vector<Vec3>& path) {
  const auto isInside = [&](Vec3 point) {
    const std::array offsets{kRight, -kRight, kForward, -kForward};
    // All four neighbours at 0.9 must be on the ground, so a line stops where the touchline runs
    // but carries on over the join between pieces.
    return std::all_of(offsets.begin(), offsets.end(),
                       [&](Vec3 offset) { return ground.Covers(point + offset * kLineInset); });
  };
  Paths inside;
  for (size_t i = 1; i < path.size(); ++i) {
    ForEachStretch(path[i - 1], path[i], isInside, [&](Vec3 a, Vec3 b) { inside.Add(a, b); });
  }
  for (const std::vector<Vec3>& stretch : inside.all) AddStroke(mesh, biome, stretch, kUp);
}

void BuildPitch(GameObject& object, const Json& settings) {
  const Vec2 size = ReadSize(settings, "size", Vec2(20, 50)), half = size / 2.f;
  AddPiece(object, {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}});
  // Its top is at height 0, level with the turf, and its bulk lies below.
  object.AddComponent<BoxCollider>(Vec3(size.x, kThickness, size.y)).center({0, -kThickness / 2, 0});
}

void BuildRoundPitch(GameObject& object, const Json& settings) {
  constexpr int kSides = 32;
  const float radius = ReadSize(settings, "radius", 10.f);
  std::vector<Vec2> outline;
  std::vector<Vec3> hull;
  for (int i = 0; i < kSides; ++i) {
    // Sine for x and cosine for z start at +z and go clockwise, the order that Covers needs.
    outline.push_back(Vec2(std::sin(2 * kPi * i / kSides), std::cos(2 * kPi * i / kSides)) * radius);
    // The collider takes its corners from the outline, so the ball drops off exactly where the
    // turf ends.
    hull.insert(hull.end(), {Flat(outline.back()), Flat(outline.back()) - kUp * kThickness});
  }
  AddPiece(object, outline);
  object.AddComponent<MeshCollider>(hull);
}

}  // namespace toepoke
