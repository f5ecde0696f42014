/*
 * Checks what the renderer draws, on two fixtures. The plain one opens no window and asks for a
 * frame's counts of draws and triangles, or a component for its geometry; the one built on it adds
 * an offscreen window, captures frames and compares pixels with colours worked out by hand. Both
 * use a 90 by 160 screen and a camera at z -10 looking along +z, so the world's origin falls on
 * the middle pixel. A capture draws the scene as it stands at that moment, save where a still
 * backdrop keeps an older picture, so the order of changes and captures matters.
 */
#include "engine/render/graphics.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/enum_names.h"
#include "engine/platform/app_window.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/compile_ahead.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/ribbons.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scene_views.h"
#include "engine/ui/text.h"
#include "support/engine_process_memory.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    Screen::Resize(90, 160);
    camera->transform().position({0, 0, -10});
    // With a plain black clear, a pixel that nothing covers reads as black, which the picture
    // tests use to tell that a thing is absent.
    camera->clear = ClearMode::Color;
    camera->background = kBlack;
  }

  // The box has a side of 2, so a cube reaches 1 from its position each way. The mesh comes from
  // one shared name while the material is made anew per call, so cubes can be drawn together
  // although their materials are separate objects.
  static MeshRenderer& Cube(Vec3 position, Material material = {}) {
    const auto mesh = SharedMesh("cube", [] {
      MeshBuilder builder;
      builder.Box(Vec3(2));
      return builder.Build();
    });
    auto& cube = CreateObject("Cube").AddComponent<MeshRenderer>(mesh, MakeMaterial(material));
    cube.transform().position(position);
    return cube;
  }

  // Members are initialised before the constructor's body runs, so the camera already exists when
  // the body moves it and sets its clear mode.
  Graphics& graphics = Module<Graphics>();
  Ref<Camera> camera = Spawn<Camera>();
};

TEST_F(RenderTest, ScreenAndWorldPointsConvertBothWays) {
  camera->transform().position({3, 9, -12}).LookAt({0, 0, 5});
  for (bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    // The camera looks straight at this point, so it must land on the middle of the screen, (90 /
    // 2, 160 / 2), with either projection.
    EXPECT_LT(Distance(Vec2(camera->WorldToScreenPoint({0, 0, 5})), Vec2(45, 80)), 0.01f);
    const Vec3 world(2, 1, 9), screen = camera->WorldToScreenPoint(world);
    EXPECT_GT(screen.x, 45);
    EXPECT_GT(screen.y, 80);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), world), 0.001f);
    const Ray ray = camera->ScreenPointToRay(screen);
    // The cross product vanishes when the ray's direction and the line from its origin to the
    // point are parallel, so this holds wherever on the ray the point lies.
    EXPECT_LT(Length(Cross(ray.direction, world - ray.origin)), 0.001f);
    const Vec4 clip = camera->view().viewProjection * Vec4(world, 1);
    // Dividing by w gives -1 to 1 across the screen; adding 1 and halving gives 0 to 1, and the
    // screen's size turns that into pixels. A clip x of 0 thus becomes 0.5 * 90 = 45. This ties
    // the matrix that shaders use to the conversion that game code uses.
    EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::size(), Vec2(screen)), 0.01f);
  }
}

TEST_F(RenderTest, LikeMeshesShareADrawAndUnseenOnesCostNothing) {
  Cube({0, 0, 0}, {.color = kRed});
  Cube({0, 2, 0}, {.color = kBlue});
  // Of the cubes from here down, this one lies behind the camera at z -10, and the others are
  // inactive, on a layer that the mask leaves out, or destroyed. None may add to the counts.
  Cube({0, 0, -20});
  Cube({0, 0, 0}).gameObject().SetActive(false);
  Cube({0, 0, 0}).gameObject().layer(5);
  DestroyImmediate(Cube({0, 0, 0}).gameObject());
  camera->cullingMask = ~MaskOf(5);
  EXPECT_EQ(graphics.CountFrame().draws, 1);
  // Two visible cubes of 12 triangles each. Their colours differ, yet they still go in one draw.
  EXPECT_EQ(graphics.CountFrame().triangles, 24);

  // A different glow, unlike a different colour, cannot join the existing draw, so the count rises
  // to 2.
  Cube({0, -2, 0}, {.glow = 1});
  EXPECT_EQ(graphics.CountFrame().draws, 2);
}

