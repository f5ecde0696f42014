/*
 * Exercises a growable array and the lists that turn data into rows on screen. The scrolling tests
 * share one scene, a viewport whose content holds a template row, and read the outcome back from
 * the spawned rows through Shown instead of trusting the data passed in. The template stays a
 * child of the content, so child counts are one higher than the number of rows made.
 */
#include "engine/di/container.h"
#include "framework/lists/better_list.h"
#include "framework/lists/cycle_list.h"
#include "framework/lists/scroll_list_pooled.h"
#include "framework/lists/scrolled_list_item_factory.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BetterListTest, EditsInPlaceAndGrowsByDoubling) {
  BetterList<int> list;
  EXPECT_EQ(list.Pop(), 0);
  EXPECT_FALSE(list.Remove(1));
  for (int item : {31, 12, 31}) list.Add(item);
  // An index of -1 appends. After both inserts and the removal of the first 31 the order is 20,
  // 12, 31, 11.
  list.Insert(-1, 11);
  list.Insert(1, 20);
  list.Remove(31);
  list.RemoveAt(list.size);
  EXPECT_EQ(list[list.size], 0);
  // Comparing only the tens makes 12 and 11 equal, so 12 staying in front shows that the sort is
  // stable.
  list.Sort([](int left, int right) { return left / 10 - right / 10; });
  EXPECT_THAT(list.ToArray(), ElementsAre(12, 11, 20, 31));
  // The list held five items at its peak, so its storage has been cut back to the four that
  // remain.
  EXPECT_EQ(list.capacity(), 4);

  // Growing from 4 items to 33 takes 29 additions, so the loop must also visit items added while
  // it runs and survive the storage being replaced.
  for (int item : list) {
    if (list.size < 33) list.Add(item);
  }
  EXPECT_EQ(list.size, 33);
  EXPECT_EQ(list.capacity(), 64);
}

class ListsTest : public EngineTest {
 protected:
  using Row = ScrolledListElement<int>;

  /// Rows 100 high in a viewport 500 high.
  template <typename List>
  List& SpawnList() {
    container().Install<ScrolledListInstaller>();
    container().Install(ObjectPoolInstaller{CreateObject("Pools").transform()});
    const Template row("Row", [](GameObject& object) {
      ui::RectOf(object.AddComponent<Row>()).size({300, 100});
    });
    return *Spawn("List", [&](GameObject& root) {
              GameObject& viewport = ui::AddRect(root, "Viewport").size({300, 500}).gameObject();
              GameObject& content = ui::AddRect(viewport, "Content").gameObject();
              content.AddComponent<ScrolledPanel>();
              content.AddChild(row);
              root.AddComponent<ui::ScrollRect>();
              root.AddComponent<List>();
            }).template GetComponent<List>();
  }

  static std::vector<int> Shown(const ScrolledList<int>& list) {
    std::vector<int> shown;
    for (const auto& row : list.Children()) shown.push_back(row->GetComponent<Row>()->DataCache());
    return shown;
  }
};

TEST_F(ListsTest, ACycleListStopsOrWrapsAtItsEndsAndIgnoresButtonsWhileEmpty) {
  struct Numbers : CycleList<int> {
    std::string GetLabel(const int& number) const override { return std::to_string(number); }
  };
  auto& list = Spawn<Numbers>();
  list.nextButton = Spawn<ui::Button>();
  list.prevButton = Spawn<ui::Button>();
  list.elementLabel = Spawn<ui::Text>();
  list.LoadView({});
  list.nextButton->Submit();

  list.LoadView({7, 8, 9});
  // Without looping a step back from the first element changes nothing; with it the same step
  // wraps to 9, and a step forward returns to 7.
  list.prevButton->Submit();
  EXPECT_EQ(list.elementLabel->text(), "7");
  list.looping = true;
  list.prevButton->Submit();
  EXPECT_EQ(list.elementLabel->text(), "9");
  list.nextButton->Submit();
  EXPECT_EQ(list.Selected(), 7);
}

TEST_F(ListsTest, AScrolledListReusesItsRows) {
  auto& list = SpawnList<ScrolledList<int>>();
  list.LoadView({1, 2, 3, 4});
  list.LoadView({5, 6, 7});
  list.RefreshChildren();
  EXPECT_THAT(Shown(list), ElementsAre(5, 6, 7));
  // The fourth row of the first view is surplus in the second, yet no object is added: the
  // children are the template and the prewarmed rows.
  EXPECT_EQ(list.Container().transform().childCount(), 1 + list.prewarmCount);
}

TEST_F(ListsTest, AFactoryWithoutARowToCopyGivesNothingAndAPrewarmedOneMakesNoMore) {
  ScrolledListItemFactory factory;
  EXPECT_FALSE(factory.GetOrCreate());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("no row to copy")));
  factory.Prewarm(2);

  GameObject& content = CreateObject("Content");
  factory.SetPrefab(content.AddChild(Template("Row", [](GameObject&) {})));
  factory.Prewarm(3);
  EXPECT_EQ(content.transform().childCount(), 4);
  const Ref<GameObject> first = factory.GetOrCreate();
  factory.GetOrCreate();
  factory.GetOrCreate();
  EXPECT_EQ(content.transform().childCount(), 4) << "the refill made no new rows";
  factory.Destroy(*first);
  EXPECT_EQ(factory.GetOrCreate(), first);
  EXPECT_EQ(&content.transform().GetChild(3), &first->transform()) << "back as the last sibling";
}

TEST_F(ListsTest, APooledListHasRowsOnlyForWhatItsViewportShows) {
  auto& list = SpawnList<ScrollListPooled<int>>();
  list.LoadView({});
  EXPECT_THAT(Shown(list), IsEmpty());
  std::vector<int> numbers;
  for (int i = 0; i < 50; ++i) numbers.push_back(i);
  list.LoadView(numbers);

  // Rows are 100 high, so an offset of 250 exposes 250 to 750 and touches rows 2 to 7. At offset 0
  // the view ends at 500, exactly where row 5 begins, so five rows are enough.
  ui::RectOf(list.Container()).SetAnchoredY(250);
  list.GetComponent<ui::ScrollRect>()->onValueChanged.Invoke({});
  EXPECT_THAT(Shown(list), ElementsAre(2, 3, 4, 5, 6, 7));
  list.UpdateChildren(0);
  EXPECT_THAT(Shown(list), ElementsAre(0, 1, 2, 3, 4));
  // Index 50 is one past the end, and the list settles on row 49, placed at 49 * -100.
  list.ScrollTo(50, 1);
  EXPECT_THAT(Shown(list), ElementsAre(44, 45, 46, 47, 48, 49));
  EXPECT_EQ(list.Children().back()->transform().localPosition().y, -4900);
}

}  // namespace
}  // namespace toepoke
