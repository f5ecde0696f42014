/*
 * Plays the league ladder through the running game: touches, taps and console commands go in, time
 * is stepped by hand, and the checks read the meta state, the stored prefs and the objects on
 * screen. Experience completes steps, completed steps wait as pending, and the league window then
 * plays them, paying rewards and stopping at a rank-up. The first fixture covers that path and the
 * look of the ladder, the second the optional switches in the leagues' config. Config, zones and
 * any prefs standing for an earlier session are set before the game boots.
 */
#include "competition/leagues/leagues_views.h"
#include "competition/leagues/leagues_window.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/windows/window.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kLeaguesOn[] = R"({"LeaguesConfig": {"isEnabled": true}, "ScoreConfig": {"goal": 40}})";

// Each helper looks its value up at the call, so a test can ask again after time has run or the
// game has restarted.
class LeaguesTest : public MatchTest {
 protected:
  int Experience() const { return meta().leaguesExperience().value; }
  std::string RankName() const { return meta().currentLeaguesRank().value->rankName; }
  // Keeps the order in which the state holds the steps, so an ElementsAre check on the result
  // covers their order as well as their number.
  std::vector<int> Pending() const {
    std::vector<int> indexes;
    for (const LeaguesStep& step : meta().pendingCompletedLeaguesSteps().value)
      indexes.push_back(step->index);
    return indexes;
  }
  int Coins() const { return meta().storedResources().values[ResourceType::Coin]; }
  static LeaguesWindow& Window() { return *FindObjectOfType<LeaguesWindow>(Inactive::Include); }
  static bool OverlayOpen() { return FindObjectOfType<LeagueUpOverlayPopup>(Inactive::Include)->IsOpened(); }
  // The window holds its back button off while it plays steps, so the tests take the button's
  // return as the sign that the playing has ended.
  static bool BackEnabled() { return FindObject("LeaguesBack")->GetComponent<ui::Button>()->interactable; }

  /// Steps 1 to 3 reached: 50 coins at 150, Bronze II at 310, 70 coins at 470.
  void BootWithSteps() {
    SetRemoteConfig(kLeaguesOn);
    Boot();
    // 500 is 30 past the third step at 470, so three steps are complete but still unclaimed,
    // because the window has not been opened.
    Play("console AddLeaguesExp 500");
    RunSeconds(0.1);
  }
};

TEST_F(LeaguesTest, GoalsAndFinishedZonesEarnExperienceThatOutlivesARestart) {
  SetZones(R"([{"scenes": ["a"]}, {"scenes": ["b"]}])");
  SetRemoteConfig(kLeaguesOn);
  Boot();
  EXPECT_EQ(Experience(), 0);
  EXPECT_EQ(RankName(), "Bronze I");
  StartPlay();
  Touch(TriggerType::Goal);
  RunSeconds(0.1);
  EXPECT_EQ(Experience(), meta().roundScore().value + 100) << "the goal's score and the finished zone";
  // Later amounts are checked against this sum, so the test does not depend on the exact score of
  // the round.
  const int earned = Experience();

  Play("console AddLeaguesExp 500");
  RunSeconds(0.5);
  const std::string rank = RankName();
  // Rank and pending steps are noted before the restart and compared after it. The stored
  // experience alone would not show that the steps still to be claimed come back too.
  const std::vector<int> pending = Pending();
  EXPECT_EQ(Prefs::GetInt("vq.leagueExperience"), earned + 500);
  Restart();
  EXPECT_EQ(Experience(), earned + 500);
  EXPECT_EQ(RankName(), rank);
  EXPECT_EQ(Pending(), pending);

  // An entity marked completed that is not a zone must add nothing, or other completed things in
  // the meta state would pay experience.
  meta().CreateEntity()->isCompleted(true);
  RunSeconds(0.1);
  EXPECT_EQ(Experience(), earned + 500) << "only the zone's own entity counts";
  meta().ReplaceLastClaimedLeagueRewardId(1);
  // Takes back exactly the 500 added above, leaving what the round earned. That lies below the 310
  // of Bronze II, so the rank has to fall, while the claimed id must not, or a step could be paid
  // twice on the way up again.
  Play("console AddLeaguesExp -500");
  RunSeconds(0.1);
  EXPECT_EQ(RankName(), "Bronze I") << "the rank follows the experience down";
  EXPECT_EQ(meta().lastClaimedLeagueRewardId().value, 1) << "a claimed step stays claimed";
}

