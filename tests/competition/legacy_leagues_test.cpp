/*
 * Loads the legacy leagues scene on top of the booted game and drives its manager directly,
 * reading results from labels, prefs and the log. The league held is a stored index from 0 to 5,
 * and a rank-up raises it, shows the reward of the league left, and after the claim moves on to a
 * panel that animates the old league into the new. The tests also cover the tab, the badge, the
 * tilting card and the manager's work beside the dynamic leaderboard. Some steps log errors by
 * design, so the tests take those from the log and check their text.
 */
#include "competition/leaderboards/dynamic_leaderboard.h"
#include "competition/leagues/legacy_league_screens.h"
#include "competition/profiles/player_profiles.h"
#include "content/leagues/legacy_leagues_scene.h"
#include "engine/input/input.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "support/play_test.h"
#include "ui/rewards/reward_chest_tweens.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using namespace Marlet::Optimisation::DynamicLeaderboard;

class LegacyLeaguesTest : public PlayTest {
 protected:
  // The game boots first because the scene is added to it. The frames afterwards let the scene's
  // objects wake, and only then does the manager's instance refer to the scene's own.
  void Open() {
    Boot();
    Scenes::Load("LegacyLeagues", BuildLegacyLeaguesScene);
    RunFrames();
  }
  /// The scene's, which woke after the one beside the game's dynamic board.
  static LeaguesManager& Manager() { return *LeaguesManager::Instance; }
  // Inactive objects are searched too, so a label can be read while its panel is closed.
  static std::string Text(std::string_view name) {
    return FindObject(name, Inactive::Include)->GetComponent<ui::Text>()->text();
  }
  int Coins() const { return contexts().meta.storedResources().values[ResourceType::Coin]; }
};

TEST_F(LegacyLeaguesTest, AFreshPlayerIsInTheFirstLeagueAndIndexesOutOfRangeMeanTheCurrentOne) {
  Open();
  LeaguesManager& manager = Manager();
  EXPECT_FALSE(manager.featureActivated);
  EXPECT_EQ(manager.GetCurrentLeagueIndex(), 0);
  EXPECT_EQ(manager.GetCurrentRank(), 15000);
  EXPECT_FALSE(manager.IsLeaguesMaxed());
  EXPECT_FALSE(manager.IsFinalLeague());
  // The manager reads the stored league at each question, so a change made after the scene has
  // loaded counts at once.
  Prefs::SetInt(LeaguesManager::CurrentLeagueKey, 2);
  // Valid indexes run from 0 to 5. The values -1 and 6, just outside, give the stored 2, while 5
  // and 0 themselves are kept.
  for (const auto& [asked, given] : {std::pair{-1, 2}, std::pair{6, 2}, std::pair{5, 5}, std::pair{0, 0}}) {
    EXPECT_EQ(manager.CheckLeagueIndex(asked), given) << asked;
  }
  EXPECT_EQ(manager.GetPlayersPercentage(4, true), "Top 3% Players");
  // Without the flag the same league gives the bare number as text, with no words and no percent
  // sign.
  EXPECT_EQ(manager.GetPlayersPercentage(4), "3");
}

