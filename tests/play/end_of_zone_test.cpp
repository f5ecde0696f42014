/*
 * Checks what follows the last goal of a zone: the windows that hand on to one another, namely the
 * ball cup, the coin wheel, the trophy, the leaderboards and the success screen, and also the
 * reward bubble in the menu. The fixtures bring the game to a zone's end or its bonus level and
 * score there, and the tests then tap their way along the chain and compare wallet, stored values
 * and visible windows. Each window waits for the one before it to close, so the order of the taps
 * is part of what is tested. Config and stored values are mostly set before Boot.
 */
#include <limits>

#include "competition/leaderboards/dynamic_leaderboard.h"
#include "competition/leaderboards/leaderboard_ranks.h"
#include "competition/leagues/legacy_leagues.h"
#include "competition/tournament/daily_tournament.h"
#include "content/leagues/legacy_leagues_scene.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/end_game_window_manager.h"
#include "framework/remote_config/progression.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/levels/levels_database.h"
#include "play/wallet_fixture.h"
#include "progression/piggy_bank/piggy_bank.h"
#include "progression/reward_bubble/reward_bubble.h"
#include "progression/skin_offers/skin_offers.h"
#include "progression/skins/skin_service.h"
#include "progression/trophies/trophies.h"

namespace toepoke {
namespace {

using Trevant::RandomRewardBubble::FloatingRewardBubble;
using Trevant::RandomRewardBubble::RandomRewardBubbleController;

constexpr char kBothOn[] =
    R"({"PiggyBankConfig": {"isEnabled": true}, "GeneralConfig": {"isFinishRVMultiplierEnabled": true}})";

class EndOfZoneTest : public WalletFixture {
 protected:
  // Wins the last level of the current zone with exactly this many coins in the round. Levels
  // count from 0, so in a zone of three it skips on until the index is 2.
  void WinZoneWithCoins(int coins) {
    while (meta().currentLevel().value + 1 < meta().currentStage().levelSet->LevelCount()) Skip();
    StartPlay();
    ResourceAmounts round;
    round[ResourceType::Coin] = coins;
    // Set after play has begun and before the goal. It replaces the whole round, so nothing picked
    // up on the way adds to the sum.
    meta().ReplaceRoundResources(round);
    Touch(TriggerType::Goal);
    RunSeconds(0.5);
  }
  // Sees a video through to its end: it waits for the close button to come up and then to go away
  // by itself, and never presses it.
  void Watch(std::string_view button) {
    TapWhenShown(button);
    ASSERT_TRUE(RunUntil([this] { return CanTap("RewardedClose"); }, 2));
    ASSERT_TRUE(RunUntil([this] { return !CanTap("RewardedClose"); }, 8));
  }
  // An object that is not found counts as not shown, as does one under an inactive parent.
  static bool Shows(std::string_view name) {
    const Ref<GameObject> object = FindObject(name);
    return object && object->activeInHierarchy();
  }
  // Reads the stored value and not the bar, so it tells what the next session would find.
  static float CupValue() { return Prefs::GetFloat(BallCupController::kValueKey); }
};

TEST_F(EndOfZoneTest, TheCupFillsAndEmptiesAndTheWheelPaysWhatItShowed) {
  SetRemoteConfig(kBothOn);
  Prefs::SetFloat(BallCupController::kValueKey, 80);
  Prefs::SetInt("vq.stage", 2);  // a zone with no cup of its own, so the piggy bank comes first
  Boot();
  WinZoneWithCoins(40);
  ASSERT_TRUE(Shows("BallCup"));
  RunSeconds(2.5);
  // A won zone adds ten: 80 becomes 90, which leaves the cup short of full.
  EXPECT_EQ(CupValue(), 90);
  ASSERT_TRUE(RunUntil([] { return !Shows("BallCup"); }, 3)) << "the cup hands on by itself";

  ASSERT_TRUE(RunUntil([this] { return CanTap("WheelWatch"); }, 2));
  ExpectToFitEveryScreen(*this, "MultiplierWheel");
  EXPECT_EQ(TextOf("WheelNoThanks"), "NO THANKS");
  const FinishRVMultiplier& wheel = *FindObjectOfType<FinishRVMultiplier>();
  // Taken before the video, so the wheel's payment can be told apart from what the wallet already
  // held.
  const int before = Coins();
  Watch("WheelWatch");
  // Drops the one character in front of the number. With a multiplier of 3, the 40 coins of the
  // round must show as 120.
  const int shown = std::stoi(wheel.bonusCoinText->text().substr(1));
  EXPECT_EQ(shown, 40 * wheel.multiplier) << "the band read and the band paid are one";
  RunSeconds(3);
  ExpectCoins(before + shown);
  EXPECT_EQ(TextOf("WheelNoThanks"), "CONTINUE") << "once the wheel has paid, the way past it leads on";
  TapWhenShown("WheelNoThanks");
  TapWhenShown("LeaderboardContinue");
  ASSERT_TRUE(RunUntil([this] { return CanTap("Continue"); }, 3));

  // The next won zone fills the cup to the top: it empties, and what went over is not kept.
  TapWhenShown("Continue");
  AwaitLoad();
  // With the ten for the zone this makes 105. The stored value must become 0, not 5.
  Prefs::SetFloat(BallCupController::kValueKey, 95);
  WinZoneWithCoins(0);
  PassEndOfZoneWindows();
  RunSeconds(4.5);
  EXPECT_EQ(CupValue(), 0);
  EXPECT_FALSE(Shows("MultiplierWheel")) << "a zone without coins has no wheel";

  // The full cup offers its ball in the skin popup, which a video opens.
  const SkinPopupWindow& popup = *FindObjectOfType<SkinPopupWindow>(Inactive::Include);
  ASSERT_TRUE(popup.gameObject().activeInHierarchy());
  const BallCupController& cup = *FindObjectOfType<BallCupController>(Inactive::Include);
  EXPECT_EQ(popup.offered(), cup.skinConfig);
  const SkinService& skins = Resolve<SkinService>();
  // A copy, kept to compare with the ball worn after the video.
  const Skin worn = skins.GetCurrent(SkinTarget::Ball);
  Watch("SkinPopupWatch");
  EXPECT_NE(skins.GetCurrent(SkinTarget::Ball), worn) << "the video gives a ball, worn at once";
  TapWhenShown("SkinPopupContinue");
  EXPECT_FALSE(popup.gameObject().activeInHierarchy());
}

TEST_F(EndOfZoneTest, HoweverLongTheRemoteNumbersMakeTheCupItHandsOnWithinSeconds) {
  // Each number still fits in a float, which ends near 3.4e38, but their sum of 6e38 does not. The
  // wait must be held to a few seconds even so.
  SetRemoteConfig(R"({"PiggyBankConfig": {"isEnabled": true, "sliderAnimationDuration": 3e38,
                                          "delayAfterCompletion": 3e38}})");
  Prefs::SetFloat(BallCupController::kValueKey, 95);  // the bar fills, and the delay after it counts too
  Prefs::SetInt("vq.stage", 2);
  Boot();
  WinZoneWithCoins(0);
  ASSERT_TRUE(Shows("BallCup"));
  // Nobody taps here: the window has to close by itself.
  EXPECT_TRUE(RunUntil([] { return !Shows("BallCup"); }, 25));
  EXPECT_EQ(CupValue(), 0);
}

