/*
 * Checks small scene components: animator state behaviours, weighted draws, image helpers,
 * persistent objects, caches and sub-scenes. Animator tests share a two-state controller and
 * either let the states change by themselves or call OnStateEnter by hand. Where chance is
 * involved, equal bounds, a zero weight or a large sample makes the result predictable.
 */
#include "engine/platform/assets.h"
#include "engine/render/camera.h"
#include "framework/events/base.h"
#include "framework/scene_helpers/scene_objects.h"
#include "framework/scene_helpers/state_behaviours.h"
#include "framework/scene_helpers/sub_scene.h"
#include "framework/scene_helpers/ui_images.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

class SceneHelpersTest : public EngineTest {
 protected:
  Animator& SpawnAnimator() {
    // Idle leads to Run once Go is triggered, and Run has no way out, so each state is entered at
    // most once.
    OverrideAsset("clips/test/controller.json", R"({
      "parameters": {"Go": "trigger", "pick": "int", "mood": "float"},
      "states": {"Idle": {"transitions": [{"to": "Run", "when": ["Go"]}]}, "Run": {}}})");
    return CreateObject("Figure").AddComponent<Animator>("test");
  }
};

TEST_F(SceneHelpersTest, StateBehavioursSetTheirParametersAsStatesChange) {
  Animator& animator = SpawnAnimator();
  // Entering Idle fires the trigger that leaves it. Leaving sets the integer, and entering Run
  // sets the float, so one run covers all three behaviours.
  animator.AddStateBehaviour<FireTriggerOnEnter>("Idle").triggerName = "Go";
  auto& onExit = animator.AddStateBehaviour<SetInt>("Idle");
  onExit.propertyName = "pick";
  onExit.value = 4;
  onExit.when = StateAction::Exit;
  auto& mood = animator.AddStateBehaviour<SetRandomFloat>("Run");
  mood.propertyName = "mood";
  mood.min = mood.max = 2.7f;
  // Despite the name the fraction is dropped: 2.7 becomes 2 and not 3.
  mood.roundToInt = true;
  RunFrames(3);
  EXPECT_EQ(animator.GetInteger("pick"), 4);
  EXPECT_EQ(animator.GetFloat("mood"), 2);
}

TEST_F(SceneHelpersTest, ARandomIntegerNeverRepeatsUnlessItHasNoChoice) {
  Animator& animator = SpawnAnimator();
  SetRandomInt pick;
  pick.propertyName = "pick";
  pick.dontRepeat = true;
  for (int i = 0, previous = -1; i < 20; ++i) {
    pick.OnStateEnter(animator);
    // The exchange returns the preceding draw while storing the current one, so each draw is
    // compared with its neighbour.
    EXPECT_NE(std::exchange(previous, animator.GetInteger("pick")), animator.GetInteger("pick"));
  }
  // With a single possible value the rule against repeats has to give way, or the draw could never
  // finish.
  pick.min = pick.max = 5;
  for (int i = 0; i < 2; ++i) pick.OnStateEnter(animator);
  EXPECT_EQ(animator.GetInteger("pick"), 5);
}

TEST_F(SceneHelpersTest, WeightedDrawsFollowTheWeightsAndRestDuringTheCooldown) {
  const WeightedRandomConfig config{{{"a", 1}, {"never", 0}, {"c", 3}}};
  int drawn[3] = {};
  for (int i = 0; i < 4000; ++i) ++drawn[config.GetRandomIndex()];
  EXPECT_EQ(drawn[1], 0);
  // A weight of 3 out of 4 gives 3000 of 4000 draws. The standard deviation is about 27, so a
  // margin of 100 rarely fails by chance.
  EXPECT_NEAR(drawn[2], 3000, 100);
  EXPECT_EQ(WeightedRandomConfig().GetRandomIndex(), 0);

  Animator& animator = SpawnAnimator();
  SetRandomWeightedFloatWithCooldown fidget;
  fidget.propertyName = "mood";
  // A draw can only give index 1, so each 0 below comes from the cooldown. Entering every 3
  // seconds alternates between rest and draw, and the first entry already falls into a cooldown.
  fidget.weights = std::make_shared<WeightedRandomConfig>(WeightedRandomConfig{{{"still", 0}, {"yawn", 1}}});
  std::vector<float> moods;
  for (int i = 0; i < 4; ++i) {
    RunSeconds(3);
    fidget.OnStateEnter(animator);
    moods.push_back(animator.GetFloat("mood"));
  }
  EXPECT_THAT(moods, ElementsAre(0, 1, 0, 1));
}