TEST_F(LegacyLeaguesTest, ARankUpOpensTheChestPaysOnceAndAnimatesTheOldLeagueToTheNew) {
  Open();
  LeaguesManager& manager = Manager();
  manager.LeagueRankUp();
  // The new league is stored at once, before the reward is claimed, so a player who leaves at this
  // point keeps the rank.
  EXPECT_EQ(Prefs::GetInt(LeaguesManager::CurrentLeagueKey), 1);
  RunFrames();
  EXPECT_EQ(Text("LeagueName"), "Rookie") << "the reward is that of the league left";
  ASSERT_TRUE(manager.leagueRewardPanel->chest3d);
  bool opened = false;
  manager.leagueRewardPanel->sagaMapChestOpenningTween->onOpenAnimCompleted = [&opened] { opened = true; };

  TapWhenShown("RewardClaim");
  // The button is dead right after the first tap, so a second tap cannot start another payment.
  // The total is checked again near the end of the test.
  EXPECT_FALSE(CanTap("RewardClaim"));
  EXPECT_TRUE(RunUntil([&] { return opened; }, 5));
  EXPECT_TRUE(RunUntil([this] { return Coins() == 100; }, 5));
  EXPECT_TRUE(RunUntil([&] { return manager.rankUpPanel->activeSelf(); }, 5));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("ToggleRankUpPanel"));
  // The panel starts with the league left and changes to the new one by animation. The next button
  // stays off until the change is done, so the player cannot skip past it.
  EXPECT_EQ(Text("RankUpLeagueName"), "Rookie");
  EXPECT_FALSE(CanTap("RankUpNext"));
  EXPECT_TRUE(RunUntil([] { return Text("RankUpLeagueName") == "Amateur"; }, 4));
  EXPECT_TRUE(RunUntil([this] { return CanTap("RankUpNext"); }, 1));
  RunSeconds(2);
  EXPECT_EQ(Coins(), 100);

  manager.LeagueRankUp();
  EXPECT_EQ(Prefs::GetInt(LeaguesManager::CurrentLeagueKey), 2)
      << "each rank-up climbs from the stored league";
}

TEST_F(LegacyLeaguesTest, ARankUpInTheLastLeagueKeepsItAndRewardsIt) {
  // 5 is the highest index, so the rank-up has nowhere to climb. The stored value stays, and the
  // reward comes from that same league.
  Prefs::SetInt(LeaguesManager::CurrentLeagueKey, 5);
  Open();
  Manager().LeagueRankUp();
  EXPECT_EQ(Prefs::GetInt(LeaguesManager::CurrentLeagueKey), 5);
  EXPECT_TRUE(Manager().IsLeaguesMaxed());
  EXPECT_EQ(Text("LeagueName"), "Legend");
  Manager().ToggleRankUpPanel(false);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("ToggleRankUpPanel", "LeaguesMaxed - NEXT"));
}

TEST_F(LegacyLeaguesTest, TheTabMarksTheLeagueHeldAndTheBadgeGoesFromTheFifthLeagueOn) {
  Boot();
  // The badge's limit lies between index 3 and index 4, and the two cases stand on either side of
  // it.
  for (const auto& [league, badge] : {std::pair{3, true}, std::pair{4, false}}) {
    // Stored before the load, so the scene wakes with this league already in place.
    Prefs::SetInt(LeaguesManager::CurrentLeagueKey, league);
    Scenes::Load("LegacyLeagues", BuildLegacyLeaguesScene);
    RunFrames();
    EXPECT_EQ(FindObject("NewBadge", Inactive::Include)->activeSelf(), badge) << league;
    // Switching the tab off and on makes it place its highlight afresh for the league held.
    Manager().leagueTab->gameObject().SetActive(false);
    Manager().leagueTab->gameObject().SetActive(true);
    EXPECT_EQ(Manager().leagueTab->HighlightMask->localPosition().y, league == 3 ? 690 : 887);
    // Unloading is asynchronous, so frames are run before the next round loads a scene of the same
    // name.
    Scenes::UnloadAsync("LegacyLeagues");
    RunFrames(2);
  }
  Prefs::SetInt(LeaguesManager::CurrentLeagueKey, 0);
  Scenes::Load("LegacyLeagues", BuildLegacyLeaguesScene);
  RunFrames();
  Manager().leagueTab->gameObject().SetActive(false);
  Manager().leagueTab->gameObject().SetActive(true);
  EXPECT_EQ(Manager().leagueTab->HighlightMask->localPosition().y, 104);
  EXPECT_EQ(Text("Percentage"), "Top 80% Players");
  Tap("LegacyLeaguesButton");
  RunFrames();
  EXPECT_FALSE(FindObject("NewBadge")) << "a visit takes the badge away";
}

