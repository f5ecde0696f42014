/*
 * Checks helpers that act on a whole hierarchy: coordinate setters, destruction of children,
 * recursive layer, tag and emission changes, and bounds. Each test builds a small tree under one
 * object, calls a helper at its top and reads the result back from the descendants. Frames are run
 * only where the effect is deferred, so a check made before RunFrames sees the state that the call
 * itself left.
 */
#include <functional>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using HierarchyHelpersTest = EngineTest;

MATCHER_P(IsNear, expected, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return Distance(arg, expected) < 1e-3f;
}

// The list is held by reference, so it has to outlive the component; the tests declare it before
// they add any.
struct Farewell : Component {
  explicit Farewell(std::vector<std::string>& said) : said(said) {}
  void OnDestroy() override { said.push_back(name()); }
  std::vector<std::string>& said;
};

TEST_F(HierarchyHelpersTest, EachSetterReplacesOneCoordinateAndKeepsTheRest) {
  GameObject& parent = CreateObject("Parent");
  // With this parent the local position (1, 2, 3) is (12, 24, 36) in the world. SetX(0) therefore
  // needs local x (0 - 10) / 2 = -5, while SetLocalX(4) puts world x at 10 + 2 * 4 = 18.
  parent.transform().position({10, 20, 30}).localScale(2);
  Transform& child = parent.AddChild("Child").transform();
  struct Case {
    const char* name;
    std::function<void(Transform&)> set;
    Vec3 world, local;
  };
  const Case cases[] = {
      {"SetX", [](Transform& t) { t.SetX(0); }, {0, 24, 36}, {-5, 2, 3}},
      {"SetY", [](Transform& t) { t.SetY(0); }, {12, 0, 36}, {1, -10, 3}},
      {"SetZ", [](Transform& t) { t.SetZ(0); }, {12, 24, 0}, {1, 2, -15}},
      {"SetLocalX", [](Transform& t) { t.SetLocalX(4); }, {18, 24, 36}, {4, 2, 3}},
      {"SetLocalY", [](Transform& t) { t.SetLocalY(4); }, {12, 28, 36}, {1, 4, 3}},
      {"SetLocalZ", [](Transform& t) { t.SetLocalZ(4); }, {12, 24, 38}, {1, 2, 4}},
  };
  for (const Case& one : cases) {
    // Each case starts from the same place, so one setter's result cannot leak into the next.
    child.localPosition({1, 2, 3});
    one.set(child);
    EXPECT_THAT(child.position(), IsNear(one.world)) << one.name;
    EXPECT_THAT(child.localPosition(), IsNear(one.local)) << one.name;
  }

  // Angles read back in the range from 0 up to 360, so the -20 that was set returns as 340 while
  // only z is replaced.
  child.localEulerAngles({-20, 130, 45}).SetLocalRotationZ(90);
  EXPECT_THAT(child.localEulerAngles(), IsNear(Vec3(340, 130, 90)));

  ui::RectTransform& rect = ui::RectOf(child.gameObject()).anchoredPosition({7, 8});
  EXPECT_EQ(rect.SetAnchoredX(-1).anchoredPosition(), Vec2(-1, 8));
  EXPECT_EQ(rect.SetAnchoredY(-2).anchoredPosition(), Vec2(-1, -2));
}

TEST_F(HierarchyHelpersTest, ChildrenGoAtTheEndOfTheFrameOrAtOnceFromTheLast) {
  std::vector<std::string> said;
  GameObject& parent = CreateObject("Parent");
  for (const char* name : {"a", "b", "c"}) parent.AddChild(name).AddComponent<Farewell>(said);
  parent.transform().DestroyChildren();
  // The children are still attached here, because DestroyChildren leaves the work to the end of
  // the frame.
  EXPECT_EQ(parent.transform().childCount(), 3);
  RunFrames();
  EXPECT_EQ(parent.transform().childCount(), 0);
  EXPECT_EQ(said.size(), 3u);

  said.clear();
  for (const char* name : {"d", "e", "f"}) parent.AddChild(name).AddComponent<Farewell>(said);
  parent.transform().DestroyChildrenImmediate();
  EXPECT_EQ(parent.transform().childCount(), 0);
  // The last child goes first. The deferred variant above has only its count checked, not its
  // order.
  EXPECT_THAT(said, ElementsAre("f", "e", "d"));
}

TEST_F(HierarchyHelpersTest, LayersTagsAndEmissionReachInactiveDescendants) {
  GameObject& root = CreateObject("Root");
  auto& top = root.AddComponent<ParticleSystem>();
  GameObject& hidden = root.AddChild("Hidden").SetActive(false);
  auto& below = hidden.AddChild("Sparks").AddComponent<ParticleSystem>();

  root.SetLayerRecursive(5);
  EXPECT_EQ(below.gameObject().layer(), 5);
  root.SetLayerAndTagRecursive(6, "Prize");
  EXPECT_EQ(below.gameObject().layer(), 6);
  EXPECT_TRUE(below.gameObject().CompareTag("Prize"));
  EXPECT_TRUE(root.CompareTag("Prize"));

  top.ToggleEmissionRecursive(false);
  EXPECT_FALSE(top.emitting);
  EXPECT_FALSE(below.emitting);
  top.ToggleEmissionRecursive(true);
  EXPECT_TRUE(below.emitting);
}

TEST_F(HierarchyHelpersTest, TheBoundsOfAnObjectCoverItsMeshesButNotItsParticles) {
  MeshBuilder cube;
  cube.Box(Vec3(2));
  const std::shared_ptr<Mesh> mesh = cube.Build();
  GameObject& root = CreateObject("Root");
  EXPECT_EQ(CalculateBounds(root), std::nullopt);
  root.AddChild("Far", {0, 50, 0}).AddComponent<ParticleSystem>();
  EXPECT_EQ(CalculateBounds(root), std::nullopt) << "particles alone";

  root.AddComponent<MeshRenderer>(mesh);
  root.AddChild("Right", {4, 0, 0}).AddComponent<MeshRenderer>(mesh);
  // The root moves after its child was placed, so both boxes follow: x runs from -1 to 4 + 1 = 5
  // and z from 9 to 11. Had the particles at y = 50 counted, the top would lie far above 1.
  root.transform().position({0, 0, 10});
  const std::optional<Bounds> bounds = CalculateBounds(root);
  ASSERT_TRUE(bounds);
  EXPECT_THAT(bounds->min, IsNear(Vec3(-1, -1, 9)));
  EXPECT_THAT(bounds->max, IsNear(Vec3(5, 1, 11)));
}

}  // namespace
}  // namespace toepoke