TEST_F(EndOfZoneTest, AWonGameOverInTheTournamentStartsNoChainAndItsWindowsHandNothingOn) {
  Boot();
  GameObject& listener = CreateObject("Listener");
  int handedOn = 0;
  // Counts each window that hands on. In the tournament none may, so the count has to stay at 0
  // throughout.
  BusSystem::OnWindowClose().Add(&listener, [&] { ++handedOn; });
  meta().ReplaceGameMode(GameMode::Tournament);
  // The result is set first, so that whatever reacts to the change of state already finds a won
  // game.
  Resolve<GameStateService>().SetGameResult(GameResult::Scored);
  Resolve<GameStateService>().ChangeGameState(GameState::GameOver);
  RunFrames(2);
  for (const Ref<GameObject>& window : FindObjectOfType<EndGameWindowManager>()->windows) {
    // Empty places in the list pass. The name is read only when the check fails, and then the
    // window is not null.
    EXPECT_FALSE(window && window->activeSelf()) << window->name();
  }
  EXPECT_EQ(handedOn, 0);

  // Enabled there all the same, the cup's window shows nothing and hands nothing on.
  TrophyWinWindow& trophy = *FindObjectOfType<TrophyWinWindow>(Inactive::Include);
  // Enabling it directly goes round the manager, so the window itself must see that it has no part
  // to play here.
  trophy.gameObject().SetActive(true);
  EXPECT_FALSE(trophy.container->activeSelf());
  EXPECT_EQ(handedOn, 0);
}

