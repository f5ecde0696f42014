/*
 * Checks list access at odd indexes, saving and loading of JSON arrays, and the fading of views.
 * Most cases sit at the edges: empty lists, refused arguments, damaged files and a view hidden
 * twice. Some helpers throw on bad input while others log and return a default, and the
 * expectations pin down which does what.
 */
#include "framework/common/collections.h"

#include <gmock/gmock.h>

#include "framework/common/json_helper.h"
#include "framework/common/scene_singletons.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

struct Record {
  std::string id;
  int value = 0;
  FIELDS(id, value);
  bool operator==(const Record&) const = default;
};

using CollectionsTest = EngineTest;

TEST_F(CollectionsTest, ListsAreReadSafelyAtAnyIndex) {
  const std::vector<std::string> list{"a", "b", "c"};
  // The expected place for -5 is 5 mod 3 = 2, with the sign dropped; for 7 it is 7 mod 3 = 1.
  EXPECT_EQ(Collections::GetLooped(list, -5), "c");
  EXPECT_EQ(Collections::GetLooped(list, 7), "b");
  EXPECT_EQ(Collections::GetClamped(list, 9), "c");
  EXPECT_EQ(Collections::GetClamped(list, -1), "a");
  const std::vector<std::string> none;
  EXPECT_THROW(Collections::GetLooped(none, 0), std::out_of_range);
  EXPECT_THROW(Collections::GetClamped(none, 0), std::out_of_range);
  // Unlike the two calls above, this one answers an empty list with a default value and does not
  // throw.
  EXPECT_EQ(Collections::GetRandom(none), "");
  EXPECT_EQ(Collections::GetRandom(list, 42), Collections::GetRandom(list, 42));
  EXPECT_EQ(Collections::IndexOf(list, [](const std::string& s) { return s == "c"; }), 2);

  std::vector<int> shifted{1, 2, 3, 4};
  ExtensionMethodsList::Shift(&shifted, 1);
  // A positive shift moves items towards the end and wraps the last to the front. The two shifts
  // by -1 then go 1 2 3 4 and 2 3 4 1.
  EXPECT_THAT(shifted, ElementsAre(4, 1, 2, 3));
  ExtensionMethodsList::Shift(&shifted, -1);
  ExtensionMethodsList::Shift(&shifted, -1);
  EXPECT_THAT(shifted, ElementsAre(2, 3, 4, 1));
  // A shift by the full length and a swap with a negative index are both refused, each with one
  // error, and the list stays as it was.
  ExtensionMethodsList::Shift(&shifted, 4);
  ExtensionMethodsList::Swap(&shifted, -1, 2);
  EXPECT_THAT(shifted, ElementsAre(2, 3, 4, 1)) << "refused, with errors";
  EXPECT_EQ(log.TakeErrors().size(), 2u);
  // Repeats are not counted: a single 1 satisfies both.
  EXPECT_TRUE(ExtensionMethodsList::ContainsAll<int>({1, 2}, {1, 1}));
  EXPECT_FALSE(ExtensionMethodsList::ContainsAll<int>({1}, {2}));
}

TEST_F(CollectionsTest, ASavedArrayLoadsBackEqualAndABadFileReadsAsMissing) {
  const std::vector<Record> records{{"coin", 12}, {"gem", 3}};
  ASSERT_TRUE(JsonHelper::SaveArray("records.json", records, false));
  EXPECT_EQ(JsonHelper::LoadArray<Record>("records.json"), records);
  EXPECT_TRUE(JsonHelper::LoadArray<Record>("missing.json").empty());
  // Empty, cut off, without the "array" wrapper, and with a number where the list belongs. None of
  // them may throw or leave a half-filled result.
  for (const char* bad : {"", "{\"array\": [", "[1, 2]", "{\"array\": 5}"}) {
    WriteDataFile("bad.json", bad);
    EXPECT_TRUE(JsonHelper::LoadArray<Record>("bad.json").empty()) << bad;
    EXPECT_EQ(JsonHelper::Load<Record>("bad.json"), Record{}) << bad;
  }
  log.TakeWarnings();
  EXPECT_EQ(JsonHelper::FromJsonArray<Record>(R"([{"id": "key", "value": 1}])"),
            (std::vector<Record>{{"key", 1}}));
}

class Panel : public View<Panel> {};

TEST_F(CollectionsTest, AViewFadesInAndOutAndASearchOnALeafFindsNothing) {
  Panel::SetActive(false);  // no instance yet: nothing happens
  Panel& panel = Spawn<Panel>();
  int hides = 0, finishes = 0;
  Panel::OnHide().Add(panel, [&] { ++hides; });
  Panel::OnTransitionFinished().Add(panel, [&] { ++finishes; });
  // OnHide is raised even though the panel is hidden already, but with nothing to fade no
  // transition finishes.
  panel.Hide();
  EXPECT_EQ(hides, 1);
  RunFrames();
  EXPECT_EQ(finishes, 0) << "hidden already, so no fade";
  panel.Show();
  RunSeconds(0.15);
  // Half way after 0.15 seconds means a fade of about 0.3, so the further 0.3 below is sure to
  // pass its end.
  EXPECT_NEAR(panel.m_Group->alpha, 0.5f, 0.1f);
  RunSeconds(0.3);
  EXPECT_EQ(panel.m_Group->alpha, 1);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Panel::Instance().get(), &panel);

  GameObject& leaf = CreateObject("Leaf");
  EXPECT_FALSE(GameObjects::GetComponentInChildrenRecursive<Panel>(leaf, true));
  CachedComponentModel<ui::CanvasGroup> cached;
  // With false a missing component is reported and not added; with true it is created on the
  // object.
  EXPECT_FALSE(cached.Initialize(leaf, false));
  EXPECT_TRUE(cached.Initialize(leaf, true));
  EXPECT_EQ(cached.Value(), leaf.GetComponent<ui::CanvasGroup>());
}

}  // namespace
}  // namespace toepoke
