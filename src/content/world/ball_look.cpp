/*
 * Makes the meshes, shells, trails and particle bursts of the ball. PanelledBall works out a
 * football from an icosahedron, and serves again in other colours as the burning shell. The rest
 * return a Template, a name with a function that adds components to an object, so nothing is put
 * on an object until that function runs. Values that such a function needs are captured by copy,
 * because it runs after the call that made it has returned. The curves and AddShockwave are shared
 * among the effects.
 */
#include "content/world/ball_look.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/ribbons.h"

namespace toepoke {
namespace {

const Curve kShrink{{0, 1}, {0.6f, 0.8f}, {1, 0}};
const Gradient kFadeOut{{0, kWhite}, {1, WithAlpha(kWhite, 0)}};

// Without subdivision this is the plain solid with 12 corners and 20 faces, at radius 1.
// PanelledBall counts on the faces sharing their corners by index.
std::shared_ptr<Mesh> Icosahedron() {
  MeshBuilder builder;
  builder.Icosphere(1, 0);
  return builder.Build();
}

/// A rounded panel through `corners`, which may come in any order, edged with its half of the seam.
void AddPanel(MeshBuilder& ball, std::vector<Vec3> corners, Color color, Color seam) {
  // The centre is the mean of the corners. As the ball lies round the origin, it also points
  // straight out of the panel, and so serves as the axis about which the corners are sorted.
  Vec3 centre(0);
  for (Vec3 corner : corners) centre += corner / static_cast<float>(corners.size());
  // A copy, since the sort moves corners[0] while it still compares against it.
  const Vec3 first = corners[0] - centre;
  // Angles run from -180 to 180 degrees. In a hexagon the corner opposite the first may come out
  // at either end, which gives the same ring, since only the order round the panel matters.
  std::sort(corners.begin(), corners.end(), [&](Vec3 a, Vec3 b) {
    return SignedAngle(first, a - centre, centre) < SignedAngle(first, b - centre, centre);
  });
  const int sides = static_cast<int>(corners.size());
  // Builds the band between two fractions of the way from the centre to the rim. The normals point
  // straight out from the middle of the ball, so that the panels are shaded as one round surface.
  const auto ring = [&](float inner, float outer) {
    return ball
        .Surface(2 * sides, 1,
                 [&](float u, float v) {
                   // Even steps land on a corner, odd ones halfway along an edge. In a hexagon,
                   // step 2 averages corner 1 with itself, step 3 averages corners 1 and 2, and
                   // step 12 wraps to corner 0 to close the ring.
                   const int step = RoundToInt(u * 2 * sides);
                   const Vec3 edge = (corners[step / 2 % sides] + corners[(step + 1) / 2 % sides]) / 2.f;
                   // Scaling each point to the radius pushes the flat panel out onto the sphere;
                   // the extra points at mid-edge make the rim follow it more closely.
                   return Normalized(Lerp(centre, edge, Lerp(inner, outer, v))) * kBallModelRadius;
                 })
        .Edit([](Vertex& vertex) { vertex.normal = Normalized(vertex.position); });
  };
  // The seam takes the outer 8%. Both bands meet at 0.92, so no gap opens between them.
  ring(0, 0.92f).Paint(color);
  ring(0.92f, 1).Paint(seam);
}

/// Lets the specks above it fly only while the trail is being laid.
class TrailSpecks : public Component {
  // Needs both components on its own object. The flag is copied every frame, so code that switches
  // the trail need not know of the specks.
  void LateUpdate() override {
    GetComponent<ParticleSystem>()->emitting = GetComponent<TrailRenderer>()->emitting;
  }
};

/// A ring that spreads and fades where a burst begins.
void AddShockwave(GameObject& burst, float size, bool playOnAwake = false) {
  // One still particle that grows from a fifth of `size` to all of it in 0.28 seconds. It has a
  // child of its own because the callers put the ParticleSystem of the main burst on `burst`
  // itself.
  burst.AddChild("Shockwave")
      .AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                     .playOnAwake = playOnAwake,
                                                     .bursts = {{0, 1}},
                                                     .lifetime = 0.28f,
                                                     .speed = 0,
                                                     .size = size,
                                                     .sizeOverLife = {{0, 0.2f}, {0.4f, 0.8f}, {1, 1}},
                                                     .colorOverLife = kFadeOut,
                                                     .look = SpriteShape::Ring,
                                                     .onTop = true});
}

}  // namespace