TEST_F(RenderTest, AFarMeshTakesItsCoarseCopyOnlyAtTheQualitiesThatSaveTriangles) {
  MeshBuilder builder;
  builder.Sphere(1, 24).Paint(kRed).Bone(3);
  builder.Sphere(0.5f, 12).At({0, 1.2f, 0}).Paint(kBlue).Bone(4);
  const auto mesh = builder.Build();
  // The coarse copy hangs on the full mesh, and the renderer picks between them by quality and
  // distance. The checks below ask that it has under half the triangles, yet keeps its place,
  // colours and bones.
  mesh->coarse = Coarsened(*mesh, 0.4f);
  const Mesh& coarse = *mesh->coarse;
  EXPECT_LT(coarse.triangleCount(), mesh->triangleCount() / 2);
  EXPECT_GT(coarse.triangleCount(), 20);
  EXPECT_LT(Distance(coarse.bounds.center(), mesh->bounds.center()), 0.3f);
  ASSERT_EQ(coarse.skin.size(), coarse.vertices.size());
  // Colour and bone are checked on the same vertex: red must still go with bone 3 and blue with
  // bone 4, so a copy that kept both sets but mixed them up would fail.
  for (const Color& color : {kRed, kBlue}) {
    bool painted = false;
    for (size_t i = 0; i < coarse.vertices.size(); ++i)
      painted |= coarse.vertices[i].color == color && coarse.skin[i].bone == (color == kRed ? 3 : 4);
    EXPECT_TRUE(painted);
  }

  auto& ball = CreateObject("Ball").AddComponent<MeshRenderer>(mesh);
  const int full = mesh->triangleCount();
  // Near at quality 0 the full mesh is drawn, far away at quality 0 the coarse one, and at quality
  // 4 the full one even at the same far distance.
  for (const auto& [quality, depth, triangles] :
       {std::tuple(0, 5.f, full), {0, 400.f, coarse.triangleCount()}, {4, 400.f, full}}) {
    graphics.quality(quality);
    ball.transform().position({0, 0, depth});
    EXPECT_EQ(graphics.CountFrame().triangles, triangles) << "quality " << quality << " at " << depth;
  }
}

TEST_F(RenderTest, ChangingARenderersMaterialLeavesTheSharedOneAlone) {
  MeshRenderer& cube = Cube({});
  // Taken before the first call to material(), which gives the renderer a copy of its own. The
  // second call must return that same copy, or the red would be lost.
  const auto shared = cube.sharedMaterial;
  cube.material()->color = kRed;
  EXPECT_EQ(cube.material()->color, kRed);
  EXPECT_EQ(shared->color, kWhite);
}

TEST_F(RenderTest, SkinFollowsItsBonesAndBlendShape) {
  GameObject& body = CreateObject("Body");
  body.transform().position({5, 0, 0});
  Transform& arm = body.AddChild("Arm", {0, 1, 0}).transform();
  MeshBuilder builder;
  // The arm stands at (5, 1, 0) in the world and the tiny box 1 above it, so the box's centre
  // shows where the bone carries it. The blend shape lifts it by another 1 at full weight.
  builder.Box(Vec3(0.01f)).At({0, 2, 0}).Bone(0).BlendShape([](Vec3 p) { return p + kUp; });
  auto& skin = body.AddComponent<SkinnedMeshRenderer>();
  // Bind is called before the arm turns, so the arm's upright pose is the one in which the mesh
  // was modelled.
  skin.Bind(builder.Build(), {arm});

  arm.localEulerAngles({90, 0, 0});
  // A quarter turn about x swings the offset of 1 from up to forward: (5, 1, 0) becomes (5, 1, 1).
  // At a weight of 50 half the lift is added before the bone turns it, so z grows to 1.5.
  EXPECT_LT(Distance(skin.Bake().bounds.center(), {5, 1, 1}), 0.001f);
  skin.blendShapeWeight = 50;
  EXPECT_LT(Distance(skin.Bake().bounds.center(), {5, 1, 1.5f}), 0.001f);
  arm.position({0, 0, 100});
  // The box's centre is now at z 101.5, and 101 is where it would be without its blend shape. The
  // bounds must therefore follow the bone and be roomier than the tiny box itself, or culling
  // could drop a visible body.
  EXPECT_TRUE(skin.bounds().Contains({0, 0, 101}));
}

TEST_F(RenderTest, ATrailBreaksWhileNotEmittingAndFadesAway) {
  auto& trail = Spawn<TrailRenderer>();
  const auto move = [&](bool emitting) {
    trail.emitting = emitting;
    for (int i = 0; i < 3; ++i) {
      trail.transform().position(trail.transform().position() + kUp * 0.5f);
      RunFrames();
    }
  };
  move(true);
  move(false);
  move(true);
  // Each emitting run leaves three points, so two segments of two triangles: 2 * 2 * 2 = 8. A
  // strip joined across the pause would add more.
  EXPECT_EQ(graphics.CountFrame().triangles, 8);
  trail.emitting = false;
  // Waiting a little longer than the trail's time lets even its newest point expire.
  RunSeconds(trail.time + 0.1);
  EXPECT_EQ(trail.positionCount(), 0);
}

