/*
 * Opens the hidden cheat menu by a long hold on the screen and drives its widgets, partly by
 * finger and partly by calling them with the text a tester would type. The effects are read from
 * the game itself: wallet, camera, level and coin materials. Bad input has to leave all of that as
 * it was.
 */
#include "services/dev_tools/cheat_menu.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/windows/window.h"
#include "progression/resources/resource_service.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

class CheatMenuTest : public MatchTest {
 protected:
  // The search includes inactive objects, because the menu has to be found while it is closed as
  // well.
  static Ref<CheatMenuView> menu() { return FindObjectOfType<CheatMenuView>(Inactive::Include); }
  template <class Widget>
  static Widget& widget() {
    // The widgets sit on the menu's own object and can be used without opening it.
    return *menu()->GetComponent<Widget>();
  }
  bool IsBannerUp() const { return FindObject("AdBanner", Inactive::Include)->activeSelf(); }
  int coins() { return Resolve<ResourceService>().GetAmount(ResourceType::Coin); }

  /// Rests a finger on the hidden spot at the top.
  void Hold(double seconds) {
    Press({0.5f, 0.97f});
    RunSeconds(seconds);
    Release();
    RunFrames(2);
  }
};

TEST_F(CheatMenuTest, ATenSecondHoldOpensItOverTheBannerAndItsButtonsWorkByFinger) {
  Boot();
  RunSeconds(1);
  ASSERT_TRUE(IsBannerUp());
  // The two holds bracket the limit of ten seconds, one just short of it and one just past it.
  Hold(9.9);
  EXPECT_FALSE(menu()->isOpen());
  Hold(10.1);
  ASSERT_TRUE(menu()->isOpen());
  EXPECT_FALSE(IsBannerUp());

  const int before = coins();
  Press({0.47f, 0.654f});  // "Add", with 100 coins chosen
  // The press has to last some frames before the release for the button to take it as a tap.
  RunFrames(2);
  Release();
  RunFrames(2);
  EXPECT_EQ(coins(), before + 100);

  RunCommand("ShowMarketingMenu");
  // Closing the window also has to bring back the banner that opening it took down.
  menu()->GetComponent<GUI::Window>()->Close();
  RunFrames(2);
  EXPECT_FALSE(menu()->isOpen());
  EXPECT_TRUE(IsBannerUp());
}

TEST_F(CheatMenuTest, TheCaptureFieldOfViewReachesTheCameraAndBadTextChangesNothing) {
  Boot();
  auto& camera = widget<CheatMenuCameraPosition>();
  camera.SetFieldOfView("45");
  RunFrames();
  const Ref<VirtualCamera> dribble = FindObject("Dribble Camera")->GetComponent<VirtualCamera>();
  EXPECT_EQ(dribble->fieldOfView, 45);
  // Text that is no number leaves the 45 set before in force.
  camera.SetFieldOfView("wide");
  widget<CheatMenuAddMoney>().Add(0, "12x");
  RunFrames();
  EXPECT_EQ(dribble->fieldOfView, 45);
}

TEST_F(CheatMenuTest, ALevelPastTheZonesEndIsRefusedAndTheLevelPlaysOn) {
  Boot();
  const std::string scene = meta().currentLevel().sceneName;
  auto& load = widget<CheatMenuLoadLevel>();
  EXPECT_FALSE(load.Load("1", "9"));
  EXPECT_EQ(load.message(), "Zone 1 has no level 9");
  // Gives a load that was wrongly begun time to show before the level is checked.
  RunSeconds(1);
  EXPECT_FALSE(meta().hasLevelLoading());
  EXPECT_EQ(meta().currentLevel().sceneName, scene);
  EXPECT_TRUE(load.Load("0", "2")) << "0 counts as the first";
  RunSeconds(3);
  // The menu counts levels from 1 and the game from 0, so level 2 is value 1.
  EXPECT_EQ(meta().currentLevel().value, 1);
}

TEST_F(CheatMenuTest, ANewCoinLookReachesEveryCoinPastAPickupOfAnotherKind) {
  // The gem lies between the coins, so a pass that stopped at the first pickup of another kind
  // would change one coin and not two.
  SetLevel("a", R"({"template": "Coin", "at": [0, 0, 10]}, {"template": "Gem", "at": [0, 0, 12]},
                   {"template": "Coin", "at": [0, 0, 14]})");
  Boot();
  auto& coins = widget<CheatMenuChangeCoinSkin>();
  // Index 1 is used next, so the test must end here if there is no second look.
  ASSERT_GE(coins.coinSkinTemplates.size(), 2u);
  EXPECT_EQ(coins.Apply(1), 2);
  RunFrames();
  int silver = 0;
  for (const Ref<MeshRenderer>& mesh : FindObjectsOfType<MeshRenderer>()) {
    // Renderers without a material are passed over. The comparison adds 1 for a match, and the
    // total of 2 also shows that the gem kept its look.
    silver += mesh->sharedMaterial && mesh->sharedMaterial->color == Rgb(0xc9d3ee);
  }
  EXPECT_EQ(silver, 2);
}

// Twelve characters are cut from the end: "Classic_defender01" has 18, which leaves the 6 of
// "Classi". "Classic" has 7, fewer than are cut, and so stays whole.
TEST(CheatMenuDefenderTest, NamesLoseTheirSuffixButShortOnesStayWhole) {
  EXPECT_EQ(CheatMenuChangeDefender::ShownName("Classic_defender01"), "Classi");
  EXPECT_EQ(CheatMenuChangeDefender::ShownName("Classic"), "Classic");
  EXPECT_EQ(CheatMenuChangeDefender::ShownName(""), "");
}

}  // namespace
}  // namespace toepoke