// Each of the 20 faces gives a hexagon and each of the 12 corners a pentagon, 32 panels in all.
// The cutting is done at radius 1, and AddPanel brings the points to kBallModelRadius.
std::shared_ptr<Mesh> PanelledBall(const BallColors& colors) {
  // Cutting the twelve corners off an icosahedron leaves a pentagon at each and a hexagon on every face.
  const std::shared_ptr<Mesh> frame = Icosahedron();
  // Indexed by the corners of the frame; each list fills up with five points as the faces round
  // that corner are visited.
  std::vector<std::vector<Vec3>> pentagons(frame->vertices.size());
  MeshBuilder ball;
  for (size_t face = 0; face < frame->indices.size(); face += 3) {
    std::vector<Vec3> hexagon;
    for (int k = 0; k < 3; ++k) {
      const uint32_t from = frame->indices[face + k], to = frame->indices[face + (k + 1) % 3];
      const Vec3 a = frame->vertices[from].position, b = frame->vertices[to].position;
      hexagon.insert(hexagon.end(), {Lerp(a, b, 1 / 3.f), Lerp(b, a, 1 / 3.f)});
      // Only the cut next to `from` is added. The neighbouring face walks this edge the other way
      // and adds the one next to `to`, so no point comes twice. This holds as long as all faces
      // wind the same way.
      pentagons[from].push_back(Lerp(a, b, 1 / 3.f));
    }
    AddPanel(ball, hexagon, colors.hexagons, colors.seams);
  }
  // The seam gets the pentagon's own colour, so the line shows only on the side of the hexagons.
  for (const std::vector<Vec3>& pentagon : pentagons)
    AddPanel(ball, pentagon, colors.pentagons, colors.pentagons);

  MeshBuilder shadow;
  shadow.Icosphere(kBallModelRadius, 1);
  std::shared_ptr<Mesh> mesh = ball.Build();
  mesh->shadowProxy = shadow.Build();
  return mesh;
}

Template ReinforcedLook() {
  return {"Reinforced", [](GameObject& object) {
            const auto shell = SharedMesh("ball/steel", [] {
              MeshBuilder steel;
              steel.Icosphere(kBallModelRadius * 1.12f, 2).Paint(Rgb(0x56617d));
              const std::shared_ptr<Mesh> frame = Icosahedron();
              for (const Vertex& corner : frame->vertices) {
                // The profile is measured from the centre of the ball, so turning it towards the
                // corner is enough to place it. Its base at 0.3 is hidden within the shell, whose
                // radius is 0.336, and the tip stands out by about 0.16.
                steel.Lathe({{0.1f, 0.3f}, {0, 0.5f}}, 8)
                    .Rotate(FromToRotation(kUp, corner.position))
                    .Paint(Rgb(0xffc533));
              }
              return steel.Build();
            });
            object.AddComponent<MeshRenderer>(shell, MakeMaterial({.gloss = 0.8f, .rim = 0.5f}));
          }};
}

Template ReinforcedLookV2() {
  return {
      "ReinforcedV2", [](GameObject& object) {
        const auto shell = SharedMesh("ball/fire", [] {
          return PanelledBall({Rgb(0xff7a1f), Rgb(0x5c1a1a), Rgb(0xffe95c)});
        });
        GameObject& core = object.AddChild("Core");
        // PanelledBall has a fixed radius, so the child is scaled up to cover the ball. The flames
        // are on another child and keep their own size.
        core.transform().localScale(1.12f);
        core.AddComponent<MeshRenderer>(shell, MakeMaterial({.rim = 0.9f, .glow = 0.5f}));
        object.AddChild("Flames").AddComponent<ParticleSystem>(ParticleSettings{
            .looping = true,
            .playOnAwake = true,
            .rate = 45,
            .rateOverDistance = 2,
            .radius = 0.3f,
            .lifetime = {0.3f, 0.5f},
            .speed = 0.4f,
            .size = {0.3f, 0.5f},
            .spin = {-120, 120},
            .gravity = -9,
            .sizeOverLife = kShrink,
            .colorOverLife = {{0, Rgb(0xffee70, 0.9f)}, {0.5f, Rgb(0xff7a1f, 0.8f)}, {1, Rgb(0xe02a2a, 0)}},
            .look = SpriteShape::Puff});
      }};
}

Template GrassTrail(Color color, SpriteShape specks) {
  // Captured by copy, as the template outlives the call: FindBiome keeps it in a BiomeConfig.
  return {"GrassTrail", [=](GameObject& object) {
            auto& trail = object.AddComponent<TrailRenderer>();
            trail.time = 0.55f;
            trail.style = {.width = 0.62f,
                           .widthCurve = {{0, 1}, {1, 0.35f}},
                           .colors = {{0, WithAlpha(color, 0.7f)}, {1, WithAlpha(color, 0)}},
                           .look = SpriteShape::Streak,
                           .flat = true,
                           .order = -1};
            object.AddComponent<ParticleSystem>(ParticleSettings{
                .looping = true,
                .playOnAwake = true,
                .maxParticles = 40,
                .rateOverDistance = 2.2f,
                .shape = EmitShape::Cone,
                .radius = 0.2f,
                .angle = 50,
                .lifetime = {0.3f, 0.5f},
                .speed = {1, 2.2f},
                .size = specks == SpriteShape::Square ? Spread(0.05f, 0.09f) : Spread(0.1f, 0.2f),
                .spin = {-300, 300},
                .colors = {color},
                .gravity = 11,
                .sizeOverLife = kShrink,
                .look = specks});
            object.AddComponent<TrailSpecks>();
          }};
}