class PictureTest : public RenderTest {
 protected:
  // Screen points count y from the bottom while image rows count from the top, hence the flip: y
  // 80 of 160 reads row 79. The point must lie on the screen, since nothing here clamps it. Every
  // call captures a whole new frame.
  Color Seen(Vec3 world) {
    const Vec3 point = camera->WorldToScreenPoint(world);
    return graphics.CaptureFrame().at(static_cast<int>(point.x),
                                      Screen::height() - 1 - static_cast<int>(point.y));
  }
  // The distance runs over all four channels, alpha included. On one channel alone it allows about
  // 5 steps of 255, enough for rounding.
  static bool Near(Color a, Color b) { return glm::distance(a, b) < 0.02f; }

  // Optional so that a test can emplace another window: that destroys the old one and its context
  // first, and what was on the GPU must be made again. It is built after the base fixture, so the
  // screen already has its size.
  std::optional<AppWindow> window{AppWindow::Offscreen{}};
};

TEST_F(PictureTest, NearThingsHideFarOnesAndGlassBlendsAtEveryQuality) {
  // The negative scale mirrors the cube and reverses its winding, so its front must still be told
  // from its back. The blue cube at y 4, z 4 lies on the same line of sight, since the ray through
  // y 3 at z 0 reaches y 4.2 there.
  Cube({0, 3, 0}, {.color = kRed, .glow = 1}).transform().localScale({-1, 1, 1});
  Cube({0, 4, 4}, {.color = kBlue, .glow = 1});
  Cube({0, -3, 0}, {.color = WithAlpha(kRed, 0.5f), .glow = 1});
  Cube({0, -4, 4}, {.color = WithAlpha(kBlue, 0.5f), .glow = 1});
  for (int level = 0; level < Graphics::kQualityLevels; ++level) {
    graphics.quality(level);
    EXPECT_PRED2(Near, Seen({0, 3, 0}), kRed);
    // Blue at half alpha over black gives 0.5 blue; red at half alpha over that gives 0.5 red and
    // 0.25 blue. Drawn in the other order the two values would swap.
    EXPECT_PRED2(Near, Seen({0, -3, 0}), Color(0.5f, 0, 0.25f, 1));
    EXPECT_PRED2(Near, Seen({0, 0, 0}), kBlack);
  }
}

TEST_F(PictureTest, ASwayingMeshSwingsAndAStillOneStaysAtAnyNumberOfVertices) {
  // Far more vertices than 16-bit indices reach, all but the cube's unused.
  MeshBuilder builder;
  builder.Box(Vec3(2));
  const auto big = builder.Build();
  const auto shift = static_cast<uint32_t>(70'000);
  big->vertices.insert(big->vertices.begin(), shift, Vertex{});
  for (uint32_t& index : big->indices) index += shift;
  // Changed() follows an edit to the number of vertices and to the indices; the loop below calls
  // Moved() where the same vertices merely take new values.
  big->Changed();
  for (const auto& mesh : {builder.Build(), big}) {
    // A sway speed of 0 holds the angle at 0, so the picture does not depend on when it is taken.
    auto& cube = CreateObject("Cube").AddComponent<MeshRenderer>(
        mesh, MakeMaterial({.color = kRed, .glow = 1, .swaySpeed = 0}));
    EXPECT_PRED2(Near, Seen({0, 0, 0}), kRed) << mesh->vertices.size();
    // At an angle of 0, a phase of a quarter turn swings it by its whole reach.
    for (Vertex& vertex : mesh->vertices) vertex.sway = {3, 0, 0, kPi / 2};
    mesh->Moved();
    EXPECT_PRED2(Near, Seen({0, 0, 0}), kBlack) << mesh->vertices.size();
    // Moved by 3, the cube spans x 2 to 4 and leaves the origin clear.
    EXPECT_PRED2(Near, Seen({3, 0, 0}), kRed) << mesh->vertices.size();
    for (Vertex& vertex : mesh->vertices) vertex.sway = Vec4(0);
    mesh->Moved();
    EXPECT_PRED2(Near, Seen({0, 0, 0}), kRed) << mesh->vertices.size();
    DestroyImmediate(cube.gameObject());
  }
}

// The sanitizer's allocator keeps freed blocks aside, and its own memory counts as the process's.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(PictureTest, TheSoftwareRasteriserHoldsAFrameTwoBatchesAtATime) {
  if (!Device::info().graphicsDeviceName.starts_with("llvmpipe")) GTEST_SKIP() << "drawn by a GPU";
  if (std::getenv("EMULATOR_SLOWDOWN")) GTEST_SKIP() << "too slow to draw under the emulator";
  // Thirty-two batches of 4,000 triangles over the whole view, whose pixels take the rasteriser's threads far
  // longer than this one takes to set them up: 6 MiB more than two batches if it ran on ahead of them.
  for (int i = 0; i < 32; ++i) {
    MeshBuilder builder;
    builder.Box(Vec3(1));
    // Each sheet is a mesh of its own, so the thirty-two cannot be merged into a single draw. One
    // large triangle is repeated 4,000 times through its indices, which keeps vertex data small
    // and the load on pixels.
    const auto sheet = builder.Build();
    sheet->vertices = {{.position = {-50, -50, 0}}, {.position = {0, 50, 0}}, {.position = {50, -50, 0}}};
    sheet->indices.clear();
    for (int triangle = 0; triangle < 4000; ++triangle)
      sheet->indices.insert(sheet->indices.end(), {0, 1, 2});
    sheet->Changed();
    auto& renderer = CreateObject("Sheet").AddComponent<MeshRenderer>(
        sheet, MakeMaterial({.color = kRed, .glow = 1, .twoSided = true}));
    renderer.transform().position({0, 0, i});
  }
  // Work that a first frame does once, such as uploading the sheets, falls here, ahead of the
  // measurement.
  EXPECT_PRED2(Near, Seen({0, 0, 0}), kRed);
  // What the first frame took goes back, so that the second takes its memory afresh.
  malloc_trim(0);
  const double before = ResidentMebibytes();
  if (!RestartResidentPeak()) GTEST_SKIP() << "the system keeps no resident peak that can be restarted";
  EXPECT_PRED2(Near, Seen({0, 0, 0}), kRed);
  // The peak was restarted just before the second frame, so the difference is that frame's own.
  // The limit of 5 MiB lies below the 6 MiB that running ahead would add.
  EXPECT_LT(ResidentPeakMebibytes() - before, 5);
}
#endif

