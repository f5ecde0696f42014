/*
 * Checks the small shared helpers: managers and singletons, cached component lookups, hierarchy
 * searches, widget helpers, debug drawing, CSV matching and rewards. The lookups matter most to
 * callers, because several of them keep their first answer, even when that answer was "nothing".
 * Lines drawn for debugging are caught through an event and compared by index, so those checks
 * depend on the order of drawing.
 */
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/common/component_cache.h"
#include "framework/common/csv_import.h"
#include "framework/common/debug_drawing.h"
#include "framework/common/designer_assets.h"
#include "framework/common/geometry.h"
#include "framework/common/hierarchy.h"
#include "framework/common/nuvane_utilities.h"
#include "framework/common/open_url.h"
#include "framework/common/singletons.h"
#include "framework/events/base.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CommonTest = EngineTest;

struct Marker : Behaviour {};
struct Referee : PersistentManager<Referee> {};
struct Coach : Singleton<Coach> {};

TEST_F(CommonTest, TheFirstManagerWinsAndOutlivesItsScene) {
  EXPECT_FALSE(Referee::Instance());
  Ref<Referee> first, second;
  Scenes::Load("match", [&](Scene& scene) {
    first = scene.Add("first").AddComponent<Referee>();
    second = scene.Add("second").AddComponent<Referee>();
  });
  RunFrames();
  // The later manager is removed, and its reference reads as empty instead of dangling.
  EXPECT_FALSE(second);
  Scenes::UnloadAsync("match");
  RunFrames();
  EXPECT_EQ(Referee::Instance()->name(), "first");
}

TEST_F(CommonTest, ASingletonIsMadeOnceAndNeverAgain) {
  EXPECT_EQ(Coach::Instance()->name(), "Coach (Singleton)");
  // Once the instance has been destroyed, asking again returns nothing and logs a warning; no
  // second one is made.
  DestroyImmediate(Coach::Instance()->gameObject());
  EXPECT_FALSE(Coach::Instance());
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("already destroyed")));
}

TEST_F(CommonTest, TheCacheRemembersAbsencesAndForgetsTheDead) {
  ComponentCache cache;
  const Ref<Marker> marker = Spawn<Marker>();
  GameObject& child = marker->gameObject().AddChild("child");
  EXPECT_FALSE(cache.GetComponent<Marker>(child));
  EXPECT_EQ(cache.GetComponentInParent<Marker>(child), marker);
  child.AddComponent<Marker>();
  // The failed lookup above was remembered, so the marker added since is not seen. Look up a
  // component only after it has been added.
  EXPECT_FALSE(cache.GetComponent<Marker>(child));
  DestroyComponentImmediate(marker);
  // A remembered component that has died is not handed out.
  EXPECT_FALSE(cache.GetComponentInParent<Marker>(child));
}

TEST_F(CommonTest, ABaseKeepsItsFirstAnswersAndSwitchesOffOnlyItsChildren) {
  Base& base = Spawn<Base>();
  const auto& collider = base.addComponentIfNotPresent<SphereCollider>();
  // Asking this early fixes the answer at "none", even after a Rigidbody is added. The collider
  // was added before it was first asked for, so it is found.
  EXPECT_FALSE(base.rigidbodyCached());
  base.addComponentIfNotPresent<Rigidbody>();
  EXPECT_FALSE(base.rigidbodyCached());
  EXPECT_EQ(base.colliderCached().get(), &collider);

  GameObject& grandchild = base.gameObject().AddChild("Child").AddChild("Grandchild");
  base.DeactivateChildren();
  // Only the direct child is switched off. The grandchild keeps its own flag and is inactive
  // merely through its parent.
  EXPECT_TRUE(base.isActiveAndEnabled() && grandchild.activeSelf() && !grandchild.activeInHierarchy());
}

TEST_F(CommonTest, HierarchySearchesLeaveOutTheObjectItself) {
  GameObject& a = CreateObject("A");
  GameObject& b = a.AddChild("B");
  GameObject& hand = b.AddChild("Hand");
  GameObject& sibling = a.AddChild("Sibling");
  for (GameObject* object : {&a, &b, &hand}) GetOrAddComponent<Marker>(*object, false);
  const Marker& middle = *b.GetComponent<Marker>();
  EXPECT_THAT(GetComponentsOnlyInChildren<Marker>(middle), ElementsAre(hand.GetComponent<Marker>()));
  EXPECT_THAT(GetComponentsOnlyInParents<Marker>(middle), ElementsAre(a.GetComponent<Marker>()));
  EXPECT_EQ(TransformExtensions::GetScenePath(*TransformExtensions::FindRecursive(a.transform(), "Hand")),
            "/A/B/Hand");
  TransformExtensions::SiblingsSetAcitve(sibling.transform(), false);
  // The object passed in stays on; it is the others under the same parent that are switched.
  EXPECT_TRUE(sibling.activeSelf() && !b.activeSelf());
  // The count is 2, for B and Hand, so unlike the searches above this call includes the object it
  // starts from. B being switched off by now makes no difference.
  EXPECT_EQ(RemoveComponentsInChildren<Marker>(middle, true), 2);
  EXPECT_FALSE(hand.GetComponent<Marker>());
}

