/*
 * Takes the penalty and free-kick interludes through their whole course: entry from the last scene
 * before them, goals that build a streak, a miss, the second chance, the payout and the way on to
 * the next level. Enter or BootWith switches a mode on before the game starts, and the helpers
 * then shoot and wait for the mode's own states. Tests that hold for both modes run once for each
 * through the Mode parameter. The others cover the cup, stars, gifts, leagues and the shape of
 * goal and wall.
 */
#include <gmock/gmock.h>

#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/modes.h"
#include "framework/windows/window.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/modes/interlude_managers.h"
#include "model/layers.h"
#include "play/dribbling.h"
#include "playtest/autoplay.h"

namespace toepoke {
namespace {

// What differs between the two modes. The name is more than a label: it is also the prefix of the
// remote configuration key, of the button names and of the stored high score, so it has to match
// them exactly.
struct Mode {
  std::string name;
  std::string scene;
  GameState score, tryAgain, gameOver;
};

const Mode kPenalty{"Penalty", "interludes/penalty", GameState::PenaltyScore, GameState::PenaltyTryAgain,
                    GameState::PenaltyGameOver};
const Mode kFreekick{"Freekick", "interludes/free_kick", GameState::FreekickScore,
                     GameState::FreekickTryAgain, GameState::FreekickGameOver};

// GoogleTest finds this by the argument's type and uses it to name the instances, so they end in
// Penalty and Freekick instead of a dump of bytes.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class InterludeTest : public DribblingTest {
 protected:
  void BootWith(const Mode& mode, const std::string& moreConfig = "") {
    // Doubled braces are literal ones for fmt. The extra configuration goes in directly after the
    // first entry, so it must begin with a comma when it is not empty.
    SetRemoteConfig(fmt::format(R"({{"{}Config": {{"isEnabled": true}}{}}})", mode.name, moreConfig));
    Boot();
  }

  /// Skips to the fourth level, "d", which opens the second zone, and scores there.
  void Enter(const Mode& mode, const std::string& moreConfig = "") {
    BootWith(mode, moreConfig);
    // Skip gives the scenes it came to, one letter each; three skips from "a" end on "d".
    ASSERT_EQ(Skip(3), "bcd");
    StartPlay();
    Touch(TriggerType::Goal);
    AwaitInterlude(mode);
  }

  void AwaitInterlude(const Mode& mode) {
    // The load has to finish before the scene is compared, and the last second lets the ball
    // settle before its position is taken as the spot.
    AwaitLoad();
    ASSERT_EQ(State().scene, mode.scene);
    Await(GameState::Dribble);
    RunSeconds(1);
  }

  void Await(GameState state) {
    ASSERT_TRUE(RunUntil([&] { return State().state == state; }, 5))
        << "still in " << EnumName(State().state);
  }

  /// Flicks the ball at the goal line, `x` metres from its middle.
  void Shoot(float x) { thumb.Shoot(position(), Vec3(0), {x, 0, goalLine()}); }

  /// Into the far corner, past keeper or wall.
  void Score(const Mode& mode) {
    Shoot(position().x > 0 ? -4.3f : 4.3f);
    // The score state has to be seen first. The mode is in Dribble before the kick too, so waiting
    // for that alone would succeed at once.
    Await(mode.score);
    Await(GameState::Dribble);
    RunSeconds(0.5);
  }

  /// Misses the penalty, skips it, and enters the next level's menu, which stays.
  void MissSkipAndReachTheNextMenu() {
    Shoot(9);
    Await(GameState::PenaltyTryAgain);
    TapWhenShown("PenaltySkip");
    TapWhenShown("PenaltyContinue");
    AwaitLoad();
    ASSERT_EQ(State().scene, "e");
    // Play would go straight on in the new level, so the menu is brought up by hand.
    Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  }

  /// From behind everybody's back, and through the target, which is a second goal volume.
  void PutInTheNet() { body().position({3.7f, 2.7f, goalLine() - 1.5f}).velocity({0, 0, 45}); }

  // Read from the goal entity on each call, because the level and its goal change with every load.
  float goalLine() const { return contexts().game.goalEntity()->position().value.z; }