TEST_F(PictureTest, OnlyASpriteOnTopShowsThroughWhatStandsBeforeIt) {
  Cube({0, 0, 0}, {.color = kRed, .glow = 1});
  auto& sprite = CreateObject("Sprite").AddComponent<SpriteRenderer>();
  // Five units behind the cube's centre, so the depth test hides the sprite until onTop lets it
  // ignore depth.
  sprite.transform().position({0, 0, 5});
  sprite.sprite = BuiltinSprite(SpriteShape::Square);
  sprite.color = kBlue;
  EXPECT_PRED2(Near, Seen({0, 0, 0}), kRed);
  sprite.onTop = true;
  EXPECT_PRED2(Near, Seen({0, 0, 0}), kBlue);
}

TEST_F(PictureTest, AStillBackdropKeepsThePictureUntilTheQualityChanges) {
  MeshRenderer& cube = Cube({0, 0, 0}, {.color = kRed, .glow = 1});
  graphics.stillBackdrops = 1;
  EXPECT_PRED2(Near, Seen({0, 0, 0}), kRed);
  cube.material()->color = kBlue;
  // The cube is blue by now, but the kept picture is shown in place of a new drawing of the world.
  // Code that changes a still world has to reckon with this.
  EXPECT_PRED2(Near, Seen({0, 0, 0}), kRed);
  graphics.quality(0);
  EXPECT_PRED2(Near, Seen({0, 0, 0}), kBlue);
}

TEST_F(PictureTest, AModelViewLetsItsPictureGoWhileHiddenAndShowsTheSameOnceBack) {
  GameObject& screen = Spawn("Screen", [](GameObject& object) { object.AddComponent<ui::Canvas>(); });
  const auto addView = [&](float size, Vec2 place, Color color) -> ui::ModelView& {
    auto& view = ui::AddRect(screen, "View").size(Vec2(size)).anchoredPosition(place).gameObject();
    auto& model = view.AddComponent<ui::ModelView>();
    GameObject& stage = model.CreateStage({0, 0, -8}, {0, 0, 0});
    // Passing false keeps the cube's local position, so it ends up at the stage's own origin,
    // wherever the stage stands in the world.
    Cube({}, {.color = color, .glow = 1}).transform().SetParent(stage.transform(), false);
    return model;
  };
  // The two draw into one canvas in turn.
  ui::ModelView& small = addView(360, {0, 720}, kBlue);
  ui::ModelView& view = addView(600, {}, kRed);
  graphics.quality(4);
  const Image shown = graphics.CaptureFrame();
  EXPECT_PRED2(Near, shown.at(45, 80), kRed);
  EXPECT_PRED2(Near, shown.at(45, 20), kBlue);
  // Row 50 lies between the two views, so black here shows that neither picture spills out of its
  // rectangle.
  EXPECT_PRED2(Near, shown.at(45, 50), kBlack);
  small.gameObject().SetActive(false);
  EXPECT_PRED2(Near, graphics.CaptureFrame().at(45, 80), kRed);
  small.gameObject().SetActive(true);

  view.gameObject().SetActive(false);
  EXPECT_PRED2(Near, graphics.CaptureFrame().at(45, 80), kBlack);
  // Hiding must release both the camera's target and the view's texture, or a hidden view would go
  // on holding their memory. Showing it again makes them anew, and the frame must match the first
  // byte for byte.
  EXPECT_FALSE(view.camera->target);
  EXPECT_FALSE(view.texture);
  view.gameObject().SetActive(true);
  EXPECT_TRUE(graphics.CaptureFrame().rgba == shown.rgba);
}

