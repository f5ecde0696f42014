/*
 * Builds a bar of three tabs with a marker, three panels and an indicator, and checks that they
 * stay in step however a tab is opened. Tab, state, panel and indicator pair share one index. Each
 * panel's Opened event adds its index to `opened`, which tests clear first, since building the
 * fixture may already have opened a panel.
 */
#include "ui/menu/menu_layout.h"
#include "ui/menu/menu_panels.h"
#include "ui/menu/navigation_bar.h"
#include "ui_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

/// Three tabs, each with its panel.
class NavigationTest : public UiTest {
 protected:
  NavigationTest() {
    Build([this](Widget root) {
      const Widget strip = AddGroup(root, "Bar").With<ui::Canvas>().With<ui::ToggleGroup>();
      bar = strip.Add<NavigationBar>();
      const Widget marker = AddBox(strip, "Marker").Size(Vec2(200));
      bar->selection = marker.Add<NavigationBarSelection>();
      bar->selection->LeftArrow = AddBox(marker, "Left");
      bar->selection->RightArrow = AddBox(marker, "Right");
      indicator = AddBox(root, "Indicator").Add<ActivePanelBackgroundIndicator>();
      for (int i = 0; i < 3; ++i) AddTab(root, strip, i);
    });
    RunSeconds(0.5);
  }

  void AddTab(Widget root, Widget strip, int index) {
    const auto state = static_cast<MainMenuV2State>(index);
    const Widget cell =
        AddBox(strip, "Tab" + std::to_string(index)).Size(Vec2(200)).At(ui::kLeft, {300 * index, 0});
    auto& tab = cell.With<ui::Toggle>().Add<NavigationTab>();
    tab.image = AddIcon(cell, "ball", 100);
    tab.title = AddText(cell, "Title", "");
    tab.unlockedState = AddBox(cell, "Unlocked");
    tab.lockedState = AddBox(cell, "Locked");
    // Tab 1 alone gets true here, and the first test finds panel 1 open before anything is tapped.
    bar->navigationSets.push_back({"Tab", index == 1, tab, state});

    const WindowWidget panel = AddWindow(root, "Panel");
    panel.Add<MainMenuV2StateWindow>().state = state;
    panel->Opened().Add(*panel, [this, index] { opened.push_back(index); });
    indicator->WindowBackgroundPairs.push_back({panel, cell});
  }

  /// The open panels and the marker's arrows, as in "<1>".
  std::string Shown() {
    // The marker and the indicator need time to arrive, because the checks below compare them with
    // the open tab's cell to within 0.01.
    RunSeconds(0.5);
    std::string text = bar->selection->LeftArrow->activeSelf() ? "<" : "";
    for (int i = 0; i < 3; ++i) {
      const auto& [panel, cell] = indicator->WindowBackgroundPairs[i];
      if (!panel->IsActive()) continue;
      text += std::to_string(i);
      EXPECT_NEAR(bar->selection->transform().position().x, cell->transform().position().x, 0.01f);
      EXPECT_NEAR(indicator->rectTransform().anchoredPosition().x, cell->anchoredPosition().x, 0.01f);
    }
    return text + (bar->selection->RightArrow->activeSelf() ? ">" : "");
  }

  Ref<NavigationBar> bar;
  Ref<ActivePanelBackgroundIndicator> indicator;
  std::vector<int> opened;
};

TEST_F(NavigationTest, PanelMarkerAndArrowsFollowTheTabsWhetherTappedOrOpenedFromCode) {
  EXPECT_EQ(Shown(), "<1>");
  opened.clear();
  // Tab 1 is open already, so this tap adds nothing to `opened`, which ends as 0, 2, 0.
  Tap("Tab1");
  Tap("Tab0");
  EXPECT_EQ(Shown(), "0>");
  bar->OpenTab(2);
  EXPECT_EQ(Shown(), "<2");
  Tap("Tab0");
  EXPECT_EQ(Shown(), "0>");
  EXPECT_THAT(opened, ElementsAre(0, 2, 0));
}

TEST_F(NavigationTest, OnlyACleanHideForgetsTheTabAndALockedTabStaysLocked) {
  opened.clear();
  bar->SetUnlockedState(2, false);
  // After Hide(false) tab 1 still counts as open, so OpenTab(1) raises no Opened event. After
  // Hide(true) it does, and the total goes from 0 to 1.
  for (const bool clean : {false, true}) {
    bar->Hide(clean);
    EXPECT_FALSE(CanTap("Tab0"));
    bar->OpenTab(1);
    RunFrames();
    EXPECT_EQ(opened.size(), clean ? 1u : 0u);
  }
  EXPECT_TRUE(CanTap("Tab0"));
  EXPECT_FALSE(CanTap("Tab2"));

  bar->OpenTab(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Tab index 3 is out of range"));
}

TEST_F(NavigationTest, OnlyAChangeOfTabMayBringAnInterstitial) {
  Skip(3);
  RunSeconds(60);
  // The tap on the open tab comes first, so that the change to Tab0 is what makes the difference.
  Tap("Tab1");
  EXPECT_FALSE(RunUntil([&] { return CanTap("InterstitialClose"); }, 6));
  Tap("Tab0");
  EXPECT_TRUE(RunUntil([&] { return CanTap("InterstitialClose"); }, 6));
}

TEST_F(NavigationTest, AStateButtonOpensItsPanelAgainAtEveryPress) {
  Build([](Widget root) {
    AddPlainButton(root, "Missions").Add<ChangeMainMenuV2StateButton>().state = MainMenuV2State::Missions;
  });
  opened.clear();
  Tap("Missions");
  // Panel 2 is already open at this press and still reports Opened, unlike a tap on the tab that
  // is open.
  Tap("Missions");
  EXPECT_THAT(opened, ElementsAre(2, 2));
}

}  // namespace
}  // namespace toepoke
