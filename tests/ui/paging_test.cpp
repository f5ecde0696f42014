/*
 * Drives a horizontal pager by drags, wheel turns and direct calls, and reads back the page on
 * which it lands. BuildPager() nests a vertical list in each page, so the pager and the list have
 * to share out the gestures by direction. The tests wait a second or more after a gesture, because
 * the pager takes time to come to rest. The last two tests use no pager: they cover a shop footer
 * and a scrollbar knob.
 */
#include "ui/menu/menu_layout.h"
#include "ui/paging/page_views.h"
#include "ui_test.h"

namespace toepoke {
namespace {

class ShopPage : public Behaviour, public IShopPageView {};

/// A full-screen pager whose pages are vertical lists.
class PagingTest : public UiTest {
 protected:
  void BuildPager(int pages) {
    Build([&](Widget root) {
      pager = AddBox(root, "Pager").Add<ScrollRectSwipe>();
      pager->vertical = false;
      const Widget strip = AddBox(pager->gameObject(), "Pages").Size({1080, 1920}).At(ui::kLeft);
      pager->content = strip.With<HorizontalPageLayot>();
      for (int i = 0; i < pages; ++i) {
        const Widget page = AddBox(strip, "Page").At(ui::kLeft).With<ShopPage>();
        auto& list = page.Add<ScrollRectSwipe>();
        // The pager has its vertical axis off and the list its horizontal one, so a gesture along
        // one axis has one taker.
        list.horizontal = false;
        list.content = AddBox(page, "List").Dock(ui::kTop, 4000);
        lists.push_back(list);
      }
      dots = AddRow(root, "Dots").Add<PageDotsIndicator>();
      dots->scrollRectSwipe = pager;
      const Template dot("Dot", [](GameObject& object) {
        AddImage(object, "Socket", ui::Rounded());
        AddImage(object, "Light", ui::Rounded());
      });
      // The row starts with two dots for any number of pages. Dots() later reads four for four
      // pages and none for zero, so the indicator itself fits the row to the pager.
      for (int i = 0; i < 2; ++i) dots->gameObject().AddChild(dot);
    });
    RunFrames(3);
    dots->OnClick();
  }

  std::string Dots() const {
    std::string text;
    for (const Transform* dot : dots->transform().children()) {
      // Child 1 is the Light, added after the Socket. It counts as lit only at full alpha, so page
      // 1 of four reads ".*..", and a light that is still fading reads as a dot.
      text += dot->GetChild(1).gameObject().GetComponent<ui::Image>()->color.a == 1 ? '*' : '.';
    }
    return text;
  }

