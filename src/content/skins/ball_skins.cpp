/*
 * Turns a table of ball designs into skins. A design can combine a painted sphere, stitched
 * panels, sculpted parts and moving figures; BuildBall hangs the resulting meshes below the ball
 * and registers a second, fogless material for them with the ball's menu look. MakeSkin wraps that
 * work in a template, and adds a second template with specks where the design has aura colours.
 * Sculpted parts are modelled round a ball of radius 1 and scaled afterwards, while figures are
 * modelled directly in the ball's real size.
 */
#include "content/skins/ball_patterns.h"
#include "content/skins/skins.h"
#include "content/world/ball_look.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_builder.h"
#include "progression/skins/idle_figures.h"
#include "progression/skins/skin_views.h"

namespace toepoke {
namespace {

namespace paint = BallPatterns;
using enum SkinType;

const Color kInk = Rgb(0x20233a);

/// Adds parts to a ball of radius 1, whose front is -z.
using Sculptor = void (*)(MeshBuilder&);

/// Gives an object of a ball a mesh, with the ball's looks in play and in the menus.
using Dress = std::function<void(GameObject& part, std::shared_ptr<Mesh> mesh)>;
/// Adds moving parts to a ball object of radius `kBallModelRadius`, whose front is -z.
using Figure = void (*)(GameObject& ball, const Dress& dress);

/// The specks that a skin sheds in its new graphics.
struct Aura {
  SpriteShape look = SpriteShape::Sparkle;
  // Left empty, the skin gets no new graphics: MakeSkin returns before it would add the specks.
  std::vector<Color> colors{};
};

// The order of the fields matters: short rows in `Designs` fill name, type, pattern and panels by
// position, and designated rows must follow the declaration order. Gloss and glow go to the
// sphere, panels, sculpture and figure parts alike.
struct BallDesign {
  std::string name;
  SkinType type;
  /// A painted sphere, stitched panels, or neither for a ball that is all sculpted.
  paint::Pattern pattern = nullptr;
  // An empty BallColors still counts as set and gives panels in the default colours, as Classic
  // does.
  std::optional<BallColors> panels{};
  Sculptor sculpt = nullptr;
  Figure figure = nullptr;
  float gloss = 0.3f;
  float glow = 0;
  Aura aura{};
};

// Models its own sphere, because the design has no pattern and so gets no painted one. The fuse
// ends at (0.3, 1.48), about 0.1 from the centre of the spark, whose radius of 0.19 hides the end.
void Bomb(MeshBuilder& ball) {
  ball.Sphere(1, 18).Paint(Rgb(0x23263c), Rgb(0x474e73));
  ball.Cylinder(0.3f, 0.3f, 10).At({0, 1.02f, 0}).Paint(Rgb(0xaab3cc));
  ball.Tube({{0, 1.1f, 0}, {0.05f, 1.35f, 0}, {0.3f, 1.48f, 0}}, 0.07f, 5).Paint(Rgb(0xe8c98a));
  ball.Icosphere(0.19f, 0).At({0.4f, 1.5f, 0}).Paint(Rgb(0xff6a1f), Rgb(0xfff06a)).Glow();
}

void MirrorTiles(MeshBuilder& ball) {
  const auto tile = [](Vec3, Vec3 normal) {
    const uint32_t tints[] = {0xffffff, 0xaebbdc, 0xff9bea, 0x8590c0, 0x8ee8ff, 0xdfe6fb, 0x6f78ad};
    // The normal's components run from -1 to 1, so those of the cell run from 1 to 19. They must
    // stay positive, as the remainder is taken unsigned and a negative sum would first wrap to a
    // huge number. A normal of (0, 1, 0) gives the cell (10, 19, 10), the sum 683 and, modulo 7,
    // tint 4.
    const glm::ivec3 cell = glm::round(normal * 9.f + 10.f);
    return Rgb(tints[(cell.x * 31 + cell.y * 17 + cell.z * 5) % std::size(tints)]);
  };
  ball.Sphere(1, 18).Faceted().PaintFaces(tile);
}

// The uneven weights spread the faces over the whole blend: for a normal of (0, 1, 0) the product
// is 5.3, of which Repeat keeps 0.3, so the face is 30% of the way from deep to pale blue.
void Facets(MeshBuilder& ball) {
  ball.Icosphere(1.06f, 1).Faceted().PaintFaces([](Vec3, Vec3 normal) {
    return Lerp(Rgb(0x1fa8f0), Rgb(0xe6fdff), Repeat(Dot(normal, {3.7f, 5.3f, 2.9f}), 1));
  });
}

void PlanetRing(MeshBuilder& ball) {
  ball.Disc(1.38f, 1.15f).TwoSided().Rotate({-50, 0, 20}).Paint(Rgb(0xc9a2ff)).Glow(0.6f);
  ball.Disc(1.6f, 1.42f).TwoSided().Rotate({-50, 0, 20}).Paint(Rgb(0xfff0cc)).Glow(0.6f);
}

// Starts at y = 0.9, inside the sphere, so that no gap shows where it leaves the curved surface.
void Stalk(MeshBuilder& ball) {
  ball.Capsule({0, 0.9f, 0}, {0.12f, 1.3f, 0}, 0.17f, 0.11f, 6).Paint(Rgb(0x2c7f2c));
}

// MirrorX follows the placing of the ear, and so puts its twin at x = -0.66.
void PandaEars(MeshBuilder& ball) {
  ball.Sphere(0.33f, 10).Scale({1, 1, 0.6f}).At({0.66f, 0.8f, -0.15f}).Paint(kInk).MirrorX();
}

// The snout is widened before the quarter turn about x that points its flat end to the front. The
// nostrils sit further out, at z = -1.13, so that they show on that end.
void SnoutAndEars(MeshBuilder& ball) {
  const Color pink = Rgb(0xff7fa6);
  ball.Cylinder(0.27f, 0.3f).Scale({1.25f, 1, 1}).Rotate({90, 0, 0}).At({0, -0.14f, -1}).Paint(pink);
  ball.Sphere(0.075f, 6).At({0.13f, -0.14f, -1.13f}).Paint(Rgb(0x8f2c52)).MirrorX();
  ball.Cone(0.3f, 0, 0.55f, 6).Rotate({-20, 0, -38}).At({0.66f, 0.86f, -0.25f}).Paint(pink).MirrorX();
}

void Antennae(MeshBuilder& ball) {
  // Rod and knob share this point, so they stay joined when it is moved.
  const Vec3 tip(0.42f, 0.72f, -1.12f);
  ball.Rod({0.2f, 0.3f, -0.88f}, tip, 0.04f, 4).Paint(kInk).MirrorX();
  ball.Sphere(0.11f, 6).At(tip).Paint(kInk).MirrorX();
}

// Flattens a unit sphere into a thin oval, then tilts and lifts it. Scaling comes first so that it
// thins the wing along its own axes and not along the ball's.
void Wings(MeshBuilder& ball) {
  ball.Sphere(1, 10)
      .Scale({0.5f, 0.07f, 0.32f})
      .Rotate({-30, 0, 40})
      .At({0.62f, 1.1f, 0})
      .Paint(Rgb(0xdff6ff))
      .Glow(0.5f)
      .MirrorX();
}

void StalkAndLeaf(MeshBuilder& ball) {
  Stalk(ball);
  ball.Sphere(1, 8)
      .Scale({0.34f, 0.05f, 0.16f})
      .Rotate({0, 25, -28})
      .At({0.36f, 1.12f, 0})
      .Paint(Rgb(0x47c23a));
}

/// The worm waits in a hole at the back, which the apple turns to the top before the worm comes out facing
/// the camera.
void AppleWorm(GameObject& ball, const Dress& dress) {
  auto& apple = ball.AddComponent<AppleBall>();
  // The ball itself serves as the hatch: hole and worm are its children, so turning it carries
  // both along.
  apple.hatch = ball.transform();
  GameObject& hole = ball.AddChild("Hole");
  hole.transform().localPosition({0, 0, kBallModelRadius * 0.99f});
  dress(hole, SharedMesh("ball skin/Apple/hole", [] {
          MeshBuilder mesh;
          // Disc and rim are modelled lying flat; the quarter turn about x stands them up against
          // the back of the ball.
          mesh.Disc(0.07f).Rotate({90, 0, 0}).Paint(Rgb(0x3b1d0e));
          mesh.Torus(0.07f, 0.014f, 14, 5).Rotate({90, 0, 0}).Paint(Rgb(0xfff0c2));
          return mesh.Build();
        }));

  GameObject& worm = ball.AddChild("Worm");
  // At scale 0 the worm cannot be seen until something scales it up.
  worm.transform().localPosition({0, 0, kBallModelRadius * 0.9f}).localScale(0);
  dress(worm, SharedMesh("ball skin/Apple/worm", [] {
          // The body grows along +z, out of the hole, with the eyes on the +y side. Turning the
          // back of the ball to the top takes +z to +y and +y to -z, which leaves the worm upright
          // with its eyes to the front.
          MeshBuilder unit, mesh;
          const Color light = Rgb(0xb6f04a), dark = Rgb(0x86cc2e);
          const Vec3 rings[] = {{0, 0, 0.02f}, {0, 0.01f, 0.06f}, {0, 0.025f, 0.1f}};
          // The radii shrink from 0.038 through 0.036 to 0.034, and the colours run light, dark,
          // light.
          for (int i = 0; i < 3; ++i)
            unit.Sphere(0.038f - 0.002f * i, 10).At(rings[i]).Paint(i % 2 ? dark : light);
          unit.Sphere(0.048f, 12).At({0, 0.04f, 0.145f}).Paint(light);
          unit.Sphere(0.017f, 8).At({0.021f, 0.078f, 0.16f}).Paint(kWhite).MirrorX();
          unit.Sphere(0.009f, 6).At({0.021f, 0.092f, 0.163f}).Paint(kInk).MirrorX();
          unit.Sphere(0.012f, 6).Scale({1.6f, 0.5f, 1}).At({0, 0.084f, 0.124f}).Paint(Rgb(0xd6364f));
          // Big enough to be made out on the pitch.
          mesh.Add(unit).Scale(1.4f);
          return mesh.Build();
        }));
  apple.worm = worm.transform();
}

/// The lid at the top is hinged at its back edge; below it the hamster waits inside, facing the camera.
void Hamster(GameObject& ball, const Dress& dress) {
  auto& shell = ball.AddComponent<HamsterBall>();
  // Being compile-time constants, these can be used in the mesh lambdas below without a capture.
  constexpr float kHole = 0.13f, kTop = kBallModelRadius + 0.004f;
  GameObject& hole = ball.AddChild("Hole");
  dress(hole, SharedMesh("ball skin/Hamster/hole", [] {
          MeshBuilder mesh;
          // The hole is a dark disc 0.002 above the top of the shell, not an opening cut into it.
          mesh.Disc(kHole).At({0, kTop - 0.002f, 0}).Paint(Rgb(0x3b1d0e));
          mesh.Torus(kHole, 0.016f, 18, 5).At({0, kTop - 0.004f, 0}).Paint(Rgb(0xc46a0c));
          return mesh.Build();
        }));

  GameObject& lid = ball.AddChild("Hatch");
  // The object's origin is the hinge, so turning the object swings the lid. The mesh is shifted by
  // -kHole to bring the lid back over the hole. The knob, at -1.75 * 0.13 = -0.2275 from the
  // hinge, ends up 0.0975 in front of the hole's centre.
  lid.transform().localPosition({0, kTop, kHole});
  dress(
      lid, SharedMesh("ball skin/Hamster/lid", [] {
        MeshBuilder mesh;
        mesh.Cylinder(kHole + 0.01f, 0.024f, 18).At({0, 0.012f, -kHole}).Paint(Rgb(0xffd166), Rgb(0xffe9a8));
        mesh.Sphere(0.022f, 8).Scale({1, 0.7f, 1}).At({0, 0.03f, -1.75f * kHole}).Paint(Rgb(0xc46a0c));
        return mesh.Build();
      }));
  shell.hatch = lid.transform();

  GameObject& hamster = ball.AddChild("Hamster");
  dress(hamster, SharedMesh("ball skin/Hamster/hamster", [] {
          // The parts are placed round the ball's centre with the face towards -z, then enlarged
          // together so that their proportions hold. The middle of the body moves from y = -0.12
          // to -0.168.
          MeshBuilder unit, mesh;
          const Color fur = Rgb(0xd98a3a), cream = Rgb(0xfff0d6), pink = Rgb(0xff9bb0);
          unit.Sphere(0.085f, 12).Scale({1, 1.1f, 0.95f}).At({0, -0.12f, 0}).Paint(Rgb(0xb86a26), fur);
          unit.Sphere(0.06f, 10).Scale({1, 1.1f, 0.6f}).At({0, -0.12f, -0.05f}).Paint(cream);
          unit.Sphere(0.075f, 12).Scale({1.08f, 0.95f, 1}).At({0, -0.02f, -0.01f}).Paint(fur);
          unit.Sphere(0.032f, 8).At({0.045f, -0.042f, -0.058f}).Paint(cream).MirrorX();
          unit.Sphere(0.026f, 8).Scale({1, 1, 0.5f}).At({0.052f, 0.042f, 0}).Paint(pink).MirrorX();
          unit.Sphere(0.014f, 6).At({0.029f, -0.004f, -0.074f}).Paint(kInk).MirrorX();
          unit.Sphere(0.005f, 4).At({0.033f, 0.002f, -0.086f}).Paint(kWhite).MirrorX();
          unit.Sphere(0.011f, 6).At({0, -0.028f, -0.087f}).Paint(pink);
          unit.Sphere(0.022f, 8).Scale({1, 0.7f, 1.2f}).At({0.05f, -0.085f, -0.07f}).Paint(pink).MirrorX();
          mesh.Add(unit).Scale(1.4f);
          return mesh.Build();
        }));
  shell.hamster = hamster.transform();
}

// The first entry becomes the default skin, so reordering the table can change it. Names must
// differ, since they also go into the names of the meshes.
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
      {.name = "Apple",
       .type = Chest,
       .pattern = paint::Apple,
       .sculpt = StalkAndLeaf,
       .figure = AppleWorm,
       .gloss = 0.5f},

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
      {.name = "Hamster",
       .type = NewSkinS4,
       .pattern = paint::HamsterShell,
       .figure = Hamster,
       .gloss = 0.6f},