TEST_F(LeaguesTest, WithLeaguesOffNothingIsEarnedOrStored) {
  SetZones(R"([{"scenes": ["a"]}, {"scenes": ["b"]}])");
  Boot();
  StartPlay();
  Touch(TriggerType::Goal);
  RunSeconds(0.1);
  Play("console AddLeaguesExp 500");
  // ElementsAre with one matcher asks for exactly one warning, the one from the console command.
  // The goal before it must stay silent.
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("switched off")));
  RunSeconds(0.5);
  // The component must be absent, not merely zero, and the prefs keys must not be written at all.
  EXPECT_FALSE(meta().hasLeaguesExperience());
  EXPECT_FALSE(Prefs::HasKey("vq.leagueExperience"));
  EXPECT_FALSE(Prefs::HasKey("vq.lastClaimedLeagueRewardId"));
  EXPECT_FALSE(FindObject("LeaguesWidget")) << "the menu's widget is hidden";
}

TEST_F(LeaguesTest, TheWindowPlaysEachPendingStepOnceAndWaitsAtTheRankUp) {
  BootWithSteps();
  EXPECT_THAT(Pending(), ElementsAre(1, 2, 3));
  TapWhenShown("LeaguesWidget");
  ASSERT_TRUE(RunUntil(OverlayOpen, 5));
  // Only step 1 has paid so far. Step 2 is the rank-up to Bronze II, and its overlay holds back
  // step 3 with its 70 coins.
  EXPECT_EQ(Coins(), 50);
  EXPECT_FALSE(BackEnabled());
  // Opening the window again in the middle of its playing must not start a second run over the
  // same steps. A second run would show as more than 120 coins below.
  FindObject("LeaguesWindow")->GetComponent<GUI::Window>()->Open();
  RunSeconds(3);
  EXPECT_TRUE(OverlayOpen()) << "the overlay waits for the player";

  TapWhenShown("LeagueUpContinue");
  ASSERT_TRUE(RunUntil(BackEnabled, 5));
  // 50 from step 1 and 70 from step 3 make 120, so the rank-up itself adds no coins.
  EXPECT_EQ(Coins(), 120) << "each reward is paid once, even when the window is opened again meanwhile";
  EXPECT_EQ(meta().lastClaimedLeagueRewardId().value, 3);
  EXPECT_TRUE(Pending().empty());

  Tap("LeaguesBack");
  RunSeconds(0.5);
  // A second visit finds nothing pending, so neither the overlay nor a payment may come back.
  TapWhenShown("LeaguesWidget");
  RunSeconds(3);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Coins(), 120);

  // With the widget's holder gone, a change of experience would still reach any listener left
  // behind, and the log would show the error.
  Destroy(FindObject("LeaguesHolder"));
  RunFrames();
  Play("console AddLeaguesExp 1");
  RunSeconds(0.5);
  EXPECT_TRUE(log.TakeErrors().empty()) << "the widget's listeners went with it";

  Restart();
  TapWhenShown("LeaguesWidget");
  RunSeconds(1);
  // After the restart the marks can come only from what was stored, not from the run that claimed
  // the steps.
  std::vector<int> claimed;
  for (const Ref<LeaguesStepView>& marker : FindObjectsOfType<LeaguesStepView>()) {
    if (marker->claimedMark->activeSelf()) claimed.push_back(marker->Data->index);
  }
  // The search promises no order, so the indexes are sorted before they are compared.
  std::ranges::sort(claimed);
  EXPECT_THAT(claimed, ElementsAre(1, 2, 3));
  std::vector<std::string> shining;
  for (const Ref<LeaguesRankView>& badge : FindObjectsOfType<LeaguesRankView>()) {
    if (badge->shiny && badge->shiny->enabled()) shining.push_back(badge->Data->rankName);
  }
  // The steps claimed brought the player to Bronze II, so the badge that shines is the next rank's
  // and not the one held. Exactly one may shine.
  EXPECT_THAT(shining, ElementsAre("Bronze III"));
}

