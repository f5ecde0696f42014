#include "content/skins/ball_patterns.h"
#include "content/skins/skins.h"
#include "content/world/ball_look.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_builder.h"
#include "progression/skins/skin_views.h"

namespace toepoke {
namespace {

namespace paint = BallPatterns;
using enum SkinType;

const Color kInk = Rgb(0x20233a);

/// Adds parts to a ball of radius 1, whose front is -z.
using Sculptor = void (*)(MeshBuilder&);

/// The specks that a skin sheds in its new graphics.
struct Aura {
  SpriteShape look = SpriteShape::Sparkle;
  std::vector<Color> colors{};
};

struct BallDesign {
  std::string name;
  SkinType type;
  /// A painted sphere, stitched panels, or neither for a ball that is all sculpted.
  paint::Pattern pattern = nullptr;
  std::optional<BallColors> panels{};
  Sculptor sculpt = nullptr;
  float gloss = 0.3f;
  float glow = 0;
  Aura aura{};
};

void Bomb(MeshBuilder& ball) {
  ball.Sphere(1, 18).Paint(Rgb(0x23263c), Rgb(0x474e73));
  ball.Cylinder(0.3f, 0.3f, 10).At({0, 1.02f, 0}).Paint(Rgb(0xaab3cc));
  ball.Tube({{0, 1.1f, 0}, {0.05f, 1.35f, 0}, {0.3f, 1.48f, 0}}, 0.07f, 5).Paint(Rgb(0xe8c98a));
  ball.Icosphere(0.19f, 0).At({0.4f, 1.5f, 0}).Paint(Rgb(0xff6a1f), Rgb(0xfff06a)).Glow();
}

void MirrorTiles(MeshBuilder& ball) {
  const auto tile = [](Vec3, Vec3 normal) {
    const uint32_t tints[] = {0xffffff, 0xaebbdc, 0xff9bea, 0x8590c0, 0x8ee8ff, 0xdfe6fb, 0x6f78ad};
    const glm::ivec3 cell = glm::round(normal * 9.f + 10.f);
    return Rgb(tints[(cell.x * 31 + cell.y * 17 + cell.z * 5) % std::size(tints)]);
  };
  ball.Sphere(1, 18).Faceted().PaintFaces(tile);
}

void Facets(MeshBuilder& ball) {
  ball.Icosphere(1.06f, 1).Faceted().PaintFaces([](Vec3, Vec3 normal) {
    return Lerp(Rgb(0x1fa8f0), Rgb(0xe6fdff), Repeat(Dot(normal, {3.7f, 5.3f, 2.9f}), 1));
  });
}

void PlanetRing(MeshBuilder& ball) {
  ball.Disc(1.38f, 1.15f).TwoSided().Rotate({-50, 0, 20}).Paint(Rgb(0xc9a2ff)).Glow(0.6f);
  ball.Disc(1.6f, 1.42f).TwoSided().Rotate({-50, 0, 20}).Paint(Rgb(0xfff0cc)).Glow(0.6f);
}

void Stalk(MeshBuilder& ball) {
  ball.Capsule({0, 0.9f, 0}, {0.12f, 1.3f, 0}, 0.17f, 0.11f, 6).Paint(Rgb(0x2c7f2c));
}

void PandaEars(MeshBuilder& ball) {
  ball.Sphere(0.33f, 10).Scale({1, 1, 0.6f}).At({0.66f, 0.8f, -0.15f}).Paint(kInk).MirrorX();
}

void SnoutAndEars(MeshBuilder& ball) {
  const Color pink = Rgb(0xff7fa6);
  ball.Cylinder(0.27f, 0.3f).Scale({1.25f, 1, 1}).Rotate({90, 0, 0}).At({0, -0.14f, -1}).Paint(pink);
  ball.Sphere(0.075f, 6).At({0.13f, -0.14f, -1.13f}).Paint(Rgb(0x8f2c52)).MirrorX();
  ball.Cone(0.3f, 0, 0.55f, 6).Rotate({-20, 0, -38}).At({0.66f, 0.86f, -0.25f}).Paint(pink).MirrorX();
}

void Antennae(MeshBuilder& ball) {
  const Vec3 tip(0.42f, 0.72f, -1.12f);
  ball.Rod({0.2f, 0.3f, -0.88f}, tip, 0.04f, 4).Paint(kInk).MirrorX();
  ball.Sphere(0.11f, 6).At(tip).Paint(kInk).MirrorX();
}

void Wings(MeshBuilder& ball) {
  ball.Sphere(1, 10)
      .Scale({0.5f, 0.07f, 0.32f})
      .Rotate({-30, 0, 40})
      .At({0.62f, 1.1f, 0})
      .Paint(Rgb(0xdff6ff))
      .Glow(0.5f)
      .MirrorX();
}

std::vector<BallDesign> Designs() {
  const Color gold = Rgb(0xffd92e);
  return {
      {"Classic", Common, nullptr, BallColors{}},
      {"Winter", Common, nullptr, BallColors{Rgb(0xff5fa2), Rgb(0x2440c9), Rgb(0xffffff)}},
      {"Basketball", Common, paint::Basketball},
      {.name = "Tennis", .type = Common, .pattern = paint::Tennis, .gloss = 0},
      {"Baseball", Common, paint::Baseball},
      {"Beach", Common, paint::Beach},
      {"Volleyball", Common, paint::Volleyball},

      {"Watermelon", Chest, paint::Watermelon},
      {.name = "Strawberry", .type = Chest, .pattern = paint::Strawberry, .sculpt = Stalk},
      {.name = "EightBall", .type = Chest, .pattern = paint::EightBall, .gloss = 0.6f},
      {.name = "Bomb", .type = Chest, .sculpt = Bomb, .aura = {SpriteShape::Sparkle, {gold, Rgb(0xff7a1f)}}},

      {.name = "Lava",
       .type = Epic,
       .pattern = paint::Lava,
       .gloss = 0,
       .glow = 0.7f,
       .aura = {SpriteShape::Disc, {gold, Rgb(0xff4a12)}}},
      {.name = "Disco",
       .type = Epic,
       .sculpt = MirrorTiles,
       .gloss = 0.7f,
       .glow = 0.3f,
       .aura = {SpriteShape::Sparkle, {Rgb(0xff9bea), Rgb(0x8ee8ff), kWhite}}},
      {.name = "Galaxy",
       .type = Epic,
       .pattern = paint::Galaxy,
       .glow = 0.6f,
       .aura = {SpriteShape::Star, {kWhite, Rgb(0xf08fff)}}},
      {.name = "RingedPlanet", .type = Epic, .pattern = paint::GasGiant, .sculpt = PlanetRing},
      {"Globe", Epic, paint::Globe},

      {.name = "Golden",
       .type = Achievement,
       .panels = BallColors{Rgb(0xffc41f), Rgb(0xc4740a), Rgb(0xfff09a)},
       .gloss = 0.8f,
       .aura = {SpriteShape::Sparkle, {gold, kWhite}}},
      {.name = "Diamond",
       .type = Achievement,
       .sculpt = Facets,
       .gloss = 0.6f,
       .glow = 0.4f,
       .aura = {SpriteShape::Sparkle, {kWhite}}},
      {"Bullseye", Achievement, paint::Bullseye},
      {"Chequers", Achievement, paint::Chequers},
      {.name = "Ruby",
       .type = Achievement,
       .panels = BallColors{Rgb(0xff2d55), Rgb(0x8a0f2e), Rgb(0xffc2d1)},
       .gloss = 0.8f},
      {.name = "Emerald",
       .type = Achievement,
       .panels = BallColors{Rgb(0x2ee88a), Rgb(0x0b7a4b), Rgb(0xd8ffe9)},
       .gloss = 0.8f},

      {.name = "Panda", .type = NewSkinS4, .pattern = paint::Panda, .sculpt = PandaEars, .gloss = 0.1f},
      {.name = "Piglet", .type = NewSkinS4, .pattern = paint::Piglet, .sculpt = SnoutAndEars, .gloss = 0.1f},
      {.name = "Ladybird", .type = NewSkinS4, .pattern = paint::Ladybird, .sculpt = Antennae},
      {.name = "Bee", .type = NewSkinS4, .pattern = paint::Bee, .sculpt = Wings},

      {"Eyeball", NewSkinS5, paint::Eyeball},
      {"Smiley", NewSkinS5, paint::Smiley},
      {.name = "Pumpkin", .type = NewSkinS5, .pattern = paint::Pumpkin, .sculpt = Stalk},
      {"Lollipop", NewSkinS5, paint::Lollipop},
  };
}

std::shared_ptr<Mesh> SphereToPaint() {
  MeshBuilder sphere, shadow;
  sphere.Sphere(kBallModelRadius, 22);
  shadow.Icosphere(kBallModelRadius, 1);
  const auto mesh = sphere.Build();
  mesh->shadowProxy = shadow.Build();
  return mesh;
}

/// Wraps the pattern round `SphereToPaint`. It is painted only once the skin is seen.
std::shared_ptr<Texture> TextureOf(paint::Pattern pattern) {
  const auto colorAt = [pattern](Vec2 uv) {
    const float turn = 2 * kPi * uv.x, ring = std::sin(kPi * uv.y);
    return pattern({ring * std::cos(turn), std::cos(kPi * uv.y), ring * std::sin(turn)});
  };
  return std::make_shared<Texture>([colorAt] { return Image::Paint(256, 128, colorAt); },
                                   TextureOptions{.mipmaps = true});
}

void AddAura(GameObject& ball, const Aura& aura) {
  GameObject& specks = ball.AddChild("Aura");
  specks.AddComponent<ShopParticleLayerChanger>();
  specks.AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                       .playOnAwake = true,
                                                       .maxParticles = 30,
                                                       .rate = 9,
                                                       .rateOverDistance = 1.5f,
                                                       .radius = kBallModelRadius * 1.2f,
                                                       .lifetime = {0.4f, 0.8f},
                                                       .speed = 0.5f,
                                                       .size = {0.1f, 0.22f},
                                                       .colors = aura.colors,
                                                       .gravity = -2,
                                                       .sizeOverLife = {{0, 0}, {0.2f, 1}, {1, 0}},
                                                       .look = aura.look});
}