  static bool Shows(const std::string& text) {
    // Compares only the beginning of a label, and ignores labels that exist but are not on show.
    return std::ranges::any_of(FindObjectsOfType<ui::Text>(), [&](const Ref<ui::Text>& label) {
      return label->text().starts_with(text) && ui::IsShown(label->gameObject());
    });
  }
};

class EitherInterludeTest : public InterludeTest, public testing::WithParamInterface<Mode> {};
INSTANTIATE_TEST_SUITE_P(Modes, EitherInterludeTest, testing::Values(kPenalty, kFreekick),
                         testing::PrintToStringParamName());

TEST_P(EitherInterludeTest, TwoGoalsAndASkippedMissPay150AndPlayGoesOn) {
  const Mode& mode = GetParam();
  BootWith(mode);
  // The bot plays up to the start of "d" and a fresh one finishes it, so that score and coins come
  // from real play and not from skips.
  for (Autoplay bot(*this); State().scene != "d" || State().result != GameResult::InProgress;) bot.Step();
  ASSERT_TRUE(Autoplay(*this).PlayLevel());
  const int score = State().score;
  AwaitInterlude(mode);
  const int coins = State().coins;
  const Vec3 spot = State().ball;
  int loads = 0;
  // Counts from after the interlude's own load, so any further one would mean that a goal had left
  // the scene.
  BusSystem::OnNewLevelLoad().Add(*ActiveInterlude(), [&] { ++loads; });

  EXPECT_TRUE(Shows("Flick") || Shows("FLICK"));
  EXPECT_FALSE(Shows("Streak")) << "the hint has its place";
  // A swipe with no length: it touches the screen and clears the hint without kicking the ball.
  Swipe({0.5, 0.3}, {0.5, 0.3}, 0.1);
  EXPECT_TRUE(Shows("Streak 0"));

  Score(mode);
  Score(mode);
  EXPECT_TRUE(Shows("Streak 2"));
  EXPECT_LT(Distance(State().ball, spot), 0.1);
  EXPECT_EQ(State().result, GameResult::InProgress);
  EXPECT_EQ(loads, 0);

  Shoot(9);
  Await(mode.tryAgain);
  EXPECT_EQ(State().coins, coins) << "nothing is paid before the end";
  TapWhenShown(mode.name + "Skip");
  Await(mode.gameOver);
  RunSeconds(3);
  // The space at the end keeps a larger sum such as 1500 from matching.
  EXPECT_TRUE(Shows("Reward 150 "));
  EXPECT_TRUE(Shows("Highscore 2"));
  // The first goal of the streak is worth 50 and the second 100.
  EXPECT_EQ(State().coins, coins + 150);

  TapWhenShown(mode.name + "Continue");
  // The way on may pass an interstitial, once enough of the game has been played for one to be due.
  RunUntil(
      [this] {
        if (CanTap("InterstitialClose")) Tap("InterstitialClose");
        return State().scene == "e" && State().state == GameState::Dribble;
      },
      4);
  // "d" was level 0 of zone 1, so play goes on at level 1 of the same zone.
  EXPECT_EQ(std::tuple(State().scene, State().zone, State().level), std::tuple("e", 1, 1));
  EXPECT_EQ(State().state, GameState::Dribble);
  EXPECT_FALSE(Shows("Streak"));
  EXPECT_GE(State().score, score) << "the zone's score goes on";
}

TEST_P(EitherInterludeTest, TheSecondChanceKeepsTheStreakAndComesOnce) {
  const Mode& mode = GetParam();
  Enter(mode);
  const int coins = State().coins;
  Score(mode);
  // A shot that only rolls a little way is a miss too.
  body().velocity({-8, 0, 0});
  Await(mode.tryAgain);
  // The ball goes in after the miss has been decided. It must neither raise the reward nor bring
  // up the scoring text once play resumes.
  PutInTheNet();
  RunSeconds(1);
  EXPECT_EQ(ActiveInterlude()->rewardCoin, 50) << "a ball that goes in after the miss earns nothing";
  TapWhenShown(mode.name + "TryAgain");
  Await(GameState::Dribble);
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("SCORED!"));
  Score(mode);
  // This ball passes through two goal volumes but has to count as one goal: the third, worth 150.
  PutInTheNet();
  Await(mode.score);
  Await(GameState::Dribble);