TEST_F(LeaguesTest, TheLadderScrollsFromItsFootToItsHeadAndNoFurther) {
  SetRemoteConfig(kLeaguesOn);
  Boot();
  TapWhenShown("LeaguesWidget");
  RunSeconds(1);
  ui::ScrollRect& scroll = *Window().scrollView;
  const ui::Rect view = scroll.rectTransform().screenBounds();
  const ui::Rect bar = Window().progressView->barBackground->screenBounds();
  // The allowance is 300 canvas units, turned into pixels because the bounds are in screen space.
  // At a scale of 0.5 it would be 150 pixels.
  const float margin = 300 * ui::Canvas::scaleFactor();
  EXPECT_NEAR(scroll.normalizedPosition().y, 0, 0.01) << "a new player stands at the foot";
  // The two checks hold the bar's lower end between the view's edge and the margin above it: the
  // foot must be in sight, with no long empty stretch below.
  EXPECT_GT(bar.min.y, view.min.y);
  EXPECT_LT(bar.min.y, view.min.y + margin) << "nothing but sky below the foot";

  scroll.normalizedPosition({0, 1});
  RunFrames();
  // The bar moves with the content, so its bounds are read again after the scroll. The view's own
  // bounds still hold.
  const ui::Rect top = Window().progressView->barBackground->screenBounds();
  EXPECT_LT(top.max.y, view.max.y);
  EXPECT_GT(top.max.y, view.max.y - margin) << "nothing but sky above the head";
}

/// Where the images and words under an object are drawn.
ui::Rect DrawnBounds(const GameObject& object) {
  // Stays empty until the first drawn graphic, so the result never stretches to the origin. Boxes
  // from (0,0) to (10,10) and from (5,5) to (20,8) join to (0,0) to (20,10). An object that draws
  // nothing gives an empty rectangle.
  std::optional<ui::Rect> bounds;
  for (const Ref<ui::Graphic>& graphic : object.GetComponentsInChildren<ui::Graphic>()) {
    const Ref<ui::Text> text = graphic.As<ui::Text>();
    // A text without words has a rectangle but paints nothing, so counting it would make the box
    // larger than what the player sees.
    if (!ui::IsShown(graphic->gameObject()) || (text && text->text().empty())) continue;
    if (!graphic.As<ui::Image>() && !text) continue;
    const ui::Rect box = graphic->rectTransform().screenBounds();
    bounds = bounds ? ui::Rect{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
  }
  return bounds.value_or(ui::Rect{});
}

TEST_F(LeaguesTest, TheLadderShowsNoStepCutByItsEdgesAndThePlayersPillCoversNoNumber) {
  SetRemoteConfig(kLeaguesOn);
  Boot();
  // 280 is past the step at 150 and short of the rank-up at 310. The window therefore has one
  // reward to play and no overlay to stop at, and the back button returns without a tap.
  Play("console AddLeaguesExp 280");
  TapWhenShown("LeaguesWidget");
  ASSERT_TRUE(RunUntil(BackEnabled, 5));
  // The three shapes have width to height ratios of about 0.56, 0.45 and 0.75, so the layout is
  // tried on a narrower and a wider screen than the first.
  for (const auto& [width, height] : {std::pair{540, 960}, {450, 1000}, {768, 1024}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Screen::Resize(width, height);
    RunSeconds(1);
    const LeaguesProgressView& ladder = *Window().progressView;
    const ui::Rect view = Window().scrollView->rectTransform().screenBounds();
    int steps = 0;
    for (const Ref<Transform>& container : {ladder.stepContainer, ladder.rankContainer}) {
      for (const Transform* item : container->children()) {
        if (!ui::IsShown(item->gameObject())) continue;
        const ui::Rect drawn = DrawnBounds(item->gameObject());
        // The mask hides whatever lies wholly beyond the view.
        if (drawn.max.y < view.min.y || drawn.min.y > view.max.y) continue;
        // Whatever reaches this point shows at least partly, so it must lie inside the view as a
        // whole. Both corners are tested, which covers the sides as well as the top and bottom.
        EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max))
            << item->gameObject().name() << " is cut";
        ++steps;
      }
    }
    // Guards against an empty pass: if nothing were found in view, the checks above would not have
    // run at all.
    EXPECT_GT(steps, 4);
    const ui::Rect pill = DrawnBounds(*FindObject("Pill"));
    for (const Transform* item : ladder.stepContainer->children()) {
      const Ref<LeaguesStepView> step = item->gameObject().GetComponent<LeaguesStepView>();
      if (!ui::IsShown(item->gameObject())) continue;
      const ui::Rect number = step->experienceLabel->rectTransform().screenBounds();
      // On each axis this is the length the two boxes share, and it is negative where there is a
      // gap. A pill ending at 100 and a number starting at 120 give -20. A gap on one axis is
      // enough to keep them apart, hence the smaller of the two, and touching edges, at 0, fail.
      const Vec2 shared = glm::min(pill.max, number.max) - glm::max(pill.min, number.min);
      EXPECT_LT(std::min(shared.x, shared.y), 0) << "the pill covers " << step->experienceLabel->text();
    }
  }
  // The checks inside the loop do not end the test when they fail, so the screen is put back in
  // that case too.
  Screen::Resize(540, 960);
}