void BuildBall(GameObject& ball, const BallDesign& design, const std::shared_ptr<Texture>& texture) {
  auto& menuLook = ball.AddComponent<SkinShaderSwithcer>();
  const auto addPart = [&](std::shared_ptr<Mesh> mesh, std::shared_ptr<Texture> picture) {
    GameObject& part = ball.AddChild("Part");
    // At rest its front looks up at the camera.
    part.transform().localEulerAngles({28, 0, 0});
    Material material{.texture = std::move(picture),
                      .gloss = design.gloss,
                      .rim = 0.1f,
                      .glow = design.glow,
                      .receiveShadows = false};
    auto& renderer = part.AddComponent<MeshRenderer>(std::move(mesh), MakeMaterial(material));
    material.fog = false;
    menuLook.renderers.push_back({renderer, MakeMaterial(material)});
  };
  const auto sculpted = [&] {
    MeshBuilder unit, parts;
    design.sculpt(unit);
    parts.Add(unit).Scale(kBallModelRadius);
    return parts.Build();
  };
  const std::string meshName = "ball skin/" + design.name;
  if (texture) addPart(SharedMesh("ball skin/sphere", SphereToPaint), texture);
  if (design.panels) addPart(SharedMesh(meshName, [&] { return PanelledBall(*design.panels); }), nullptr);
  if (design.sculpt) addPart(SharedMesh(meshName, sculpted), nullptr);
}

Skin MakeSkin(const BallDesign& design) {
  const auto skin = std::make_shared<SkinConfig>(
      SkinConfig{.name = design.name, .type = design.type, .unlockTokens = design.type == Epic ? 3 : 1});
  const auto texture = design.pattern ? TextureOf(design.pattern) : nullptr;
  skin->oldGraphics = {design.name,
                       [design, texture](GameObject& ball) { BuildBall(ball, design, texture); }};
  if (design.aura.colors.empty()) return skin;
  skin->newGraphics = {design.name, [plain = skin->oldGraphics, aura = design.aura](GameObject& ball) {
                         plain.Build(ball);
                         AddAura(ball, aura);
                       }};
  return skin;
}

}  // namespace

SkinStruct BallSkins() {
  SkinStruct entry{.target = SkinTarget::Ball, .baseSkinPrice = 250, .skinRVDelayMinutes = 15};
  for (const BallDesign& design : Designs()) entry.skins.push_back(MakeSkin(design));
  entry.defaultSkin = entry.skins.front();
  return entry;
}

}  // namespace toepoke