TEST_F(PictureTest, APreviewDrawsWithTheScreensDepthAndLeavesTheWorldAsItWas) {
  // The world fills the screen with red; the preview puts a blue cube before a red one at the top.
  Cube({0, 0, 0}, {.color = kRed, .glow = 1}).transform().localScale(Vec3(4));
  GameObject& screen = Spawn("Screen", [](GameObject& object) { object.AddComponent<ui::Canvas>(); });
  auto& model = ui::AddRect(screen, "View")
                    .size(Vec2(600))
                    .anchoredPosition({0, 720})
                    .gameObject()
                    .AddComponent<ui::ModelView>();
  GameObject& stage = model.CreateStage({0, 0, -8}, {0, 0, 0});
  Cube({0, 0, 4}, {.color = kRed, .glow = 1}).transform().SetParent(stage.transform(), false);
  Cube({0, 0, 0}, {.color = kBlue, .glow = 1}).transform().SetParent(stage.transform(), false);
  graphics.quality(Graphics::kQualityLevels - 1);
  // The first pass draws the world directly, the second draws it into a backdrop that is kept, and
  // the third shows the kept one. The preview has to come out right in all three.
  for (const int stillBackdrops : {0, 1, 1}) {
    graphics.stillBackdrops = stillBackdrops;
    const Image shown = graphics.CaptureFrame();
    EXPECT_PRED2(Near, shown.at(45, 20), kBlue);
    // The preview drew into the bottom left of the depth before the world was drawn or kept.
    EXPECT_PRED2(Near, shown.at(20, 140), kRed);
    EXPECT_PRED2(Near, shown.at(45, 80), kRed);
  }
}

TEST_F(PictureTest, ShadowsFallAlongTheLightAndFogTakesWhatIsFar) {
  camera->clear = ClearMode::Sky;
  camera->transform().position({0, 12, -12}).LookAt({0, 0, 0});
  Lighting& lighting = Module<Lighting>();
  // The light moves 0.5 to the right for each unit it falls, so the cube centred 5 above the
  // ground casts its shadow around x 2.5. The point at -2.5 mirrors it for the camera and stays
  // lit.
  lighting.sunDirection = {0.5f, -1, 0};
  Cube({0, -1, 0}).transform().localScale({20, 1, 20});
  Cube({0, 5, 0});
  graphics.quality(4);
  EXPECT_LT(Seen({2.5f, 0, 0}).r, Seen({-2.5f, 0, 0}).r - 0.2f);
  graphics.quality(0);
  // At quality 0 no shadow is cast that far along the light, so the two mirrored points match.
  EXPECT_NEAR(Seen({2.5f, 0, 0}).r, Seen({-2.5f, 0, 0}).r, 0.05f);

  lighting.fogEnabled = true;
  lighting.fogColor = kRed;
  lighting.fogStart = 1;
  lighting.fogEnd = 5;
  // The camera is about 17 away from this point, well past the fog's end at 5, so nothing of the
  // ground's own colour is left.
  EXPECT_PRED2(Near, Seen({2.5f, 0, 0}), kRed);
}

TEST_F(PictureTest, BelowTheTopQualitySoftDiscsStandForTheShadowsOfBodiesOnTheGround) {
  camera->clear = ClearMode::Sky;
  camera->transform().position({0, 12, -12}).LookAt({0, 0, 0});
  Module<Lighting>().sunDirection = {0.5f, -1, 0};
  MeshRenderer& ground = Cube({0, -1, 0});
  ground.transform().localScale({20, 1, 20});
  MeshRenderer& body = Cube({0, 1, 0});
  // Shadows with the casting switched off and on: beside the body, and where only the ground could cast.
  const auto darkening = [&](MeshRenderer& caster, Vec3 point) {
    caster.castShadows = false;
    const float bare = Seen(point).r;
    caster.castShadows = true;
    return bare - Seen(point).r;
  };
  for (int level = 0; level < 4; ++level) {
    graphics.quality(level);
    // The body's side is at x 1, so 1.3 is ground just beside it.
    EXPECT_GT(darkening(body, {1.3f, 0, 0}), 0.05f) << "quality " << level;
    EXPECT_NEAR(darkening(ground, {4, 0, -3}), 0, 0.01f) << "quality " << level;
  }
}