TEST_F(CommonTest, OneValueReachesEveryListedWidget) {
  const Template row("Row", [](GameObject& object) {
    object.AddComponent<ui::Text>();
    object.AddChild("Bar").AddComponent<ui::Image>();
  });
  const Ref<ui::Text> label =
      NuvaneUtilities::InstantiateInParent<ui::Text>(row, CreateObject("List").transform(), true);
  const Ref<ui::Image> bar = label->GetComponentInChildren<ui::Image>();
  NuvaneUtilities::SetTextInArray(std::vector{label}, "7");
  NuvaneUtilities::FillAmountInArray(std::vector{bar}, 0.25f);
  // The null entry is skipped, and the label, being a component and not a game object, keeps its
  // object switched on. Only the bar's object goes off.
  NuvaneUtilities::TurnOnObjects<Object>({nullptr, label, bar->gameObject()}, false);
  EXPECT_EQ(label->text(), "7");
  EXPECT_EQ(bar->fillAmount, 0.25f);
  EXPECT_TRUE(label->gameObject().activeSelf() && !bar->gameObject().activeSelf());
}

TEST_F(CommonTest, OutlinesCloseAndArrowHeadsPointBack) {
  std::vector<std::pair<Vec3, Vec3>> lines;
  OnDebugLine().Add(*engine, [&](Vec3 from, Vec3 to, Color) { lines.emplace_back(from, to); });
  DebugExt::DrawCircle(Vec3(0), 2, kWhite);
  // The circle has 30 segments, 0 to 29, and the end of the last must meet the start of the first.
  EXPECT_LT(Distance(lines.at(0).first, lines.at(29).second), 1e-4f);
  GizmosExt::DrawArrow(Vec3(0), kRight, kWhite);
  // The head's strokes are 0.25 long and lean 20 degrees off the shaft, so they end at about 1 -
  // 0.235 = 0.765.
  EXPECT_NEAR(lines.back().second.x, 1 - 0.25f * std::cos(20 * kDegToRad), 1e-4f);

  lines.clear();
  DebugExt::DrawBox2D({1, 1}, {2, 4});
  DebugExt::DarwCross(Vec3(0), 3, kWhite);
  GizmosExt::DrawHorizontalCircle(kUp, 2, kWhite);
  // Centre (1, 1) and size (2, 4) span x from 0 to 2 and y from -1 to 3, so the fourth side is the
  // left one, drawn downwards.
  EXPECT_EQ(lines.at(3), std::pair(Vec3(0, 3, 0), Vec3(0, -1, 0)));
  EXPECT_EQ(lines.at(5), std::pair(Vec3(0, -3, 0), Vec3(0, 3, 0)));
  // By index 20 the box and the cross are done, so this is a circle segment, lying at the height
  // of its centre.
  EXPECT_EQ(lines.at(20).first.y, 1);
}

TEST_F(CommonTest, SmallHelpersAnswerTheirExamples) {
  // With end points 0 and middle point 1, half way gives 2 * 0.5 * 0.5 * 1 = 0.5.
  EXPECT_EQ(Splines::QuadraticBezier(0.f, 1.f, 0.f, 0.5f), 0.5f);
  EXPECT_TRUE(CsvImporterSettings::Entry{"Levels"}.IsMatch("any/folder/export_Levels.csv"));
  // The folder is ignored, but the file name has to match from its beginning.
  EXPECT_FALSE(CsvImporterSettings::Entry{"Levels"}.IsMatch("old_export_Levels.csv"));
  EXPECT_FALSE(CSV::ReferenceDeserializer().GetReference("Skin", "gold"));
  const SpriteDictionary sprites{{{"a", {.uvMin{1, 0}}}, {"a", {}}}};
  container().Install(SpriteDictionaryInstaller{std::make_shared<SpriteDictionary>(sprites)});
  // Two entries share the id "a", and the first one wins.
  EXPECT_EQ(container().Resolve<SpriteDictionary>().GetById("a").uvMin.x, 1);
  // The limit itself is outside: a difference of exactly 4 no longer counts.
  EXPECT_TRUE(NuvaneUtilities::IsInRangeOfFour(3.9f, 0) && !NuvaneUtilities::IsInRangeOfFour(4, 0));
  OpenURL::RateUs("com.example.game");
  EXPECT_THAT(Device::openedUrls(), ElementsAre("market://details?id=com.example.game"));

  struct Coin : Item {
    int granted = 0;
    void Grant() override { ++granted; }
    void GiveReward(int value, int times) { granted += value * times; }
  };
  const auto coin = std::make_shared<Coin>();
  BundleItem bundle;
  // The same coin is listed twice and so is granted twice.
  bundle.items = {coin, coin};
  bundle.Grant();
  EXPECT_EQ(coin->granted, 2);
  struct Entry {
    Coin* reward;
    int value, rewardParam;
  };
  NuvaneUtilities::GiveRewardsFromList(std::vector<Entry>{{coin.get(), 5, 2}, {coin.get(), 100, 1}});
  // The 2 from the bundle plus 5 * 2 and 100 * 1. The list holds plain pointers, so the shared
  // coin has to outlive the call.
  EXPECT_EQ(coin->granted, 112);
}

}  // namespace
}  // namespace toepoke