  Ref<ScrollRectSwipe> pager;
  Ref<PageDotsIndicator> dots;
  std::vector<Ref<ScrollRectSwipe>> lists;
};

TEST_F(PagingTest, ADragLandsOnAPageAtMostOneFromWhereItBegan) {
  BuildPager(4);
  // Each drag starts from the page where the one before it landed. A slow 0.3 of the width stays
  // on page 0 and a slow 0.7 reaches page 1. A quick 0.3 turns to page 2, and 0.95 in 0.08 s still
  // turns just one page. The fifth drag finds no page after the last, and the sixth goes one back.
  const struct {
    float from, to, seconds;
    const char* dots;
  } drags[] = {{0.9f, 0.6f, 3, "*..."},   {0.9f, 0.2f, 3, ".*.."}, {0.9f, 0.6f, 0.1f, "..*."},
               {0.95f, 0, 0.08f, "...*"}, {0.9f, 0, 0.1f, "...*"}, {0.1f, 0.95f, 0.08f, "..*."}};
  for (const auto& drag : drags) {
    Swipe({drag.from, 0.5f}, {drag.to, 0.5f}, drag.seconds);
    RunSeconds(1.5);
    EXPECT_EQ(Dots(), drag.dots) << drag.from << " to " << drag.to << " in " << drag.seconds;
    EXPECT_NEAR(pager->CurrentPageGO().transform().position().x, Screen::width() / 2, 0.1f);
  }
}

TEST_F(PagingTest, AFlickTurnsThePageAndASlowShortDragDoesNotWhateverTheFrameRate) {
  BuildPager(3);
  // A third of the page: 400 pixels of a screen 1080 wide. A flick of 0.05 s is over within one frame of 20.
  const struct {
    float length;
    double seconds;
    // 0.37 of a page turns it when quick and falls back when it takes a second. 0.74 is past the
    // middle, so it turns even when slow.
    int page;
  } drags[] = {{0.37f, 0.15, 1}, {0.37f, 0.05, 1}, {0.37f, 1, 0}, {0.74f, 1, 1}};
  for (const double rate : {20, 30, 60}) {
    for (const auto& drag : drags) {
      pager->CurrentPage(0);
      RunSeconds(1.5);
      frameRate = rate;
      Swipe({0.8f, 0.5f}, {0.8f - drag.length, 0.5f}, drag.seconds);
      RunSeconds(1.5);
      // The rate under test covers the swipe and the landing. The return to page 0 before the next
      // drag runs at 60 again.
      frameRate = 60;
      EXPECT_EQ(pager->CurrentPage(), drag.page)
          << drag.length << " of the page in " << drag.seconds << " s at " << rate << " frames a second";
    }
  }
}

TEST_F(PagingTest, AnUpwardDragScrollsThePagesListWhichIsResetOnceThePageIsLeft) {
  BuildPager(3);
  // The finger strays sideways by 0.02 while it moves up by 0.3. The pager must not follow even
  // that little, hence the exact 0 below.
  Swipe({0.5f, 0.3f}, {0.52f, 0.6f}, 0.5);
  RunSeconds(1);
  EXPECT_EQ(pager->content->anchoredPosition().x, 0);
  EXPECT_LT(lists[0]->verticalNormalizedPosition(), 0.9f);

  // List 2 is moved off its top in advance, to show that the page being opened keeps its position
  // while the page being left goes back to 1.
  lists[2]->verticalNormalizedPosition(0.5f);
  int requested = 0;
  // Listeners get the number as it was asked for, 7, while CurrentPage() is held to the last page,
  // 2.
  pager->OnPageChanged.Add(pager, [&](int page) { requested = page; });
  pager->CurrentPage(7);
  RunSeconds(2);
  EXPECT_EQ(requested, 7);
  EXPECT_EQ(pager->CurrentPage(), 2);
  EXPECT_EQ(lists[0]->verticalNormalizedPosition(), 1);
  EXPECT_NEAR(lists[2]->verticalNormalizedPosition(), 0.5f, 1e-3f);
}

TEST_F(PagingTest, AWheelNotchTurnsOnePageAndTheListsKeepTheirOwnTurns) {
  BuildPager(3);
  const auto turn = [this](Vec2 notches) {
    Wheel({0.5f, 0.5f}, notches);
    RunSeconds(1);
  };
  turn({0, -1});
  EXPECT_EQ(Dots(), "*..") << "the list on the page scrolls down instead";
  EXPECT_LT(lists[0]->verticalNormalizedPosition(), 1);
  turn({1, 0});
  EXPECT_EQ(Dots(), ".*.");
  // Two turns of 0.4 make 0.8, less than a notch, so page 1 stays. The third brings the sum to
  // 1.2.
  turn({0.4f, 0});
  turn({0.4f, 0});
  EXPECT_EQ(Dots(), ".*.") << "a touchpad's small turns add up";
  turn({0.4f, 0});
  turn({5, 0});
  turn({5, 0});
  EXPECT_EQ(Dots(), "..*") << "one page a notch, and no further than the last";
  // The turns of 5 at the last page leave nothing behind: a single notch back leaves that page at
  // once.
  turn({-1, 0});
  EXPECT_EQ(Dots(), ".*.");
  EXPECT_NEAR(pager->CurrentPageGO().transform().position().x, Screen::width() / 2, 0.1f);
}

TEST_F(PagingTest, InStoppedTimeADragLandsOnTheNearestPageAndAFlickHasNoSpeed) {
  BuildPager(2);
  Time::timeScale(0);
  // The drag covers 0.7 of a page, so the nearest page is the next one, at -1080 for a page 1080
  // wide.
  Swipe({0.9f, 0.5f}, {0.2f, 0.5f}, 0.2);
  RunSeconds(2);
  EXPECT_NEAR(pager->content->anchoredPosition().x, -1080, 0.1f);
  // With the clock running, 0.37 of a page in 0.05 s is a flick that turns the page. Here 0.35 has
  // no speed and is less than half, so page 1 stays.
  Swipe({0.4f, 0.5f}, {0.75f, 0.5f}, 0.05);
  RunSeconds(2);
  EXPECT_EQ(pager->CurrentPage(), 1) << "the pager goes by the game's clock";
}

TEST_F(PagingTest, AfterTheScreenChangesShapeThePagesFillItAndThePagerStandsOnItsPage) {
  BuildPager(3);
  pager->CurrentPage(1);
  RunSeconds(1.5);
  for (const auto& [width, height] : {std::pair(768, 1024), std::pair(540, 960), std::pair(1024, 768)}) {
    Screen::Resize(width, height);
    RunFrames(2);
    const Transform& page = pager->CurrentPageGO().transform();
    EXPECT_NEAR(page.position().x, Screen::width() / 2.f, 0.5f) << width << "x" << height;
    // The page after the current one is centred one and a half screen widths from the left, at
    // 1536 for a width of 1024. That holds only if the pages are as wide as the screen.
    EXPECT_NEAR(page.parent()->GetChild(2).position().x, Screen::width() * 1.5f, 0.5f)
        << width << "x" << height;
  }
}

TEST_F(PagingTest, PagesAreCountedAgainOnlyAtTheFirstOpening) {
  BuildPager(3);
  // The first pass hides page 2 and the count becomes 2. The second also hides page 1, which
  // leaves one page showing, yet the count stays 2.
  for (const int hidden : {2, 1}) {
    lists[hidden]->gameObject().SetActive(false);
    pager->OnClick();
    EXPECT_EQ(pager->PageCount(), 2);
  }
}

TEST_F(PagingTest, WithoutPagesThereAreNoDotsAndNothingMoves) {
  BuildPager(0);
  Swipe({0.9f, 0.5f}, {0.2f, 0.5f}, 0.2);
  pager->CurrentPage(1);
  RunSeconds(2);
  EXPECT_EQ(Dots(), "");
  EXPECT_EQ(pager->content->anchoredPosition().x, 0);
}

TEST_F(UiTest, AFooterOffersOnlyTheWaysToPayThatItIsGivenAndTheDioramaGoesWithoutItsSwitch) {
  Ref<Footer> footer;
  Ref<GameObject> diorama;
  Build([&](Widget root) {
    const Widget grid = AddBox(root, "Footer").With<AdvancedGridLayout>();
    footer = grid.Add<Footer>();
    footer->coinButton = AddPlainButton(grid, "Buy");
    footer->rvButton = AddPlainButton(grid, "Watch");
    footer->priceLabel = AddText(grid, "Price", "");
    diorama = AddBox(root, "Diorama").With<ABTestDioramaHandler>();
  });
  footer->SetupFooter(false, 250, true);
  RunFrames();
  EXPECT_TRUE(CanTap("Watch") && !CanTap("Buy"));
  EXPECT_EQ(footer->priceLabel->text(), "250");
  // The Ref was set during Build(), so a false one means that the object has since been destroyed.
  EXPECT_FALSE(diorama);
}

TEST_F(UiTest, AScrollbarKnobKeepsItsSmallestSizeWhileTheListMoves) {
  Ref<ui::ScrollRect> list;
  Build([&](Widget root) {
    list = AddBox(root, "List").Add<ui::ScrollRect>();
    list->content = AddBox(list->gameObject(), "Content").Dock(ui::kTop, 4000);
    const Widget bar = AddBox(root, "Bar").Dock(ui::kRight, 20).With<ui::Scrollbar>();
    list->verticalScrollbar = bar;
    list->onValueChanged.Add(&bar.Add<ScrollbarKnob>(), &ScrollbarKnob::OnScrollValueChanged);
  });
  Swipe({0.5f, 0.3f}, {0.5f, 0.6f}, 0.5);
  // The list has to have moved, or the knob's listener would not have been called before its size
  // is read.
  EXPECT_LT(list->verticalScrollbar->value(), 0.9f);
  EXPECT_EQ(list->verticalScrollbar->size(), 0);
}

}  // namespace
}  // namespace toepoke
