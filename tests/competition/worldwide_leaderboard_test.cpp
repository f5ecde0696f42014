/*
 * Checks the worldwide leaderboard from its rank arithmetic up to the board that closes a won
 * zone. The first tests feed ranks, scores and colours straight to the logic classes. The others
 * store a starting rank, boot, win a zone with a set score and then read the rows, the saved
 * totals and the number of window closes. Saved rank and score link the parts: a climb starts from
 * the stored rank and writes its new one when it ends or is cut, and a replay starts from there.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "competition/leaderboards/worldwide_leaderboard.h"
#include "competition/leaderboards/worldwide_leaderboard_screen.h"
#include "content/ui/theme.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "gameplay/levels/levels_database.h"
#include "support/match_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Ge;

// Written directly by the tests to choose where the player's climb begins, so it has to match the
// key the board itself uses.
constexpr char kRankKey[] = "LeaderboardPlayerRankWORLDWIDE";
constexpr char kTotal[] = "Player Total Score";
constexpr char kDouble[] = R"({"GlobalLeaderboardConfig": {"showDoubleRVButton": true}})";

class LeaderboardRanksTest : public PlayTest {};

TEST_F(LeaderboardRanksTest, RangesLeaveOutTheirLowerBoundAndTheClimbStopsAtTheTop) {
  Boot();
  // The inner parentheses keep the comma in the braces from splitting the macro's argument.
  EXPECT_FALSE((RankRange{3, 10}.Contains(3)));
  EXPECT_TRUE((RankRange{3, 10}.Contains(4)));
  EXPECT_TRUE((RankRange{3, 10}.Contains(10)));

  auto data = std::make_shared<LeaderboardRankData>();
  data->configName = "TEST";
  data->playerStartRank = 500;
  // With the lower bound left out, 0 to 3 covers ranks 1, 2 and 3, and the medal's 0 to 1 covers
  // the first rank alone.
  data->colorData = {{.rankRanges = {{0, 3}}, .backgroundColor = kWhite, .playerBackgroundColor = kBlack}};
  data->medalData = {{{{0, 1}}, ui::Icon("star")}};
  LeaderboardRankLogic logic(data);
  EXPECT_EQ(logic.GetBackgroundColorsByRank(3, false).backgroundColor, kWhite);
  EXPECT_EQ(logic.GetBackgroundColorsByRank(3, true).backgroundColor, kBlack);
  EXPECT_EQ(logic.GetBackgroundColorsByRank(4, false).backgroundColor.a, 0) << "no band: transparent";
  EXPECT_EQ(logic.GetMedalByRank(1).icon, "star");
  EXPECT_TRUE(logic.GetMedalByRank(2).icon.empty());

  // The rank to store, the two scores passed to Initialize, and the bounds for the step. From rank
  // 20 the step is 8 to 19, as 19 places already reach the first. With an equal previous score
  // rank 500 climbs only 2 to 4, and with random off the step from 9000 is exactly 8.
  struct Case {
    int rank, previous, score, low, high;
    bool random = true;
  };
  // A stored rank beyond the board's is read as its last or its first.
  for (const Case& c :
       {Case{500, 0, 100, 8, 486}, Case{500, 100, 100, 2, 4}, Case{20, 0, 100, 8, 19}, Case{1, 0, 100, 0, 0},
        Case{9000, 0, 15000, 8, 8, false}, Case{INT_MAX, 0, 100, 8, 486}, Case{INT_MAX, 100, 100, 2, 4},
        Case{INT_MIN, 0, 100, 0, 0}, Case{0, 100, 100, 0, 0}}) {
    Prefs::SetInt(logic.Key(), c.rank);
    data->allowRankRandomRange = c.random;
    // The step is drawn at random, so the bounds are tried 200 times. The rank is stored once per
    // case: the lower bounds hold only while Initialize leaves it alone and SaveNewRank does the
    // writing.
    for (int draw = 0; draw < 200; ++draw) {
      logic.Initialize(c.previous, c.score);
      ASSERT_GE(logic.RankStep, c.low) << c.rank;
      ASSERT_LE(logic.RankStep, c.high) << c.rank;
      ASSERT_GE(logic.NewRank, 1) << c.rank;
      ASSERT_LE(logic.NewRank, LeaderboardConst::lastRank + 4) << c.rank;
    }
  }
  logic.SaveNewRank();
  EXPECT_EQ(Prefs::GetInt(logic.Key()), logic.NewRank);
  // Goes back to playerStartRank, not to the rank stored before the climb.
  logic.ResetRank();
  EXPECT_EQ(logic.GetPlayerRank(), 500);
}

TEST(LeaderboardColorPickerTest, TheFirstEntryThatReachesTheShareGivesTheColour) {
  LeaderboardColorPicker picker;
  const Color red(1, 0, 0, 1), green(0, 1, 0, 1), fallback(0, 0, 1, 1);
  // Entries are tried in order and the bound is included: 0.25 is still red, 0.5 passes red and
  // reaches green at 0.75, and 0.9 is beyond both and takes the default.
  picker.colors = {{red, 0.25f}, {green, 0.75f}};
  picker.defaultColor = fallback;
  EXPECT_EQ(picker.Evaluate(0.1f), red);
  EXPECT_EQ(picker.Evaluate(0.25f), red);
  EXPECT_EQ(picker.Evaluate(0.5f), green);
  EXPECT_EQ(picker.Evaluate(0.9f), fallback);
}

class WorldwideBoardTest : public MatchTest {
 protected:
  WorldwideBoardTest() {
    SetZones(R"([{"scenes": ["a", "b"], "bonusLevel": "bonus"}, {"scenes": ["c", "d"]}])", true);
  }

  // Skips to the zone's last level, scores there and waits for the board. The wait's result is not
  // checked here, so a test that depends on the board should assert that it is visible.
  void WinZone(int roundScore) {
    while (meta().currentLevel().value + 1 < meta().currentStage().levelSet->LevelCount()) Skip();
    StartPlay();
    meta().ReplaceRoundScore(roundScore);
    Touch(TriggerType::Goal);
    // Set again after the goal, so that the zone ends on exactly roundScore whatever the goal
    // itself added.
    meta().ReplaceRoundScore(roundScore);
    // The board comes last in the chain, after the zone's rewards.
    RunUntil(
        [this] {
          // The condition also acts: on each check it taps away the reward screens that stand
          // before the board.
          for (const char* button : {"TrophyContinue", "MissionContinue"}) {
            if (CanTap(button)) Tap(button);
          }
          return board().IsVisible();
        },
        10);
  }
  Leaderboard& board() const { return *FindObjectOfType<Leaderboard>(Inactive::Include); }
  LeaderboardLayoutUI& column() const { return board()._layout->LayoutUI(); }
  /// The ranks of the rows that show, top first, the player's included.
  std::vector<int> ShownRanks() const {
    // The height is negated so that an ascending sort puts the top row first. The player's row is
    // not among _slots and is added by itself.
    std::vector<std::pair<float, int>> rows;
    for (const auto& slot : column()._slots) {
      if (slot->gameObject().activeSelf()) rows.emplace_back(-slot->AnchoredPosition().y, slot->Rank());
    }
    rows.emplace_back(-column().PlayerSlot->AnchoredPosition().y, column().PlayerSlot->Rank());
    std::ranges::sort(rows);
    std::vector<int> ranks;
    for (const auto& row : rows) ranks.push_back(row.second);
    return ranks;
  }
  int Closes() const { return _closes; }
  // Counts from this call on. Tests call it after WinZone to leave out the windows closed on the
  // way to the board.
  void CountCloses() {
    GameObject& listener = CreateObject("Listener");
    BusSystem::OnWindowClose().Add(listener, [this] { ++_closes; });
  }

 private:
  int _closes = 0;
};

TEST_F(WorldwideBoardTest, AZoneEndsInAClimbAmongNamedPlayersThatTheSkipEndsAfterASecond) {
  Prefs::SetInt(kRankKey, 100);
  Boot();
  WinZone(250);
  CountCloses();
  ASSERT_TRUE(board().IsVisible());
  EXPECT_EQ(Prefs::GetInt(kTotal), 250);
  auto& screen = *FindObjectOfType<WorldwideLeaderboardScreen>();
  EXPECT_EQ(screen.scoreLabel->text(), "Score: 250");
  EXPECT_FALSE(screen.leagueExpLabel->gameObject().activeSelf()) << "no leagues, no experience";
  for (const auto& slot : column()._slots) EXPECT_FALSE(slot->SlotInfo().playerInfo.playerName.empty());

  RunSeconds(0.8);
  EXPECT_FALSE(CanTap("LeaderboardContinue")) << "not before a second";
  const int newRank = column().PlayerSlot->Rank();
  EXPECT_LT(newRank, 100);
  // Brings the wait to 1.1 seconds, just past the one second for which the skip is held back.
  RunSeconds(0.3);
  const int before = Closes();
  TapWhenShown("LeaderboardContinue");
  RunFrames();
  EXPECT_EQ(Closes(), before + 2) << "the board, and then the dynamic board's turn, which a zone passes";
  EXPECT_EQ(Prefs::GetInt(kRankKey), newRank) << "a skipped climb keeps its rank";
  EXPECT_FALSE(board().IsVisible());
}

TEST_F(WorldwideBoardTest, TheColumnSurroundsThePlayerAndShowsNoRankAboveTheFirst) {
  Boot();
  WinZone(100);
  // Ends the running climb, which would otherwise go on moving the rows that are placed by hand
  // below.
  board().Stop();
  const auto placed = [this](int rank) {
    Prefs::SetInt(kRankKey, rank);
    board()._layout->Initialize(0, 100);
    return ShownRanks();
  };
  // Five rows above the player and three below: 95 to 103 around 100. Rank 5 would begin at 0, and
  // hiding that row leaves eight. Rank 3 has no room for five above, so the player stands on top
  // with eight rows below.
  EXPECT_THAT(placed(100), ElementsAre(95, 96, 97, 98, 99, 100, 101, 102, 103));
  EXPECT_THAT(placed(3), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_THAT(placed(5), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8)) << "the row that would be rank 0 is hidden";
}

TEST_F(WorldwideBoardTest, ARankStoredBelowTheFirstStartsTheBoardAgainRatherThanCrownThePlayer) {
  // The rank logic alone reads such a value as the first rank, as the test of its steps shows. On
  // the real board the climb must begin near the bottom instead.
  Prefs::SetInt(kRankKey, INT_MIN);
  Boot();
  WinZone(250);
  EXPECT_GT(board()._layout->RankLogic().PreviousRank, 8000);
  EXPECT_GT(column().PlayerSlot->Rank(), 8000);
}

TEST_F(WorldwideBoardTest, NoTwoRowsShareANameAsTheColumnFillsAndClimbs) {
  Boot();
  WinZone(100);
  board().Stop();
  const auto expectDistinct = [this](int round) {
    std::set<std::string> names = {column().PlayerSlot->SlotInfo().playerInfo.playerName};
    for (const auto& slot : column()._slots) {
      // A hidden row may repeat a name, since nobody sees it.
      if (!slot->gameObject().activeSelf()) continue;
      const std::string& name = slot->SlotInfo().playerInfo.playerName;
      EXPECT_TRUE(names.insert(name).second) << name << " twice, round " << round;
    }
  };
  for (int round = 0; round < 20; ++round) {
    Prefs::SetInt(kRankKey, 500);
    board()._layout->Initialize(0, 100);
    expectDistinct(round);
    // Moves a row on as the climb does, which gives it a new player; that name must differ from
    // those still showing. Twenty rounds make a chance repeat likely to turn up.
    column().SwitchLastSlotIndex();
    expectDistinct(round);
  }
}

TEST_F(WorldwideBoardTest, OutsideANormalZoneTheWindowOnlyHandsOn) {
  Prefs::SetInt(kTotal, 40);
  Boot();
  CountCloses();
  auto& screen = *FindObjectOfType<WorldwideLeaderboardScreen>(Inactive::Include);
  // The mode has to change before the screen is activated, because activation is where the window
  // decides to hand on.
  meta().ReplaceGameMode(GameMode::Tournament);
  screen.gameObject().SetActive(true);
  EXPECT_FALSE(screen.gameObject().activeSelf());
  EXPECT_EQ(Closes(), 1);
  EXPECT_EQ(Prefs::GetInt(kTotal), 40);
}

TEST_F(WorldwideBoardTest, AWatchedDoubleAddsTheRoundAgainAndReplaysFromTheSavedRank) {
  SetRemoteConfig(kDouble);
  Prefs::SetInt(kRankKey, 4000);
  Boot();
  WinZone(250);
  CountCloses();
  RunSeconds(1.5);
  // Copied as a number, because the replay reuses the same rank logic and overwrites NewRank.
  const int firstNewRank = board()._layout->RankLogic().NewRank;
  TapWhenShown("LeaderboardDouble");
  ASSERT_TRUE(RunUntil([this] { return CanTap("RewardedClose"); }, 3));
  // Waits for the close button to go away by itself, which means that the video was watched to its
  // end and the reward is due.
  ASSERT_TRUE(RunUntil([this] { return !CanTap("RewardedClose"); }, 8));
  RunFrames(2);
  EXPECT_EQ(Prefs::GetInt(kTotal), 500);
  const LeaderboardRankLogic& replay = board()._layout->RankLogic();
  EXPECT_EQ(replay.PreviousRank, firstNewRank) << "the cut climb saved its rank before the replay read it";
  // The replay counts from 250 to 500, the first show's total to the doubled one.
  EXPECT_EQ(replay.PreviousScore, 250);
  EXPECT_EQ(Closes(), 0) << "the replay keeps the window open";
  RunSeconds(1.2);
  TapWhenShown("LeaderboardContinue");
  RunFrames();
  EXPECT_EQ(Closes(), 2) << "the board and the dynamic board's turn after it";
}

TEST_F(WorldwideBoardTest, WithoutTheSkipACutShowCompletesOnceAndStoresItsRank) {
  Prefs::SetInt(kRankKey, 4000);
  Boot();
  WinZone(250);
  CountCloses();
  // Changed once the board is up, so this show can only end by being cut, stopped or played out.
  board()._config->allowAnimationSkip = false;
  RunSeconds(0.5);
  board().Restart(250, 500);
  RunSeconds(0.5);
  board().Stop();
  // Long enough for a completion left over from either show to fire and be counted.
  RunSeconds(12);
  EXPECT_EQ(Closes(), 2) << "neither the cut nor the stopped show closes again; the next turn hands on";
  const int stored = Prefs::GetInt(kRankKey);
  EXPECT_LT(stored, 4000);
}

TEST_F(WorldwideBoardTest, WithLeaguesOnTheBoardShowsTheExperienceThatTheZoneEarned) {
  SetRemoteConfig(R"({"LeaguesConfig": {"isEnabled": true}})");
  Boot();
  // Reads the value afresh on each call, so a payment made later shows in the next reading.
  const auto experience = [this] { return meta().leaguesExperience().value; };
  const int before = experience();
  WinZone(250);
  RunFrames(2);
  const int earned = experience() - before;
  EXPECT_GT(earned, 0);
  const auto& label = *FindObjectOfType<WorldwideLeaderboardScreen>()->leagueExpLabel;
  EXPECT_TRUE(label.gameObject().activeSelf());
  EXPECT_EQ(label.text(), "League exp: " + std::to_string(earned));
  EXPECT_EQ(experience(), before + earned) << "and does not pay it again";
}

TEST_F(WorldwideBoardTest, WithTheZonesExperienceOnTheBoardEachZoneIsCreditedOnceAndADoubleOnceMore) {
  SetRemoteConfig(R"({"LeaguesConfig": {"isEnabled": true, "showTotalExpOnEndScreen": true},
                      "GlobalLeaderboardConfig": {"showDoubleRVButton": true}})");
  Boot();
  const auto experience = [this] { return meta().leaguesExperience().value; };
  WinZone(250);
  RunFrames(2);
  auto& screen = *FindObjectOfType<WorldwideLeaderboardScreen>();
  // Copied before the double is taken, so it holds what the board showed for the zone alone.
  const std::string shown = screen.leagueExpLabel->text();
  const int first = experience();
  EXPECT_GT(first, 0);
  EXPECT_EQ(shown, "League exp: " + std::to_string(first));
  TapWhenShown("LeaderboardDouble");
  ASSERT_TRUE(RunUntil([this] { return CanTap("RewardedClose"); }, 3));
  ASSERT_TRUE(RunUntil([this] { return !CanTap("RewardedClose"); }, 8));
  RunFrames(2);
  EXPECT_EQ(experience(), 2 * first) << "the double pays the zone's experience once more";
  TapWhenShown("LeaderboardContinue");
  TapWhenShown("Continue");
  AwaitLoad();
  EXPECT_EQ(meta().zoneLeagueExpCollected().value, 0) << "what the board paid is not carried on";

  // Read after the first zone and its double are paid, so the label must show the second zone's
  // gain alone. The bonus level is skipped first, as the next zone starts behind it.
  const int before = experience();
  while (meta().hasBonusLevel()) Skip();
  WinZone(100);
  RunFrames(2);
  const std::string next = FindObjectOfType<WorldwideLeaderboardScreen>()->leagueExpLabel->text();
  EXPECT_EQ(next, "League exp: " + std::to_string(experience() - before));
}

TEST_F(WorldwideBoardTest, TheLeaguesPopUpFindsTheBoardMovedOutOfItsWayAtEveryShape) {
  SetRemoteConfig(R"({"LeaguesConfig": {"isEnabled": true, "showTotalExpOnEndScreen": true},
                      "GlobalLeaderboardConfig": {"showDoubleRVButton": true}})");
  Boot();
  WinZone(250);
  GameObject& popUp = *FindObject("LeaguesHudWidget", Inactive::Include);
  ASSERT_TRUE(RunUntil([&] { return popUp.activeSelf(); }, 1)) << "the board's experience flies it in";
  // Lets the pop-up finish flying in before the parts are compared with its resting place.
  RunSeconds(0.8);
  const Transform& column = *FindObjectOfType<WorldwideLeaderboardScreen>()->mainPanel;
  for (const auto& [width, height] : {std::pair{540, 960}, {450, 1000}, {768, 1024}, {420, 980}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Screen::Resize(width, height);
    // The layout needs frames to follow the new size; bounds read at once could still belong to
    // the old one.
    RunFrames(2);
    // Where the pop-up comes to rest.
    const ui::Rect rest = FindObject("LeaguesHud")->GetComponent<ui::RectTransform>()->screenBounds();
    for (const Transform* part : column.children()) {
      if (!ui::IsShown(part->gameObject())) continue;
      const ui::Rect box = part->gameObject().GetComponent<ui::RectTransform>()->screenBounds();
      // The overlap on each axis, negative where there is a gap. Spans 0 to 100 and 120 to 200
      // give 100 - 120 = -20. Two boxes are apart when one axis has a gap, hence the smaller of
      // the two is tested, and touching edges count as covered.
      const Vec2 shared = glm::min(rest.max, box.max) - glm::max(rest.min, box.min);
      EXPECT_LT(std::min(shared.x, shared.y), 0) << "the pop-up covers " << part->gameObject().name();
      // The banner's height is in canvas units and the bounds are in screen pixels, so it is
      // scaled before the two are compared.
      EXPECT_GE(box.min.y, theme::kBannerHeight * ui::Canvas::scaleFactor()) << part->gameObject().name();
    }
  }
  // The size is set through a static call and would outlast the test. The loop above has no ASSERT
  // that could leave before this line.
  Screen::Resize(540, 960);
}

}  // namespace
}  // namespace toepoke