TEST_F(EndOfZoneTest, TheBubbleShowsFromTheThirdLevelAndEachPopPaysOnce) {
  Prefs::SetInt("vq.stage", 1);
  Boot();
  Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  RunSeconds(1);
  FloatingRewardBubble& bubble = *FindObjectOfType<FloatingRewardBubble>(Inactive::Include);
  ASSERT_TRUE(bubble.gameObject().activeSelf()) << "three levels are done";

  // Play that begins during the half second before it shows keeps it away.
  Resolve<GameStateService>().ChangeGameState(GameState::Dribble);
  Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  // Two frames are far less than the half second, so the bubble is still waiting to show when play
  // begins.
  RunFrames(2);
  Resolve<GameStateService>().ChangeGameState(GameState::Dribble);
  // Longer than the delay, so a showing that was not called off would be seen by now.
  RunSeconds(1);
  EXPECT_FALSE(bubble.gameObject().activeSelf());

  // Nor does it drift over the tournament's screens.
  DailyTournamentManager& tournament = *FindObjectOfType<DailyTournamentManager>(Inactive::Include);
  tournament.isUIActive = true;
  Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  RunSeconds(1);
  EXPECT_FALSE(bubble.gameObject().activeSelf());
  // Left on, it would keep the bubble away in the steps that follow.
  tournament.isUIActive = false;

  // The bubble is offered on entering the menu, so the test leaves it and comes back.
  Resolve<GameStateService>().ChangeGameState(GameState::Dribble);
  Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  RunSeconds(2);
  ASSERT_TRUE(bubble.gameObject().activeSelf());
  bubble.Completed(true);
  bubble.Completed(true);  // a second pop of the same bubble buys nothing
  RunSeconds(4);
  // One payment of 50. Had both pops counted, it would be 100.
  ExpectCoins(50);
  EXPECT_EQ(Prefs::GetInt(RandomRewardBubbleController::kLastAppearLevelKey), 3);

  // Another bubble soon after pays again: each video earns its coins.
  RandomRewardBubbleController& controller = *FindObjectOfType<RandomRewardBubbleController>();
  // No level has been won since the last appearance was stored at 3, so any larger interval would
  // hold the next bubble back.
  controller.AppearLevelInterval = 0;
  Resolve<GameStateService>().ChangeGameState(GameState::Dribble);
  Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  RunSeconds(1);
  ASSERT_TRUE(bubble.gameObject().activeSelf());
  bubble.Completed(true);
  RunSeconds(4);
  ExpectCoins(100);
}

TEST_F(EndOfZoneTest, TheBubbleShowsAfterALastAppearanceThatADamagedStoreSetFarBack) {
  Prefs::SetInt("vq.stage", 1);
  Prefs::SetInt(RandomRewardBubbleController::kIsActiveKey, 1);
  // From this value to level 3 is a distance of 2147483651, more than an int can hold. Worked out
  // in int it would overflow, and the bubble might never be due again.
  Prefs::SetInt(RandomRewardBubbleController::kLastAppearLevelKey, std::numeric_limits<int>::min());
  Boot();
  Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  RunSeconds(1);
  EXPECT_TRUE(FindObjectOfType<FloatingRewardBubble>(Inactive::Include)->gameObject().activeSelf());
}

TEST_F(EndOfZoneTest, TheBubbleScalesWithTheZoneAndTheIncome) {
  SetRemoteConfig(R"({"MetaUpgradesConfig": {"isEnabled": true},
                      "RandomRewardBubbleConfig": {"scaleWithZoneAndIncomeMultiplier": true}})");
  Prefs::SetInt("vq.stage", 2);
  Prefs::SetInt("vq.incomeUpgradeLevel", 1);
  Boot();
  // The product is 82.5 before rounding, so this also tells rounding up from cutting off, which
  // would give 82.
  EXPECT_EQ(FindObjectOfType<RandomRewardBubbleController>()->GetValue(), 83);  // ceil(1.5 x 50 x 1.1)
}