TEST_F(LegacyLeaguesTest, BesideTheDynamicBoardARankUpHidesItAndTheLastLeagueGoesOnToItsNext) {
  Prefs::SetInt(LeaguesManager::CurrentLeagueKey, 5);
  Open();
  // Keeps hold of the scene's manager, so the later steps go on talking to the same one whatever
  // the shared instance becomes.
  const Ref<LeaguesManager> legacy = LeaguesManager::Instance;
  GameObject& listener = CreateObject("Listener");
  int closes = 0;
  // Counts window closes, which tells hiding the board apart from closing its window: the rank-up
  // must leave the count at 0.
  BusSystem::OnWindowClose().Add(listener, [&closes] { ++closes; });
  Play("console ShowDynamicLeaderboard");
  RunFrames(2);
  DynamicLeaderboardScreen& board = *FindObjectOfType<DynamicLeaderboardScreen>();
  ASSERT_TRUE(board.gameObject().activeInHierarchy());
  EXPECT_EQ(legacy->GetStartRank(), 15000);
  EXPECT_EQ(legacy->GetCurrentRank(), 15000);
  EXPECT_EQ(board.playerListItem->rankText->text(), "#15000");

  // The board's names are cut to the length that the leagues allow.
  ASSERT_FALSE(board.playerProfiles.empty());
  board.playerProfiles.front()->Name = "Maximiliano Rodriguez";
  // The limit is ten characters, so the first name loses its last letter and the surname goes
  // entirely.
  EXPECT_EQ(board.GetListItem(board.startPosition).name, "Maximilian");
  for (const Ref<LeaderboardListItemView>& row : board.items) EXPECT_LE(row->playerText->text().size(), 10u);

  // A rank other than the start rank is set first, or the reset to 15000 after the rank-up could
  // not be seen.
  legacy->SetCurrentRank(120);
  legacy->LeagueRankUp();
  EXPECT_FALSE(board.gameObject().activeSelf()) << "a rank-up hides the board at once";
  EXPECT_TRUE(legacy->IsLeaguesMaxed());
  EXPECT_EQ(legacy->GetCurrentRank(), 15000) << "the new league starts from its start rank";
  EXPECT_EQ(closes, 0);
  legacy->ToggleRankUpPanel(false);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("ToggleRankUpPanel", "LeaguesMaxed - NEXT"));
  EXPECT_EQ(closes, 1) << "the board's next closes its window, once";
  EXPECT_FALSE(FindObject("DynamicLeaderboardWindow"));
}

TEST_F(LegacyLeaguesTest, AFullTiltTurnsTheCardFifteenDegreesAndAHideMidwayEndsItOff) {
  Open();
  Manager().rankUpPanel->SetActive(true);
  RunSeconds(4);
  auto card = FindObjectOfType<ParallaxUIController>();
  ASSERT_TRUE(card && card->parallaxUI->StartMoving) << "the rank-up ends with the card up";
  // Starts the card's entrance again and hides it 0.1 seconds in. The unfinished entrance must not
  // switch the card or its movement on again afterwards.
  card->SetUp(*Manager().leagues[3]->parallaxData);
  RunSeconds(0.1);
  card->Hide();
  RunSeconds(0.5);
  EXPECT_FALSE(card->gameObject().activeSelf());
  EXPECT_FALSE(card->parallaxUI->StartMoving);

  card->SetUp(*Manager().leagues[3]->parallaxData);
  EXPECT_TRUE(FindObject("Trophy", Inactive::Include)->activeSelf());
  RunSeconds(0.5);
  ASSERT_TRUE(card->parallaxUI->StartMoving);
  InputFeed::SetAxis("Horizontal", 1);
  RunSeconds(5);
  EXPECT_NEAR(card->parallaxUI->transform().localEulerAngles().y, 15, 0.2f);
  // The axis goes back to 0 so that only the gyro turns the card. The gyro's limit is 10 degrees
  // against the axis's 15, and a negative turn rate gives a positive angle.
  InputFeed::SetAxis("Horizontal", 0);
  InputFeed::SetGyro(true, {0, -2, 0});
  RunSeconds(3);
  EXPECT_NEAR(card->parallaxUI->transform().localEulerAngles().y, 10, 0.2f)
      << "a steady turn holds at the limit";
  // The input feed is shared by the whole program, so the gyro is switched off again at the end.
  InputFeed::SetGyro(false);
}

}  // namespace
}  // namespace toepoke