  // Falling far below the pitch is a miss as well. The second chance is spent, so the mode goes
  // straight to its end without offering another.
  body().position({0, -200, 0});
  Await(mode.gameOver);
  RunSeconds(3);
  EXPECT_EQ(State().coins, coins + 50 + 100 + 150);
  EXPECT_EQ(Prefs::GetInt(mode.name + " High Score"), 3);

  // Late reports of a miss, from either mode, must not pay the reward again.
  BusSystem::CallPenaltyMissed();
  BusSystem::CallFreekickyMissed();
  RunSeconds(3);
  EXPECT_EQ(State().coins, coins + 300);
  EXPECT_TRUE(Shows("Reward 300 "));
}

TEST_P(EitherInterludeTest, HomeAndTheBackKeyLeadToTheMenuAndTheSameKicksGoOn) {
  const Mode& mode = GetParam();
  Enter(mode);
  Score(mode);
  const Vec3 spot = State().ball;
  for (const bool byKey : {false, true}) {
    if (byKey) {
      InputFeed::PressKey(Key::Escape);
    } else {
      Tap(mode.name + "Home");
    }
    RunSeconds(1);
    EXPECT_EQ(State().state, GameState::MainMenu);
    EXPECT_EQ(State().scene, mode.scene);
    TapWhenShown("Play");
    Await(GameState::Dribble);
    RunSeconds(0.5);
    // Neither way out to the menu may cost the streak or move the ball's spot.
    EXPECT_TRUE(Shows("Streak 1"));
    EXPECT_LT(Distance(State().ball, spot), 0.1);
  }
  Score(mode);
  EXPECT_TRUE(Shows("Streak 2"));
  // Once the shot is decided the menu is no longer on offer.
  Shoot(9);
  Await(mode.tryAgain);
  EXPECT_FALSE(CanTap(mode.name + "Home"));
}

TEST_P(EitherInterludeTest, HomeShowsTheZonesMenuAndPlayBringsAFreshShotWithItsWholeTime) {
  const Mode& mode = GetParam();
  BootWith(mode, R"(, "LevelTimerConfig": {"isEnabled": true},
                    "UnlockableFeaturesProgressConfig": {"tournamentMinZone": 1})");
  const InterludeMode& kind = mode.name == "Penalty" ? PenaltyManager::kMode : FreekickManager::kMode;
  int asides = 0;
  // Counts only the calls with false, when the shot is put aside for the menu. Entering the
  // interlude must give none, and going home exactly one.
  kind.OnArrange().Add(*PenaltyManager::Registered(), [&asides](bool isOn) { asides += isOn ? 0 : 1; });
  ASSERT_EQ(Skip(3), "bcd");
  StartPlay();
  Touch(TriggerType::Goal);
  AwaitInterlude(mode);
  EXPECT_EQ(asides, 0) << "the menu that the level opens in gives way to the first shot as it is";
  const Transform& topBar = FindObject("TopBarStrip")->transform();
  EXPECT_EQ(topBar.localScale().x, 0);
  const Vec3 spot = State().ball;
  // Uses up 4 s of the clock and then sets the ball rolling, so that the new shot has both to
  // restore.
  RunSeconds(4);
  body().velocity({0, 0, 6});
  RunSeconds(0.3);
  Tap(mode.name + "Home");
  RunSeconds(3);
  EXPECT_EQ(State().state, GameState::MainMenu);
  // The zone that play goes on in after the interlude, as it is anywhere else.
  EXPECT_TRUE(Shows("ZONE 2"));
  EXPECT_TRUE(CanTap("TournamentButton"));
  EXPECT_EQ(topBar.localScale().x, 1);
  EXPECT_EQ(asides, 1);

  TapWhenShown("Play");
  Await(GameState::Dribble);
  // The half second allows for time that passes before the check. Without a reset the clock would
  // be at least 4 s short.
  EXPECT_GT(meta().levelTimeLeft().value, Remote<LevelTimerConfig>().timeLimit - 0.5f);
  EXPECT_LT(Distance(State().ball, spot), 0.1);
  EXPECT_EQ(topBar.localScale().x, 0);
  Score(mode);
  EXPECT_TRUE(Shows("Streak 1"));
}