Template AirTrail() {
  return {"AirTrail", [](GameObject& object) {
            auto& trail = object.AddComponent<TrailRenderer>();
            trail.emitting = false;
            trail.time = 0.4f;
            trail.style = {
                .width = 0.85f,
                .widthCurve = {{0, 1}, {1, 0.1f}},
                .colors = {{0, Rgb(0xffffff, 0.85f)}, {0.4f, Rgb(0xffe98a, 0.55f)}, {1, Rgb(0xffb347, 0)}},
                .look = SpriteShape::Streak};
            auto& puffs = object.AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                                               .playOnAwake = true,
                                                                               .maxParticles = 60,
                                                                               .rateOverDistance = 2,
                                                                               .radius = 0.15f,
                                                                               .lifetime = {0.3f, 0.5f},
                                                                               .speed = 0.4f,
                                                                               .size = {0.3f, 0.5f},
                                                                               .sizeOverLife = kShrink,
                                                                               .colorOverLife = kFadeOut,
                                                                               .look = SpriteShape::Puff});
            // The system runs from the start, but gives off nothing until `emitting` is set.
            // Nothing ties it to the trail here, unlike in GrassTrail, so either can be switched
            // on alone.
            puffs.emitting = false;
          }};
}

Template KickParticles() {
  return {"KickParticles", [](GameObject& object) {
            object.AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                                 .bursts = {{0, 10}},
                                                                 .lifetime = {0.25f, 0.45f},
                                                                 .speed = {4, 8},
                                                                 .size = {0.25f, 0.5f},
                                                                 .colors = {kWhite, Rgb(0xfff3b0)},
                                                                 .drag = 7,
                                                                 .sizeOverLife = kShrink,
                                                                 .look = SpriteShape::Sparkle});
            AddShockwave(object, 2);
          }};
}

Template TackleParticles() {
  return {"TackleParticles", [](GameObject& object) {
            object.AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                                 .bursts = {{0, 9}},
                                                                 .lifetime = {0.4f, 0.65f},
                                                                 .speed = {5, 9},
                                                                 .size = {0.3f, 0.55f},
                                                                 .spin = {-400, 400},
                                                                 .colors = {Rgb(0xffd92e), Rgb(0xfff3b0)},
                                                                 .gravity = 8,
                                                                 .drag = 4,
                                                                 .sizeOverLife = kShrink,
                                                                 .look = SpriteShape::Star});
            AddShockwave(object, 2.6f);
          }};
}

Template ScoreParticles() {
  return {
      "ScoreParticles", [](GameObject& object) {
        object.AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                             .playOnAwake = true,
                                                             .bursts = {{0, 26}},
                                                             .lifetime = {0.6f, 1},
                                                             .speed = {8, 20},
                                                             .size = {0.6f, 1.1f},
                                                             .spin = {-300, 300},
                                                             .colors = {Rgb(0xffd92e), kWhite, Rgb(0xff9f2e)},
                                                             .gravity = 6,
                                                             .drag = 3.5f,
                                                             .sizeOverLife = kShrink,
                                                             .look = SpriteShape::Star,
                                                             .order = 1});
        // The ring is a system of its own, so it must be told to start on awake just as the stars
        // are.
        AddShockwave(object, 9, true);
      }};
}

Template ScoreParticlesV2() {
  // Flows for 0.9 seconds at 110 a second, about 99 stars, where ScoreParticles throws 26 at once.
  const ParticleSettings fountain{.duration = 0.9f,
                                  .playOnAwake = true,
                                  .rate = 110,
                                  .shape = EmitShape::Cone,
                                  .angle = 28,
                                  .lifetime = {0.7f, 1},
                                  .speed = {13, 21},
                                  .size = {0.4f, 0.8f},
                                  .colors = {Rgb(0xffd92e), Rgb(0xfff3a8)},
                                  .gravity = 25,
                                  .sizeOverLife = kShrink,
                                  .look = SpriteShape::Star,
                                  .order = 1};
  return {"ScoreParticlesV2", [fountain](GameObject& object) {
            object.AddComponent<ParticleSystem>(fountain);
            AddShockwave(object, 9, true);
          }};
}

}  // namespace toepoke