TEST_F(PictureTest, ABodyThatDrawsOnlyItsShadowCastsItOrItsDiscAtEveryQuality) {
  camera->clear = ClearMode::Sky;
  camera->transform().position({0, 12, -12}).LookAt({0, 0, 0});
  Module<Lighting>().sunDirection = {0.5f, -1, 0};
  Cube({0, -1, 0}).transform().localScale({20, 1, 20});
  MeshRenderer& body = Cube({0, 1, 0}, {.color = kRed, .glow = 1});
  body.shadowsOnly = true;
  for (int level = 0; level < Graphics::kQualityLevels; ++level) {
    graphics.quality(level);
    const Color top = Seen({0, 2, 0});
    // The line of sight through the body's top goes on to the white ground at z 2.4, where red and
    // green are about equal even in shadow. Red well above green would mean the body itself was
    // drawn.
    EXPECT_LT(top.r - top.g, 0.05f) << "no red where the body stands, quality " << level;
    body.castShadows = false;
    const float bare = Seen({1.3f, 0, 0}).r;
    body.castShadows = true;
    EXPECT_GT(bare - Seen({1.3f, 0, 0}).r, 0.05f) << "quality " << level;
  }
}

TEST_F(PictureTest, EachKindOfFogThickensAsItsFormulaSays) {
  camera->clear = ClearMode::Sky;
  Cube({0, 0, 11}, {.color = kBlack, .glow = 1});  // its face is 20 m away
  Lighting& lighting = Module<Lighting>();
  // Assigning a whole Lighting puts the fields not named here back to their defaults, so only the
  // mode varies in the loop.
  lighting = {.fogEnabled = true, .fogColor = kRed, .fogStart = 10, .fogEnd = 50, .fogDensity = 0.025f};
  // At 20 m linear fog gives (20 - 10) / (50 - 10) = 0.25. The exponential kinds use 0.025 * 20 =
  // 0.5, plain or squared to 0.25, for shares of about 0.39 and 0.22. The face is black, so the
  // red seen is the fog's share itself.
  for (const auto& [mode, share] : {std::pair{FogMode::Linear, 0.25f},
                                    {FogMode::Exponential, 1 - std::exp(-0.5f)},
                                    {FogMode::ExponentialSquared, 1 - std::exp(-0.25f)}}) {
    lighting.fogMode = mode;
    EXPECT_NEAR(Seen({0, 0, 10}).r, share, 0.01f) << EnumName(mode);
  }
}

TEST_F(PictureTest, FlatAmbientLightsASurfaceThatTheSunMisses) {
  camera->clear = ClearMode::Sky;
  Cube({0, 0, 0}, {.gloss = 0, .rim = 0});
  // The light travels towards the camera and strikes the far side of the cube. With gloss and rim
  // at 0, the near face shows ambient light alone.
  Module<Lighting>() = {.sunDirection = {0, 0, -1}, .ambientMode = AmbientMode::Flat, .ambientColor = kBlue};
  EXPECT_PRED2(Near, Seen({0, 0, -1}), kBlue);
}

TEST_F(PictureTest, ALineRunsThroughItsPointsAtItsWidthAndInItsColours) {
  auto& line = Spawn<LineRenderer>();
  line.positions = {{0, -4, 0}, {0, 0, 0}, {0, 4, 0}};
  line.style = {.width = 1, .colors = {{0, kRed}, {1, kBlue}}};
  // The line is 8 long, so y -2 is a quarter of the way from red to blue: 0.75 red. Its half width
  // is 0.5, so x 0.3 lies inside and 0.7 outside, and y 4.3 shows that the end is not extended.
  EXPECT_NEAR(Seen({0.3f, -2, 0}).r, 0.75f, 0.02f);
  EXPECT_NEAR(Seen({-0.3f, 2, 0}).b, 0.75f, 0.02f);
  EXPECT_PRED2(Near, Seen({0.7f, 0, 0}), kBlack);
  EXPECT_PRED2(Near, Seen({0, 4.3f, 0}), kBlack);
}