TEST_F(InterludeTest, TheCupTakenUpFromTheMenuOfAnInterludeEndsItWithItsPay) {
  // Opens the cup from zone 1 with no cool-down, so that its button is on offer in the interlude's
  // menu.
  Enter(kPenalty, R"(, "UnlockableFeaturesProgressConfig": {"tournamentMinZone": 1},
                     "DailyTournamentConfig": {"dailyTournamentCoolDownTimeInMinutes": 0})");
  const int coins = State().coins;
  Score(kPenalty);
  Tap("PenaltyHome");
  TapWhenShown("TournamentButton");
  RunSeconds(4);
  EXPECT_EQ(State().mode, GameMode::Tournament);
  EXPECT_FALSE(ActiveInterlude());
  // Leaving for the cup pays the one goal scored so far.
  EXPECT_EQ(State().coins, coins + 50);
  TapWhenShown("TournamentLeave");
  AwaitLoad();
  EXPECT_EQ(State().state, GameState::MainMenu);
  EXPECT_EQ(State().zone, 1);
}

TEST_P(EitherInterludeTest, TheWaitAfterAGoalIsTheRemoteOneButNeverEndless) {
  const Mode& mode = GetParam();
  Enter(mode);
  // The cast gives both branches the shared base type, so this refers to the live configuration
  // and the delay written below takes effect.
  InterludeConfig& config = mode.name == "Penalty" ? Remote<PenaltyConfig>()
                                                   : static_cast<InterludeConfig&>(Remote<FreekickConfig>());
  // A delay of 2.5 s is kept as it is, while 1e7 is cut to about 10 s.
  for (const auto& [delay, shortest, longest] : {std::tuple(2.5f, 2.5, 3.2), std::tuple(1e7f, 9.5, 10.7)}) {
    config.goalReloadDelay = delay;
    Touch(mode.name == "Penalty" ? TriggerType::PenaltyGoal : TriggerType::FreekickGoal);
    Await(mode.score);
    const double scored = clock.Seconds();
    // The limit of 15 s lies beyond the longest wait allowed, so an endless one fails here instead
    // of hanging the test.
    ASSERT_TRUE(RunUntil([&] { return State().state == GameState::Dribble; }, 15)) << delay;
    EXPECT_THAT(clock.Seconds() - scored, testing::AllOf(testing::Ge(shortest), testing::Le(longest)))
        << delay;
    RunSeconds(0.5);
  }
}

TEST_F(InterludeTest, PenaltiesWinWhenBothModesAreOnAndLeaveTheZonesStarsAlone) {
  SetLevel("d", R"({"template": "Star", "at": [0, 0, 5]})");
  Enter(kPenalty, R"(, "FreekickConfig": {"isEnabled": true}, "LevelStarsConfig": {"isEnabled": true})");
  EXPECT_FALSE(FreekickManager::Registered()->isFreekickLevelActive);
  // The star picked up in "d" is still counted after the interlude has loaded.
  EXPECT_EQ(meta().starsCollected().value, 1);
}

TEST_F(InterludeTest, AShotThatLandsOutIsAMissOfTheModeToo) {
  Enter(kPenalty, R"(, "FailureOnGroundConfig": {"isEnabled": true})");
  Shoot(9);
  // The general rule would call this shot a loss. The mode has to take it as its own miss, and a
  // goal must still be possible afterwards.
  Await(GameState::PenaltyTryAgain);
  TapWhenShown("PenaltyTryAgain");
  Await(GameState::Dribble);
  RunSeconds(0.5);
  Score(kPenalty);
}