TEST_F(SceneHelpersTest, ASpriteSheetLoopsBackToItsStartingFrame) {
  auto& sheet = Spawn<UISpriteAnimation>();
  sheet.image = Spawn<ui::RawImage>();
  sheet.uvTieX = 4;
  sheet.uvTieY = 2;
  sheet.startingFrame = 2;
  // Faster than the 60 frames per second of the test, yet the sheet moves on by one tile a frame
  // and skips none.
  sheet.fps = 100;
  sheet.Restart();
  std::vector<int> tiles;
  for (int i = 0; i < 7; ++i) {
    RunFrames();
    const Vec2 corner = sheet.image->uvRect.min;
    // Tiles count from the top row, while uv heights count from the bottom. A corner at (0.75,
    // 0.5) is tile 3, and one at (0.5, 0) is 2 + 4 = 6.
    tiles.push_back(RoundToInt(corner.x * 4) + (corner.y > 0 ? 0 : 4));
  }
  EXPECT_THAT(tiles, ElementsAre(3, 4, 5, 6, 7, 2, 3));
}

TEST_F(SceneHelpersTest, ImagesGoOnTopWithoutChangingTheMaterialTheyShared) {
  const auto shared = MakeMaterial();
  GameObject& sign = CreateObject("Sign");
  // The image sits on an inactive child, which the recursive search must not pass over.
  auto& image = sign.AddChild("Hidden").SetActive(false).AddComponent<ui::Image>();
  image.material = shared;
  sign.AddComponent<WorldUiOverEverythingRecursively>();
  EXPECT_EQ(image.material->GetFloat(ui::kDepthTestProperty), ui::kDepthAlways);
  auto& single = Spawn<ui::Image>();
  single.material = shared;
  single.gameObject().AddComponent<DrawImageOverEverything>();
  RunFrames();
  EXPECT_EQ(single.material->GetFloat(ui::kDepthTestProperty), ui::kDepthAlways);
  // Each image works on its own copy, so other users of the shared material keep their depth test.
  EXPECT_EQ(shared->GetFloat(ui::kDepthTestProperty), 0);
}

TEST_F(SceneHelpersTest, OnlyTheFirstPersistentObjectOutlivesItsScene) {
  Ref<Persistent> made[2];
  // The same scene is loaded and unloaded twice. The first object survives its unloading, and the
  // second gives way to it.
  for (auto& one : made) {
    Scenes::Load("Menu", [&](Scene& scene) { one = scene.Add("Music").AddComponent<Persistent>(); });
    Scenes::UnloadAsync("Menu");
    RunFrames();
  }
  EXPECT_TRUE(made[0] && !made[1]);
}

TEST_F(SceneHelpersTest, AnObjectHiddenOnOnePlatformShowsOnTheOthers) {
  for (const Platform platform : {Platform::Android, Platform::Linux}) {
    Device::info().platform = platform;
    const GameObject& object = Spawn("Quit", [](GameObject& quit) {
      // The list names the platforms where the object is hidden, contrary to what the component's
      // name suggests.
      quit.AddComponent<PlatformEnable>().platforms = {Platform::Android};
    });
    EXPECT_EQ(object.activeSelf(), platform != Platform::Android);
  }
}

TEST_F(SceneHelpersTest, TheCacheRemembersAnAbsenceButNotADeadObject) {
  auto& cache = Spawn<BaseCache>();
  GameObject& object = CreateObject("Post");
  EXPECT_FALSE(cache.GetCached(object));
  object.AddComponent<Base>();
  // The earlier miss is remembered, so a component added later goes unseen. The entry must not
  // outlive its object, since a new object could be mistaken for the dead one.
  EXPECT_FALSE(cache.GetCached(object));
  DestroyImmediate(object);
  RunFrames();
  EXPECT_TRUE(cache.GetCached(Spawn<Base>().gameObject()));
}

TEST_F(SceneHelpersTest, ThePreloadCameraFacesItsObjectAndNeverTheScreen) {
  auto& camera = Spawn<Camera>();
  camera.gameObject().AddComponent<AssetGPULoader>();
  GameObject& ball = CreateObject("Ball");
  ball.transform().position({3, 1, 8});
  AssetGPULoader::Instance()->PreLoadObject(ball);
  // The ball appears in the centre of the view, 2 units in front of the camera.
  EXPECT_LT(Distance(camera.WorldToViewportPoint({3, 1, 8}), Vec3(0.5f, 0.5f, 2)), 1e-4f);
  EXPECT_FALSE(Camera::main());
}

TEST_F(SceneHelpersTest, ASubSceneIsNamedAfterItsFileAndItsPresetRestoresTheLighting) {
  auto& subScene = Spawn<SubScene>();
  // Only the folders and the last extension are removed. The dot in the folder name and the one
  // inside the file name must not confuse this.
  subScene.Path = "levels/v1.2/night.game.json";
  EXPECT_EQ(subScene.SceneName(), "night.game");
  const SubSceneConfig config{{{"Props", "first"}, {"Props", "second"}}};
  // When a layer is listed twice the first entry wins.
  EXPECT_EQ(config.LayerFolderPath("Props"), "first");
  EXPECT_FALSE(config.LayerFolderPath("Lights"));

  LightingPreset preset;
  Module<Lighting>().fogEnd = 99;
  preset.ReadCurrentSceneData();
  // Resetting the lighting ensures that the value checked below can only come from the preset.
  Module<Lighting>() = {};
  preset.Apply();
  EXPECT_EQ(Module<Lighting>().fogEnd, 99);
}

}  // namespace
}  // namespace toepoke
