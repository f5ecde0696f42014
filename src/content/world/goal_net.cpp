/*
 * Hangs a net on a goal: one mesh to look at, and four thin boxes to stop the ball. AddNet puts
 * the mesh and NetBulge on one object and the boxes below it as children. When the ball strikes a
 * box, its NetPanel passes the hit up to NetBulge, which bends a copy of the mesh for 1.4 seconds.
 */
#include "content/world/goal_net.h"

#include "content/world/goal.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "gameplay/goal/goal_views.h"
#include "model/layers.h"

namespace toepoke {
namespace {

constexpr float kHalfWidth = kGoalWidth / 2;
constexpr float kMeshWidth = 0.5f;
// Multiply deadens even a lively ball: a bounciness of 0.6 comes out as 0.018.
constexpr PhysicsMaterial kNetting{.friction = 1,
                                   .bounciness = 0.03f,
                                   .frictionCombine = MaterialCombine::Maximum,
                                   .bounceCombine = MaterialCombine::Multiply};

constexpr int kNetTextureSize = 32;
constexpr TextureOptions kNetTextureOptions{.mipmaps = true, .repeat = true};

struct NetTexture {
  std::shared_ptr<Texture> cords = std::make_shared<Texture>(
      [] {
        return Image::Paint(kNetTextureSize, kNetTextureSize, [](Vec2 uv) {
          // The distance to the nearer of the tile's two middle lines. The blend is white up to
          // about 0.054 and dark from 0.085, so a cord's edge is softened over one texel of 32.
          const float fromCord = std::min(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f));
          // Dark between the cords, so that the goal's mouth stands out against the crowd.
          return Lerp(Rgb(0x4a66a8, 0.34f), kWhite, (0.085f - fromCord) * 32);
        });
      },
      kNetTextureOptions);
  std::shared_ptr<Texture> plain = std::make_shared<Texture>(
      [] { return Image::Paint(kNetTextureSize, kNetTextureSize, [](Vec2) { return kWhite; }); },
      kNetTextureOptions);
};

std::shared_ptr<Mesh> NetMesh() {
  MeshBuilder net;
  const auto panel = [&](int columns, int rows, int across, int along, const auto& point) {
    return net.Surface(columns, rows, point).Edit([=](Vertex& vertex) {
      // Taken from the position and not from u and v, so that a tile spans 0.5 along both chosen
      // axes, whatever the panel's size.
      vertex.uv = Vec2(vertex.position[across], vertex.position[along]) / kMeshWidth;
    });
  };
  const auto x = [](float u) { return Lerp(-kHalfWidth, kHalfWidth, u); };
  const auto back = [](float v) {
    return Lerp(Vec3(0, 0, -kNetDepth), Vec3(0, kNetBackHeight, -kNetRoofDepth), v);
  };
  const auto roof = [](float v) {
    return Lerp(Vec3(0, kGoalHeight, 0), Vec3(0, kNetBackHeight, -kNetRoofDepth), v);
  };
  panel(14, 6, 0, 1, [&](float u, float v) { return back(v) + kRight * x(u); });
  panel(14, 2, 0, 2, [&](float u, float v) { return roof(v) + kRight * x(u); });
  // Six rows, as in the back, so that the points on their shared edge coincide and swing together
  // without a gap.
  panel(3, 6, 2, 1, [&](float u, float v) {
    return Lerp(kUp * (kGoalHeight * v), back(v), u) + kRight * kHalfWidth;
  }).MirrorX();
  return net.Build();
}

/// Stretches the net at the point of a hit and lets it swing back.
class NetBulge : public Behaviour {
 public:
  void Hit(Vec3 point, Vec3 velocity) {
    // A speed of 20 gives a reach of 1.4, and the cap is met at about 31. Speeds under about 2.9
    // move nothing. A hit during a swing is dropped, since a second routine would take the bent
    // mesh for the one at rest.
    const float reach = std::min(Length(velocity) * 0.07f, 2.2f);
    if (reach < 0.2f || _swinging) return;
    const Vec3 push = transform().InverseTransformDirection(Normalized(velocity)) * reach;
    StartRoutine(Swing(transform().InverseTransformPoint(point), push));
  }