/// A zone with a bonus level, as the designers' second is, and the settings as they come.
class BoardsInTheChainTest : public MatchTest {
 protected:
  // Done in the constructor, so that the zones are in place before a test boots the game.
  BoardsInTheChainTest() {
    SetZones(R"([{"scenes": ["a", "b"], "bonusLevel": "bonus"}, {"scenes": ["c"]}])", true);
  }
  /// The round's points, the goal's among them.
  int Score() {
    StartPlay();
    Touch(TriggerType::Goal);
    RunFrames(2);
    // Read two frames after the goal, before anything later in the chain can change the round.
    return meta().roundScore().value;
  }
  static bool Shows(std::string_view name) {
    const Ref<GameObject> object = FindObject(name);
    return object && object->activeInHierarchy();
  }
  /// Plays through the zone to its bonus level and scores there, which brings the dynamic board.
  void ScoreTheBonusLevel() {
    StartPlay();
    // Passes levels a and b, which leaves the zone's bonus level.
    Skip(2);
    ASSERT_TRUE(meta().hasBonusLevel());
    Score();
    // A fatal failure ends only this helper, which is why its callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Shows("DynamicLeaderboardWindow"));
  }
};

TEST_F(BoardsInTheChainTest, TheWorldwideBoardClimbsAfterTheZoneAndTheDynamicOneAfterItsBonusLevel) {
  Boot();
  StartPlay();
  // Leaves the zone's last ordinary level, so the goal in Score ends the zone.
  Skip(1);
  const int zone = Score();
  // With a score of 0 the sums below would agree even if nothing were added.
  ASSERT_GT(zone, 0);
  TapWhenShown("TrophyContinue");
  ASSERT_TRUE(RunUntil([this] { return CanTap("LeaderboardContinue"); }, 3));
  EXPECT_EQ(Prefs::GetInt(PlayerTotalScore::kKey), zone);
  Tap("LeaderboardContinue");
  ASSERT_TRUE(RunUntil([this] { return CanTap("Continue"); }, 3)) << "a zone's end passes the dynamic board";
  EXPECT_FALSE(Shows("DynamicLeaderboardWindow"));
  TapWhenShown("Continue");
  AwaitLoad();
  ASSERT_TRUE(meta().hasBonusLevel());

  const int bonus = Score();
  ASSERT_TRUE(Shows("DynamicLeaderboardWindow"))
      << "the worldwide board has nothing to show after a bonus level";
  // Both boards may take in the same round, but the total must grow once: 30 and then 20 make 50,
  // not 70.
  EXPECT_EQ(Prefs::GetInt(PlayerTotalScore::kKey), zone + bonus) << "the round is added once";
  EXPECT_EQ(Marlet::Optimisation::DynamicLeaderboard::DynamicLeaderboardController::GetCurrentScore(),
            zone + bonus);
  TapWhenShown("DynamicNoThanks");
  EXPECT_TRUE(RunUntil([this] { return CanTap("Continue"); }, 3));
  EXPECT_FALSE(Shows("DynamicLeaderboardWindow"));
}

TEST_F(BoardsInTheChainTest, ABoardThatIsTheBonusLevelsOnlyWindowCountsAsShownWhereTheSecondScreenIsSkipped) {
  SetRemoteConfig(R"({"GameOverConfig": {"skipSecondGameOverScreen": true}})");
  Boot();
  ASSERT_NO_FATAL_FAILURE(ScoreTheBonusLevel());
  TapWhenShown("DynamicNoThanks");
  RunFrames(2);
  // The success screen must stay away, because the board has already served as the one screen
  // after the level.
  EXPECT_FALSE(FindObjectOfType<EndGameWindowManager>()->gameOverSuccesUI->activeInHierarchy())
      << "the board was the screen after the level";
  AwaitLoad();
  EXPECT_FALSE(meta().hasBonusLevel()) << "on to the next zone";
}