TEST_F(LeaguesTest, ExperienceInPlayFliesTheWidgetInAndOut) {
  SetRemoteConfig(kLeaguesOn);
  Boot();
  StartPlay();
  // The widget starts inactive, so the search has to include inactive objects.
  GameObject& widget = *FindObject("LeaguesHudWidget", Inactive::Include);
  EXPECT_FALSE(widget.activeSelf());
  Play("console AddLeaguesExp 40");
  ASSERT_TRUE(RunUntil([&] { return widget.activeSelf(); }, 0.2));
  // The clock starts at the first frame that shows the widget. It is at rest by 0.55 seconds,
  // still there at 1.75, and gone at about 2.75.
  const double start = Time::time();
  const Vec3 anchor = FindObject("Anchor", Inactive::Include)->transform().position();
  const Vec3 first = widget.transform().position();
  RunSeconds(0.55);
  const Vec3 rest = widget.transform().position();
  EXPECT_LT(glm::distance(first, anchor), glm::distance(first, rest)) << "it starts from the anchor";
  RunSeconds(1.2);
  // Exact equality is meant: between the two readings the widget must not drift at all.
  EXPECT_EQ(widget.transform().position(), rest);
  ASSERT_TRUE(RunUntil([&] { return !widget.activeSelf(); }, 2));
  EXPECT_NEAR(Time::time() - start, 2.75, 0.05);
}

}  // namespace
}  // namespace toepoke