TEST_F(PictureTest, ThePictureIsTheSameInANewContext) {
  const auto stripes = [] { return Image::Paint(8, 8, [](Vec2 uv) { return uv.x < 0.5f ? kRed : kBlue; }); };
  // The texture is given as a function that paints it, so its picture can be made again after the
  // old context has taken the GPU's copy with it.
  Cube({0, 3, 0}, {.texture = std::make_shared<Texture>(stripes)});
  Spawn("Screen", [](GameObject& screen) {
    screen.AddComponent<ui::Canvas>();
    screen.AddChild("Label").AddComponent<ui::Text>("Goal", ui::TextStyle{.size = 300});
  });
  RunFrames();
  const Image before = graphics.CaptureFrame();
  window.emplace(AppWindow::Offscreen{});
  EXPECT_TRUE(graphics.CaptureFrame().rgba == before.rgba);
}

TEST_F(PictureTest, AKeptProgramDrawsAsACompiledOneAndOneThatTheDriverRefusesIsCompiledAgain) {
  const TemporaryFolder folder;
  graphics.programCache = folder.path() + "/programs";
  // What a game that was killed while keeping a program left behind goes at the first compile.
  const pid_t killed = fork();
  // The child leaves by _exit, so none of the test program's exit handlers run twice. Waiting for
  // it reaps it, and the draft below then bears the id of a process that is gone.
  if (killed == 0) _exit(0);
  waitpid(killed, nullptr, 0);
  const std::string draft = fmt::format("{}/0123456789abcdef.bin.{}.tmp", graphics.programCache, killed);
  ASSERT_TRUE(CreateFolder(graphics.programCache) && Disk().Write(draft, "half a program"));
  // Both surface programs and the sprites' one.
  const auto blue = [] { return Image::Paint(4, 4, [](Vec2) { return kBlue; }); };
  Cube({0, 3, 0}, {.color = kRed});
  Cube({0, -3, 0}, {.texture = std::make_shared<Texture>(blue)});
  Spawn("Screen", [](GameObject& screen) {
    screen.AddComponent<ui::Canvas>();
    screen.AddChild("Label").AddComponent<ui::Text>("Goal", ui::TextStyle{.size = 300});
  });
  const Image compiled = graphics.CaptureFrame();
  EXPECT_FALSE(FileExists(draft));
  const auto kept = [&] {
    std::vector<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(graphics.programCache))
      files.push_back(file.path());
    return files;
  };
  ASSERT_FALSE(kept().empty());

  const int loaded = gl::Program::loadedCount();
  window.emplace(AppWindow::Offscreen{});
  EXPECT_TRUE(graphics.CaptureFrame().rgba == compiled.rgba);
  // In the new context the count must rise by one for each kept file, which shows that the
  // programs were loaded and not compiled again.
  EXPECT_EQ(gl::Program::loadedCount(), loaded + static_cast<int>(kept().size()));

  for (const std::string& file : kept()) {
    std::string damaged = *ReadFile(file);
    // Flipping bits in the last byte and in one about three quarters in, such as byte 750 of
    // 1,000, is certain to change both while the file keeps its length.
    damaged.back() ^= 0x5a;
    damaged[damaged.size() / 2 + damaged.size() / 4] ^= 0x5a;
    ASSERT_TRUE(Disk().Write(file, damaged));
  }
  window.emplace(AppWindow::Offscreen{});
  EXPECT_TRUE(graphics.CaptureFrame().rgba == compiled.rgba);
  // The same total as before the damage: no damaged file counted as loaded, yet the picture above
  // still matched.
  EXPECT_EQ(gl::Program::loadedCount(), loaded + static_cast<int>(kept().size()));
}

TEST_F(PictureTest, OnlyTheKindsWhoseProgramsAreNotKeptYetAreDrawnAhead) {
  const TemporaryFolder folder;
  graphics.programCache = folder.path() + "/programs";
  const auto plain =
      std::make_shared<Texture>([] { return Image::Paint(4, 4, [](Vec2) { return kWhite; }); });
  const std::vector<DrawKind> kinds = {{.program = DrawKind::Program::Interface, .texture = plain},
                                       {.program = DrawKind::Program::Sprite, .texture = plain},
                                       {.blended = true, .texture = plain}};
  EXPECT_EQ(CompileAhead::Unkept(kinds).size(), 3u);

  // The sprites' program, kept by the first frame that draws a label.
  Spawn("Screen", [](GameObject& screen) {
    screen.AddComponent<ui::Canvas>();
    screen.AddChild("Label").AddComponent<ui::Text>("Goal", ui::TextStyle{.size = 300});
  });
  graphics.CaptureFrame();
  // One label removes two kinds from the list, as the interface's and the sprites' kinds are both
  // covered by what it drew. The blended surface remains until a translucent textured cube is
  // drawn.
  const std::vector<DrawKind> unkept = CompileAhead::Unkept(kinds);
  ASSERT_EQ(unkept.size(), 1u);
  EXPECT_TRUE(unkept[0].blended);

  Cube({0, 0, 0}, {.color = WithAlpha(kRed, 0.5f), .texture = plain});
  graphics.CaptureFrame();
  EXPECT_TRUE(CompileAhead::Unkept(kinds).empty());
}