 private:
  Routine Swing(Vec3 centre, Vec3 push) {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    const std::shared_ptr<Mesh> rest = renderer->mesh;
    // The mesh at rest came from SharedMesh, so a copy is bent, or other nets that wear it would
    // swing too.
    const auto bent = renderer->mesh = std::make_shared<Mesh>(*rest);
    _swinging = true;
    for (float age = 0; age < 1.4f; age += Time::deltaTime()) {
      for (size_t i = 0; i < rest->vertices.size(); ++i) {
        const Vec3 home = rest->vertices[i].position;
        const float distance = Distance(home, centre), arrived = std::max(age - distance * 0.03f, 0.f);
        const float slack = Clamp01(home.y) * Clamp01(-home.z);  // it is tied to the frame and the ground
        // The swing starts 0.03 s later for each unit of distance, and is half as strong 2 away.
        // Sine times decay peaks near 0.64, which the factor 1.5 below brings to about 0.96 of the
        // push. By 1.4 s the decay is under 0.01, so the switch back to the resting mesh hardly
        // shows.
        const float swing =
            std::sin(arrived * 11) * std::exp(-arrived * 3.5f) / (1 + distance * distance * 0.25f);
        bent->vertices[i].position = home + push * (swing * slack * 1.5f);
      }
      bent->Changed();
      co_await NextFrame();
    }
    renderer->mesh = rest;
    _swinging = false;
  }

  bool _swinging = false;
};

class NetPanel : public Behaviour {
  void OnCollisionEnter(const Collision& hit) override {
    if (!hit.collider.gameObject().CompareTag(Tags::kBall)) return;
    // Keeps the part of the velocity that goes straight into the panel, so a ball that slides
    // along the net hardly stirs it.
    GetComponentInParent<NetBulge>()->Hit(hit.point, Project(hit.relativeVelocity, hit.normal));
  }
};

void AddPanel(GameObject& net, Vec3 centre, Vec3 size, float pitch = 0) {
  GameObject& panel = net.AddChild("NetPanel", centre);
  panel.transform().localEulerAngles({pitch, 0, 0});
  panel.AddComponent<BoxCollider>(size).material(kNetting);
  panel.AddComponent<NetPanel>();
}

}  // namespace

std::shared_ptr<Texture> PlainNetTexture() { return Module<NetTexture>().plain; }

void AddNet(GameObject& goal) {
  GameObject& net = goal.AddChild("Net").layer(Layers::kObstacles);
  net.AddComponent<MeshRenderer>(SharedMesh("goal/net", NetMesh),
                                 MakeMaterial({.texture = Module<NetTexture>().cords,
                                               .glow = 1,
                                               .transparent = true,
                                               .twoSided = true,
                                               .order = -1}));
  net.AddComponent<GoalAnimation>(GoalAnimationElement::Net);
  net.AddComponent<NetBulge>();

  constexpr float kThick = 0.3f;
  // The tilts follow the mesh: the back leans 0.8 over a height of 4, about 11 degrees, and the
  // roof drops 0.4 over 2.4, about 9.
  AddPanel(net, {0, kNetBackHeight / 2, -(kNetDepth + kNetRoofDepth) / 2 - 0.3f},
           {kGoalWidth, kNetBackHeight + 0.6f, kThick}, 11);
  AddPanel(net, {0, (kGoalHeight + kNetBackHeight) / 2 + 0.05f, -1.5f},
           {kGoalWidth, kThick, kNetRoofDepth + 0.2f}, -9);
  for (float side : {-1, 1}) {
    AddPanel(net, {side * (kHalfWidth + 0.05f), kNetBackHeight / 2, -kNetDepth / 2 - 0.2f},
             {kThick, kNetBackHeight + 0.4f, kNetDepth});
  }
}

}  // namespace toepoke