      {"Eyeball", NewSkinS5, paint::Eyeball},
      {"Smiley", NewSkinS5, paint::Smiley},
      {.name = "Pumpkin", .type = NewSkinS5, .pattern = paint::Pumpkin, .sculpt = Stalk},
      {"Lollipop", NewSkinS5, paint::Lollipop},
  };
}

// The painted skins share this mesh and differ by texture. Its shadow proxy is a far coarser
// icosphere of the same radius.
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
  // Turns a texture position into a point of the unit sphere: u runs round the y axis, v from the
  // top to the bottom, and the ring is the sphere's radius at that height. At (0.75, 0.5) the turn
  // is 270 degrees and the ring 1, which gives (0, 0, -1), the middle of the front.
  const auto colorAt = [pattern](Vec2 uv) {
    const float turn = 2 * kPi * uv.x, ring = std::sin(kPi * uv.y);
    return pattern({ring * std::cos(turn), std::cos(kPi * uv.y), ring * std::sin(turn)});
  };
  // The painter holds its own copy of colorAt, since it runs after this function has returned.
  return std::make_shared<Texture>([colorAt] { return Image::Paint(256, 128, colorAt); },
                                   TextureOptions{.mipmaps = true});
}

// At rest, 9 specks a second that live at most 0.8 seconds make about 7 at once. The limit of 30
// leaves room for those added by distance when the ball moves. Specks grow during the first fifth
// of their life and then shrink to nothing.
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
  // Makes two materials that differ in fog. Fog is switched off between the two calls, so the
  // renderer starts with the default setting and the menu look gets the fogless one; swapping the
  // steps would take the fog out of play.
  const auto dress = [&](GameObject& part, std::shared_ptr<Mesh> mesh, std::shared_ptr<Texture> picture) {
    Material material{.texture = std::move(picture),
                      .gloss = design.gloss,
                      .rim = 0.1f,
                      .glow = design.glow,
                      .receiveShadows = false};
    auto& renderer = part.AddComponent<MeshRenderer>(std::move(mesh), MakeMaterial(material));
    material.fog = false;
    menuLook.renderers.push_back({renderer, MakeMaterial(material)});
  };
  const auto addPart = [&](std::shared_ptr<Mesh> mesh, std::shared_ptr<Texture> picture) {
    GameObject& part = ball.AddChild("Part");
    // At rest its front looks up at the camera.
    part.transform().localEulerAngles({28, 0, 0});
    dress(part, std::move(mesh), std::move(picture));
  };
  // Scales the finished sculpture as one piece, so sculptors need not know the real size of the
  // ball.
  const auto sculpted = [&] {
    MeshBuilder unit, parts;
    design.sculpt(unit);
    parts.Add(unit).Scale(kBallModelRadius);
    return parts.Build();
  };
  const std::string meshName = "ball skin/" + design.name;
  // These steps are independent: Apple gets a sphere, a sculpture and a figure. Panels and
  // sculpture use the same mesh name, however, so a design must not set both.
  if (texture) addPart(SharedMesh("ball skin/sphere", SphereToPaint), texture);
  if (design.panels) addPart(SharedMesh(meshName, [&] { return PanelledBall(*design.panels); }), nullptr);
  if (design.sculpt) addPart(SharedMesh(meshName, sculpted), nullptr);
  if (design.figure) {
    // A figure adds its parts to the ball itself, without the tilt that addPart gives, so they are
    // placed along the ball's own axes. The function passed here refers to locals of this call, so
    // the figure must not keep it.
    design.figure(
        ball, [&](GameObject& part, std::shared_ptr<Mesh> mesh) { dress(part, std::move(mesh), nullptr); });
  }
}

Skin MakeSkin(const BallDesign& design) {
  const auto skin = std::make_shared<SkinConfig>(
      SkinConfig{.name = design.name, .type = design.type, .unlockTokens = design.type == Epic ? 3 : 1});
  // Made once per skin, outside the template, so the balls built from it share one texture.
  const auto texture = design.pattern ? TextureOf(design.pattern) : nullptr;
  // The design is copied into the template, because the table it comes from is gone once BallSkins
  // returns.
  skin->oldGraphics = {design.name,
                       [design, texture](GameObject& ball) { BuildBall(ball, design, texture); }};
  if (design.aura.colors.empty()) return skin;
  // Copies the plain template, which must therefore be set by now. Capturing the skin itself would
  // make it own a pointer to itself, and it would never be freed.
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
  // Needs at least one design, as front() on an empty list is undefined.
  entry.defaultSkin = entry.skins.front();
  return entry;
}

}  // namespace toepoke