TEST_F(PictureTest, ATextureThatDropsWhenUnusedIsPaintedAgainWhenNextDrawn) {
  int paints = 0;
  const auto stripes = [&] {
    ++paints;
    return Image::Paint(8, 8, [](Vec2 uv) { return uv.x < 0.5f ? kRed : kBlue; });
  };
  const auto dropping = std::make_shared<Texture>(stripes, TextureOptions{.dropsWhenUnused = true});
  const auto kept = std::make_shared<Texture>(stripes);
  MeshRenderer& first = Cube({-2, 0, 0}, {.texture = dropping});
  MeshRenderer& second = Cube({2, 0, 0}, {.texture = kept});
  const Image before = graphics.CaptureFrame();
  first.gameObject().SetActive(false);
  second.gameObject().SetActive(false);
  RunFrames(400);
  EXPECT_TRUE(dropping->isLost());
  EXPECT_FALSE(kept->isLost());
  first.gameObject().SetActive(true);
  second.gameObject().SetActive(true);
  EXPECT_TRUE(graphics.CaptureFrame().rgba == before.rgba);
  // Two paints for the first frame, one per texture, and one more for the texture that was
  // dropped.
  EXPECT_EQ(paints, 3);
}

TEST_F(PictureTest, ATextureGrownOnTheGpuKeepsWhatItHeldAndTakesNewRowsBelow) {
  const auto texture = std::make_shared<Texture>(8, 4);
  texture->Update(0, 0, Image::Paint(8, 4, [](Vec2) { return kRed; }));
  auto& sprite = CreateObject("Sprite").AddComponent<SpriteRenderer>();
  sprite.sprite.texture = texture;
  // The sprite spans y 2 to -2, so each of the grown texture's 8 rows is 0.5 high: rows 0 to 3
  // reach down to y 0, the blue rows 4 and 5 to -1, and the unwritten 6 and 7 to -2.
  sprite.size = Vec2(4);
  EXPECT_PRED2(Near, Seen({0, 0, 0}), kRed);

  texture->GrowTo(8);
  texture->Update(0, 4, Image::Paint(8, 2, [](Vec2) { return kBlue; }));
  EXPECT_EQ(texture->height(), 8);
  EXPECT_PRED2(Near, Seen({0, 1, 0}), kRed);
  EXPECT_PRED2(Near, Seen({0, -0.5f, 0}), kBlue);
  EXPECT_PRED2(Near, Seen({0, -1.7f, 0}), Color(0, 0, 0, 1)) << "the new rows are clear";
}

TEST_F(PictureTest, ACameraDrawsIntoItsTargetOnATransparentGround) {
  Cube({0, 3, 0}, {.color = kBlue, .glow = 1});
  camera->target = std::make_shared<RenderTarget>(32, 32);
  camera->background = kClear;
  camera->Render();
  const Image picture = camera->target->Read();
  // The cube stands above the middle, so it shows in row 7 of 32. Row 25 must keep an alpha of 0,
  // since the comparison includes alpha.
  EXPECT_PRED2(Near, picture.at(16, 7), kBlue);
  EXPECT_PRED2(Near, picture.at(16, 25), kClear);
}

TEST_F(PictureTest, APictureWithoutSamplesReachesTheScreenAndATargetPixelForPixelAtAnOddSize) {
  // Edges at every slant, so that a row or column out of place shows.
  Cube({0, 0, 0}, {.color = kRed, .glow = 1}).transform().rotation(Euler(20, 30, 10));
  Cube({1.5f, 1, 2}, {.color = kBlue, .glow = 1}).transform().rotation(Euler(-35, 10, 50));
  Screen::Resize(33, 17);
  graphics.quality(0);
  const Image screen = graphics.CaptureFrame();

  // A larger target before it leaves the canvas that targets share larger than this picture.
  Ref<Camera> larger = Spawn<Camera>();
  larger->target = std::make_shared<RenderTarget>(64, 48);
  camera->target = std::make_shared<RenderTarget>(33, 17);
  larger->Render();
  camera->Render();
  EXPECT_TRUE(camera->target->Read().rgba == screen.rgba);
  // Guards against two pictures that match merely because both are empty.
  EXPECT_PRED2(Near, screen.at(16, 8), kRed);
}

}  // namespace
}  // namespace toepoke