TEST_F(BoardsInTheChainTest, BesideTheOlderLeaguesARankUpHidesTheBoardAndItsNextLeadsOnToTheSuccessScreen) {
  Boot();
  // Added by hand next to the running match, so that the leagues and the chain are present
  // together.
  Scenes::Load("LegacyLeagues", BuildLegacyLeaguesScene);
  RunFrames();
  ASSERT_NO_FATAL_FAILURE(ScoreTheBonusLevel());

  LeaguesManager::Instance->LeagueRankUp();
  // Without Inactive::Include the search skips inactive objects, so finding none means that the
  // board is hidden, not that it is gone.
  EXPECT_FALSE(FindObjectOfType<Marlet::Optimisation::DynamicLeaderboard::DynamicLeaderboardScreen>())
      << "the rank-up hides the board at once";
  TapWhenShown("RewardClaim");
  ASSERT_TRUE(RunUntil([this] { return CanTap("RankUpNext"); }, 12));
  EXPECT_FALSE(FindObjectOfType<EndGameWindowManager>()->gameOverSuccesUI->activeInHierarchy())
      << "the chain waits on the board's window";
  Tap("RankUpNext");
  // The first rank-up shows the leagues' tab for a while, and then presses the board's next.
  const Ref<GameObject> success = FindObjectOfType<EndGameWindowManager>()->gameOverSuccesUI;
  // The board must have been left through its own next step, since nothing else in the test moves
  // the chain on.
  EXPECT_TRUE(RunUntil([&] { return success->activeInHierarchy(); }, 4));
  EXPECT_FALSE(Shows("DynamicLeaderboardWindow"));
  // Exactly these two errors, in this order, belong to this path. One more or one fewer fails the
  // test.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("ToggleRankUpPanel", "ToggleRankUpPanel"));
}

/// The chain's windows come up the moment that the zone's last goal goes in, while the finger may still be
/// at play; so at every shape of the screen.
class ChainAtEveryShapeTest : public MatchTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The screen takes its size from the test's parameter. Nothing is drawn, as only the layout and
  // the touches matter.
  ChainAtEveryShapeTest()
      : MatchTest({.width = GetParam().first, .height = GetParam().second, .render = false}) {}

  int Coins() const { return Resolve<ResourceService>().GetAmount(ResourceType::Coin); }
  /// A quick touch where the button stands, or will stand once it has come in.
  void TouchWhere(std::string_view button) {
    // Inactive objects are included, because the button is looked up before its window has come
    // in.
    const Ref<GameObject> object = FindObject(button, Inactive::Include);
    ASSERT_TRUE(object);
    // Press takes shares of the screen and not pixels: on 540 by 960 a centre at (270, 240)
    // becomes (0.5, 0.25).
    const Vec2 at = ui::RectOf(*object).screenBounds().center() / Screen::size();
    Press(at);
    RunFrames(2);
    Release();
  }
};

TEST_P(ChainAtEveryShapeTest, ATouchAsTheZoneEndsLeavesTheZoneRewardToBeSeenAndTaken) {
  SetRemoteConfig(R"({"ZoneRewardConfig": {"isEnabled": true}})");
  Boot();
  StartPlay();
  Skip(2);
  Touch(TriggerType::Goal);
  // The touch falls while the window is just arriving, the moment at which a player may still be
  // dribbling.
  RunSeconds(0.4);
  TouchWhere("ZoneRewardCollect");
  RunSeconds(0.5);
  EXPECT_EQ(Coins(), 0) << "a touch meant for the pitch took the reward";
  ASSERT_TRUE(RunUntil([this] { return CanTap("ZoneRewardCollect"); }, 2));
  // The cup lies underneath, and a tap must not reach it through the zone reward.
  EXPECT_FALSE(CanTap("TrophyContinue")) << "the zone reward comes over the cup";

  Tap("ZoneRewardCollect");
  // The amount is read from the config in force, so a change of its default does not break the
  // test. The wallet was just seen to be at 0.
  EXPECT_TRUE(RunUntil([this] { return Coins() == Remote<ZoneRewardConfig>().rewardAmount; }, 4));
  EXPECT_TRUE(RunUntil([this] { return CanTap("TrophyContinue"); }, 2)) << "then the cup of the zone";
}

// Three upright shapes, with widths of about 0.56, 0.45 and 0.75 of the height, as the button's
// place depends on the layout.
INSTANTIATE_TEST_SUITE_P(Shapes, ChainAtEveryShapeTest,
                         testing::Values(std::pair{540, 960}, std::pair{450, 1000}, std::pair{768, 1024}));

}  // namespace
}  // namespace toepoke