namespace toepoke {
namespace {

class LeaguesSwitchesTest : public MatchTest {
 protected:
  // Puts the menu state in place directly, so a test can enter the menu repeatedly without playing
  // a round. The short run lets the game react to the change.
  void EnterMainMenu() {
    meta().ReplaceGameState(GameState::MainMenu, GameState::GameOver);
    RunSeconds(0.2);
  }
  static bool WindowOpen() { return FindObject("LeaguesWindow")->GetComponent<GUI::Window>()->IsActive(); }
};

TEST_F(LeaguesSwitchesTest, TheMenuOpensTheWindowByItselfOnlyForARankUp) {
  SetRemoteConfig(R"({"LeaguesConfig": {"isEnabled": true, "autoShowWindowWhenRewardAvailable": true}})");
  Boot();
  // 200 passes only the coin step at 150. The second 200 makes 400, which passes the rank-up at
  // 310, and that is what opens the window.
  Play("console AddLeaguesExp 200");
  EnterMainMenu();
  EXPECT_FALSE(WindowOpen()) << "a reward alone waits for the player";
  Play("console AddLeaguesExp 200");
  EnterMainMenu();
  EXPECT_TRUE(WindowOpen());
}

TEST_F(LeaguesSwitchesTest, OfTheRankUpAndAGiftTheNewerIsSeenWholeAndAlone) {
  SetRemoteConfig(R"({"LeaguesConfig": {"isEnabled": true, "autoShowWindowWhenRewardAvailable": true},
                      "FreeSkipitConfig": {"isEnabled": true, "giveAfterSeconds": 0}})");
  Prefs::SetInt("vq.stage", 1);
  // Stored before the boot, 400 makes the player start with the rank-up at 310 still unclaimed.
  Prefs::SetInt("vq.leagueExperience", 400);
  Boot();
  // The gift and the ladder come up with the menu, and the ladder opens its rank-up over both.
  ASSERT_TRUE(RunUntil([this] { return CanTap("LeagueUpContinue"); }, 5));
  EXPECT_FALSE(ui::IsShown(*FindObject("FreeSkipit")));

  const auto gift = FindObject("FreeSkipit")->GetComponent<GUI::Window>();
  // The gift is closed and opened again so that it becomes the newer of the two. The ladder and
  // its overlay must then hide completely, and come back once the gift is closed.
  gift->Close();
  RunSeconds(1);
  gift->Open();
  RunSeconds(1);
  for (const char* name : {"LeagueUpOverlay", "LeagueUpContinue", "LeaguesWindow", "LeaguesBack"}) {
    EXPECT_FALSE(ui::IsShown(*FindObject(name))) << name;
  }
  EXPECT_TRUE(CanTap("FreeSkipitClose"));
  Tap("FreeSkipitClose");
  RunSeconds(1);
  EXPECT_TRUE(CanTap("LeagueUpContinue"));
}

TEST_F(LeaguesSwitchesTest, ExperienceShownOnTheEndScreenWaitsThereAndTheMenuDropsIt) {
  SetZones(R"([{"scenes": ["a"]}, {"scenes": ["b"]}])");
  SetRemoteConfig(R"({"LeaguesConfig": {"isEnabled": true, "showTotalExpOnEndScreen": true}})");
  Boot();
  StartPlay();
  Touch(TriggerType::Goal);
  RunSeconds(0.1);
  // With this switch the experience is held apart as collected in the zone and is not added to the
  // total. Entering the menu clears the held amount without adding it, so both end at 0.
  EXPECT_EQ(meta().leaguesExperience().value, 0);
  EXPECT_EQ(meta().zoneLeagueExpCollected().value, meta().roundScore().value + 100);
  EnterMainMenu();
  EXPECT_EQ(meta().zoneLeagueExpCollected().value, 0);
  EXPECT_EQ(meta().leaguesExperience().value, 0);
}

TEST_F(LeaguesSwitchesTest, LeavingTheWindowCanAskForAnInterstitial) {
  SetRemoteConfig(R"({"LeaguesConfig": {"isEnabled": true, "fsOnLeaguesExit": true}})");
  Boot();
  // The wait lets the first interstitial fall due, since leaving the window earlier would have
  // none to show.
  RunSeconds(31);
  TapWhenShown("LeaguesWidget");
  RunSeconds(1);
  Tap("LeaguesBack");
  RunFrames(2);
  EXPECT_FALSE(WindowOpen());
  EXPECT_TRUE(CanTap("InterstitialClose")) << "once the first interstitial is due";
}

}  // namespace
}  // namespace toepoke
