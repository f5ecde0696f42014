/*
 * Builds a fence as one object: a box collider that stops the ball, and a mesh in the biome's
 * colours. BuildFence reads the sizes, adds the collider, and gives BiomeMesh a builder that
 * captures length and net. That builder draws the boards, and the cords and posts too if the net
 * is higher than the boards.
 */
#include "content/world/fence.h"

#include <fmt/core.h>

#include "content/world/biomes.h"
#include "content/world/level_settings.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "gameplay/cameras/camera_targets.h"
#include "model/layers.h"

namespace toepoke {
namespace {

constexpr float kBoardHeight = 1.1f;
constexpr float kBoardLength = 4;
constexpr float kThickness = 0.4f;
/// Unseen, above the boards: a ball that a tackle has sent bouncing stays in.
constexpr float kLip = 0.7f;
constexpr float kMesh = 1;

/// Slippery, so that a dribble slides along it. A net gives almost nothing back, or a shot would fly out on
/// the other side.
PhysicsMaterial Padding(bool hasNet) {
  // With Minimum the lower value of the two touching materials counts, so a grippy or lively ball
  // cannot raise these.
  return {.friction = 0.05f,
          .bounciness = hasNet ? 0.12f : 0.35f,
          .frictionCombine = MaterialCombine::Minimum,
          .bounceCombine = MaterialCombine::Minimum};
}

// Boards are stretched to fill the length: 20 gives 5 of 4, and 5 gives one of 5. The floor of 1
// keeps AddBoards from dividing by zero.
int BoardsIn(float length) { return std::max(RoundToInt(length / kBoardLength), 1); }

void AddBoards(MeshBuilder& mesh, float length, const Biome& biome) {
  const int boards = BoardsIn(length);
  const float each = length / boards;
  for (int i = 0; i < boards; ++i) {
    const Vec3 middle(0, kBoardHeight / 2, (i + 0.5f) * each - length / 2);
    const Color color = i % 2 ? biome.primary : biome.structure;
    mesh.Box({kThickness, kBoardHeight, each}).At(middle).Paint(Shade(color, 0.9f), color).Glow(0.35f);
    for (float along : {-0.27f, 0.f, 0.27f}) {
      // The diamonds stand 0.02 proud of the boards, or the two faces would flicker through one
      // another.
      const float x = kThickness / 2 + 0.02f, z = along * each, size = along == 0 ? 0.36f : 0.2f;
      mesh.Polygon({{x, 0, z - size * 1.5f}, {x, size, z}, {x, 0, z + size * 1.5f}, {x, -size, z}})
          .At(middle)
          .Paint(biome.secondary)
          .Glow(0.7f)
          .MirrorX();
    }
  }
  mesh.Rod({0, kBoardHeight, -length / 2}, {0, kBoardHeight, length / 2}, kThickness * 0.62f)
      .Paint(biome.neon ? biome.secondary : kWhite)
      .Glow(biome.neon ? 0.9f : 0.3f);
}

void AddNet(MeshBuilder& mesh, float length, float height, const Biome& biome) {
  constexpr float kCord = 0.022f;
  const float end = length / 2;
  const auto cord = [&](float bottom, float top, float from, float to) {
    mesh.Polygon({{0, bottom, from}, {0, top, from}, {0, top, to}, {0, bottom, to}})
        .Paint(kWhite)
        .Glow(0.8f)
        .TwoSided();
  };
  // Counted down from the top, so that the odd cell is left at the boards: a height of 4 puts
  // cords at 3 and 2.
  for (float y = height - kMesh; y > kBoardHeight; y -= kMesh) cord(y - kCord, y + kCord, -end, end);
  for (float z = kMesh / 2 - end; z < end; z += kMesh) cord(kBoardHeight, height, z - kCord, z + kCord);
  mesh.Rod({0, height, -end}, {0, height, end}, 0.07f).Paint(kWhite).Glow(0.5f);
  // Half as many spans as boards, rounded up, with a post at both ends: a length of 20 has 5
  // boards, 3 spans and 4 posts.
  const int spans = (BoardsIn(length) + 1) / 2;
  for (int i = 0; i <= spans; ++i) {
    const float z = length * i / spans - end;
    mesh.Rod({0, 0, z}, {0, height + 0.2f, z}, 0.13f).Paint(kWhite).Glow(0.3f);
    mesh.Sphere(0.26f, 6).At({0, height + 0.3f, z}).Paint(biome.secondary).Glow(0.5f);
  }
}

}  // namespace

void BuildFence(GameObject& object, const Json& settings) {
  const float length = ReadSize(settings, "length", 20.f);
  const float net = settings.Has("net") ? ReadSize(settings, "net", 1.f) : 0;
  // Without a net the box is still 1.8 high; a net of 4 makes it 4.
  const float height = std::max(net, kBoardHeight + kLip);
  object.layer(Layers::kObstacles).AddComponent<SeeThrough>();
  if (net > kBoardHeight) object.AddComponent<CameraFence>();
  object.AddComponent<BoxCollider>(Vec3(kThickness, height, length))
      .center(kUp * (height / 2))
      .material(Padding(net > 0));
  object.AddComponent<BiomeMesh>(
      fmt::format("fence {} {}", length, net),
      [length, net](const Biome& biome) {
        MeshBuilder fence, shadow;
        AddBoards(fence, length, biome);
        if (net > kBoardHeight) AddNet(fence, length, net, biome);
        // A little narrower and lower than the boards, so that it stays inside them. The net is
        // left out.
        shadow.Box({kThickness - 0.1f, kBoardHeight, length}).At(kUp * (kBoardHeight / 2 - 0.05f));
        std::shared_ptr<Mesh> mesh = fence.Build();
        mesh->shadowProxy = shadow.Build();
        return mesh;
      },
      MakeMaterial({.receiveShadows = false}));
}

}  // namespace toepoke