TEST_F(InterludeTest, TheLastRunOfGoalsNarrowsThePenaltyGoalUntilThePayout) {
  for (const auto& [multiplier, width] : {std::pair(4, 0.85f), std::pair(40, 0.2f)}) {
    Relaunch();
    // Clears what the pass before has stored. The multiplier is written after this and before the
    // launch in Enter, or it would be lost.
    Prefs::DeleteAll();
    Prefs::SetInt("Reward Multiplicator", multiplier);
    SetZones(R"([{"scenes": ["a", "b", "c"]}, {"scenes": ["d", "e"]}])");
    Enter(kPenalty);
    const Transform& goal = FindWithTag(Tags::kGoal)->transform();
    EXPECT_NEAR(goal.localScale().x, width, 1e-4);
    // The run is spent as soon as it has narrowed the goal, so the next interlude does not use it
    // again.
    EXPECT_EQ(Prefs::GetInt("Reward Multiplicator"), 1);

    // Aims 1.5 m outside the narrowed post: 6.175 m for width 0.85 and 2.6 m for 0.2. The second
    // would go in at full width, where shots at 4.3 m score, so it also proves that the goal
    // really is narrower.
    Shoot(5.5f * width + 1.5f);
    Await(GameState::PenaltyTryAgain);
    TapWhenShown("PenaltySkip");
    EXPECT_EQ(goal.localScale().x, 1);
  }
}

TEST_F(InterludeTest, TheWallStandsBeforeTheBallAtEveryShot) {
  Enter(kFreekick);
  const Vec3 spot = State().ball;
  // The spot has to be off the middle, or a wall that ignored the ball would pass as well.
  ASSERT_NE(spot.x, 0);
  Score(kFreekick);
  RunSeconds(0.5);
  Vec3 sum(0);
  // Leaves out the keeper, who is a defender too. The mean of the three men gives the middle of
  // the wall, which must stand 15 m in front of the ball for the second shot as for the first.
  for (const GameEntity* man : contexts().game.GetGroup(GameMatcher::Defender.NoneOf(GameMatcher::Goalie))) {
    sum += man->actor().instance->GetTransform().position();
  }
  EXPECT_NEAR(sum.x / 3, spot.x, 0.1);
  EXPECT_NEAR(sum.z / 3, spot.z + 15, 0.1);
}

TEST_F(InterludeTest, AGiftThatFallsDueWaitsForAMenuThatStays) {
  // The interlude's menu gives way to its first shot at once: a gift there would cover the shot and its
  // clock.
  BootWith(kPenalty, R"(, "FreeSkipitConfig": {"isEnabled": true, "giveAfterSeconds": 0},
                         "LevelTimerConfig": {"isEnabled": true, "timeLimit": 5})");
  // With a wait of 0 s the gift is due in the very first menu, and closing it leaves it unclaimed.
  TapWhenShown("FreeSkipitClose");
  ASSERT_EQ(Skip(3), "bcd");
  TapWhenShown("FreeSkipitClose");  // unclaimed, it comes back with the new zone's menu
  StartPlay();
  Touch(TriggerType::Goal);
  AwaitInterlude(kPenalty);
  EXPECT_FALSE(CanTap("FreeSkipitClose"));
  Score(kPenalty);

  MissSkipAndReachTheNextMenu();
  // The interlude only held the gift back: it is offered again in the first menu that stays.
  TapWhenShown("FreeSkipitClaim");
}

bool IsActive(const std::string& window) {
  return FindObject(window)->GetComponent<GUI::Window>()->IsActive();
}

TEST_F(InterludeTest, TheLeaguesWindowWaitsForAMenuThatStaysToShowARankUp) {
  BootWith(kPenalty, R"(, "LeaguesConfig": {"isEnabled": true, "autoShowWindowWhenRewardAvailable": true})");
  ASSERT_EQ(Skip(3), "bcd");
  StartPlay();
  // Earned before the goal, so the rank-up is already waiting when the interlude's short menu
  // opens.
  Play("console AddLeaguesExp 400");
  Touch(TriggerType::Goal);
  AwaitInterlude(kPenalty);
  EXPECT_FALSE(IsActive("LeaguesWindow")) << "over the first shot";

  MissSkipAndReachTheNextMenu();
  // Gives the window a moment to open by itself; nothing is tapped.
  RunSeconds(0.2);
  EXPECT_TRUE(IsActive("LeaguesWindow"));
}

}  // namespace
}  // namespace toepoke
