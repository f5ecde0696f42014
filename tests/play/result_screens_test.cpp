/*
 * Plays or forces levels to their end and checks the screens that follow: headlines, buttons,
 * payouts, progress markers and whether it all fits. A typical test calls Launch with its switches
 * and a zone, decides the level with End, Touch or RunOutOfTime, then leaves through a button or a
 * video. Several tests launch more than once, and balances carry over between launches, so amounts
 * are often compared with one read beforehand. Much of the checking depends on time, because
 * buttons appear late and offers lapse.
 */
#include "content/ui/theme.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "gameplay/flow/game_state_service.h"
#include "progression/resources/resource_service.h"
#include "support/match_test.h"
#include "support/screen_checks.h"
#include "ui/game_over/rewards.h"
#include "ui/stage/stage_views.h"

namespace toepoke {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Members without the braces around them, so that a test can join further switches with a comma.
// Launch adds the braces.
constexpr char kAlwaysAPresent[] = R"("CollectibleConfig": {"offerQueue": [1], "minStageForOffers": 0})";

class ResultScreensTest : public MatchTest {
 protected:
  ResultScreensTest() {
    frameRate = 30;
    // Zone 0 has two levels and a bonus, zone 1 has three levels and zone 2 a single one. The
    // tests count on this: two skips from a lead to the bonus level, and one win in f ends its
    // zone.
    SetZones(
        R"([{"scenes": ["a", "b"], "bonusLevel": "bonus"}, {"scenes": ["c", "d", "e"]}, {"scenes": ["f"]}])",
        true);
  }

  /// `switches` are members of the remote configuration.
  void Launch(const std::string& switches = "", int zone = 0) {
    // Without switches this is an empty object, so nothing from an earlier Launch stays on.
    SetRemoteConfig("{" + switches + "}");
    BootInZone(zone);
    StartPlay();
  }
  void BootInZone(int zone) {
    // Stored before the game starts, since the zone to open is read from there.
    Prefs::SetInt("vq.stage", zone);
    // The exchange returns the old value while it sets the flag, so the first call boots the game
    // and later ones restart it.
    if (std::exchange(_hasBooted, true)) return Restart();
    Boot();
  }
  /// Decides the level and waits for its screen to settle.
  void End(TriggerType trigger) {
    Touch(trigger);
    // Only a win can end a zone and bring up its windows.
    if (trigger == TriggerType::Goal || trigger == TriggerType::Perfect) PassEndOfZoneWindows();
    RunSeconds(2);
  }
  void RunOutOfTime() {
    // The result goes in before the state changes, so the screen already finds it when it opens.
    meta().ReplaceGameResult(GameResult::TimeOut);
    Resolve<GameStateService>().ChangeGameState(GameState::GameOver);
    RunSeconds(2);
  }
  void Watch(std::string_view button) {
    TapWhenShown(button);
    // The close button appears and is left alone until it goes away by itself, which is what makes
    // this a video watched to its end. A failed ASSERT in a helper leaves the helper and not the
    // test.
    ASSERT_TRUE(RunUntil([this] { return CanTap("RewardedClose"); }, 2));
    ASSERT_TRUE(RunUntil([this] { return !CanTap("RewardedClose"); }, 5));
  }
  /// Closes the video early, and waits for the next one to be ready.
  void Abandon(std::string_view button) {
    TapWhenShown(button);
    TapWhenShown("RewardedClose");
    RunSeconds(0.5);
  }
  /// Presses a button that leads to another level, through any interstitial.
  void Leave(std::string_view button) {
    TapWhenShown(button);
    AwaitPlay();
  }
  void AwaitPlay() {
    ASSERT_TRUE(RunUntil([this] {
      if (CanTap("InterstitialClose")) Tap("InterstitialClose");
      // A result in progress is not enough while a level is still loading, so both have to hold.
      return State().result == GameResult::InProgress && !meta().hasLevelLoading();
    }));
    RunSeconds(1);
  }
  /// A pickup pays twice its worth.
  void PickUpCoins(int amount) {
    const Ref<GameEntity> pickup = contexts().game.CreateEntity();
    // Halved because a pickup pays double: 40 is stored as a worth of 20. Amounts should be even,
    // as 5 would become 2 and pay 4.
    pickup->AddResource({ResourceType::Coin, amount / 2});
    pickup->isCollected(true);
    RunFrames(2);
  }

  int Balance(ResourceType type = ResourceType::Coin) { return Resolve<ResourceService>().GetAmount(type); }
  /// The markers in play: x for a finished level, o for this one and a dot for those ahead.
  static std::string Markers() {
    std::string marks;
    for (const auto& marker : FindObject("ZoneHud")->GetComponentsInChildren<StageWidgetView>()) {
      // The finished mark is asked for first, so it wins if both images are enabled.
      marks += marker->previous->enabled() ? 'x' : marker->current->enabled() ? 'o' : '.';
    }
    return marks;
  }

  void ExpectToFit(std::string_view screen = "GameOverScreen") {
    ExpectToFitEveryScreen(*this, screen, theme::kTopBarHeight);
  }

 private:
  bool _hasBooted = false;
};

TEST_F(ResultScreensTest, ANewPlayerGetsThroughThreeZonesALossASkipAndABonusLevel) {
  Boot();
  const auto kickOff = [this] {
    ASSERT_EQ(State().state, GameState::MainMenu);
    TapWhenShown("Play");
    RunSeconds(0.5);
  };
  const auto score = [this] {
    // A quick straight swipe scores in the levels used here. The sideways one in the next helper
    // sends the ball out.
    Swipe({0.5, 0.2}, {0.5, 0.5}, 0.12);
    ASSERT_TRUE(RunUntil([this] { return IsWin(State().result); }, 6)) << "in " << State().scene;
  };
  const auto lose = [this] {
    Swipe({0.5, 0.3}, {0.05, 0.3}, 0.1);
    ASSERT_TRUE(RunUntil([this] { return State().result == GameResult::Out; }, 8));
  };

  kickOff();
  EXPECT_EQ(Markers(), "o.");
  score();
  RunSeconds(1.5);
  EXPECT_EQ(TextOf("Word"), "SCORED!");
  EXPECT_EQ(Markers(), "x.");
  EXPECT_THAT(State().buttons, IsEmpty()) << "a goal inside a zone goes on by itself";
  AwaitPlay();
  EXPECT_EQ(Markers(), "xo");
  // The goal in the last level of a zone brings up the zone's windows instead of going on by
  // itself.
  score();
  PassEndOfZoneWindows();
  RunSeconds(2);
  EXPECT_THAT(WordsOn("GameOverScreen"), Contains("ZONE 1 COMPLETE"));
  Leave("Continue");

  EXPECT_THAT(WordsOn("ZoneHud"), ElementsAre("BONUS!"));
  score();
  ASSERT_TRUE(RunUntil([this] { return CanTap("DynamicNoThanks"); }, 5))
      << "the bonus round's points climb the dynamic board";
  Tap("DynamicNoThanks");
  RunSeconds(3);
  EXPECT_THAT(State().buttons, ElementsAre("Continue")) << "without coins there is nothing to multiply";
  Leave("Continue");

  EXPECT_EQ(TextOf("ZoneLabel"), "ZONE 2");
  kickOff();
  EXPECT_THAT(WordsOn("ZoneHud"), ElementsAre("2", "3", "LEVEL 1 OF 3"));
  score();
  AwaitPlay();
  lose();
  Leave("Restart");
  // A restart leads back to the first level of the zone: the loss came in the second level, and
  // the marker of the first is the current one again.
  EXPECT_EQ(Markers(), "o..");
  EXPECT_EQ(State().state, GameState::Dribble);
  TapWhenShown("StrengthOfferClose");
  RunSeconds(0.5);
  lose();
  Watch("Skip");
  AwaitPlay();
  // The skipped level counts as finished on the markers.
  EXPECT_EQ(Markers(), "xo.");

  score();
  AwaitPlay();
  score();
  PassEndOfZoneWindows();
  Leave("Continue");

  kickOff();
  score();
  PassEndOfZoneWindows();
  Leave("Continue");
  // Zones count from 0, so 3 means that the three zones of the fixture are behind him.
  EXPECT_EQ(State().zone, 3);
  // Seven goals at 3 stars each: a, b, the bonus level, c, d, e and f. The skip of c on the second
  // visit adds none.
  EXPECT_EQ(Balance(ResourceType::Star), 3 * 7);
}

TEST_F(ResultScreensTest, TheFullestViewOfPlayFits) {
  // The first level of zone 1, which is where Launch starts this test.
  SetLevel("c", R"({"template": "Goalkeeper", "at": [0, 0, 36]})");
  Launch(R"("LevelTimerConfig": {"isEnabled": true}, "FakePVPConfig": {"showGameplayPanel": true},
            "KillingEnemiesJuiceConfig": {"showStreakOnTopBarInGameplay": true})",
         1);
  RunSeconds(1);
  // Brings up the counters of three resources together. The screen is measured half a second
  // later, while they are on it.
  for (const ResourceType type : {ResourceType::Coin, ResourceType::Gem, ResourceType::Key}) {
    meta().CreateEntity()->AddResourceValueChange(type, 1);
  }
  RunSeconds(0.5);
  ExpectToFitEveryScreen(*this, "DribbleScreen");
}

TEST_F(ResultScreensTest, HomeLeadsBackToTheMenuUntilTheLevelIsDecided) {
  Launch("", 1);
  Skip();
  TapWhenShown("Home");
  AwaitLoad();
  EXPECT_EQ(State().state, GameState::MainMenu);
  // Home was pressed in d, but the menu stands at c, the first level of the zone.
  EXPECT_EQ(State().scene, "c");
  StartPlay();
  Touch(TriggerType::Goal);
  RunSeconds(1);
  // Once the level is decided, Home must be gone, or the player could leave between the goal and
  // its result.
  EXPECT_FALSE(CanTap("Home"));
}

TEST_F(ResultScreensTest, InTheBonusLevelHomeStepsOutToTheMenuAndPlayGoesOnThere) {
  Boot();
  // The arguments count from one. The first zone has two levels, so its third is the bonus level.
  RunCommand("LoadLevel 1 3");
  RunSeconds(1);
  StartPlay();
  ASSERT_EQ(State().scene, "bonus");
  // The bonus level has a button of its own, BonusHome, in place of the usual one.
  EXPECT_FALSE(CanTap("Home"));
  InputFeed::PressKey(Key::Escape);
  RunSeconds(1);
  EXPECT_EQ(State().state, GameState::MainMenu);
  // Unlike an ordinary level, the bonus level is kept when the player goes to the menu, and Play
  // goes on in it.
  EXPECT_EQ(State().scene, "bonus");
  TapWhenShown("Play");
  RunSeconds(1);
  EXPECT_EQ(State().state, GameState::Dribble);
  EXPECT_EQ(State().scene, "bonus");
  EXPECT_TRUE(CanTap("BonusHome"));
}

TEST_F(ResultScreensTest, TheBackKeyIsHomeInPlayOnceThePopupsOverItAreClosed) {
  Launch("", 1);
  End(TriggerType::Out);
  Leave("Restart");
  ASSERT_TRUE(RunUntil([this] { return CanTap("StrengthOfferClose"); }, 3)) << "an offer follows a restart";
  // The first press closes just the offer and leaves play running. The second one, with nothing in
  // the way, goes home.
  InputFeed::PressKey(Key::Escape);
  RunSeconds(0.5);
  EXPECT_FALSE(CanTap("StrengthOfferClose"));
  EXPECT_EQ(State().state, GameState::Dribble);

  InputFeed::PressKey(Key::Escape);
  AwaitLoad();
  EXPECT_EQ(State().state, GameState::MainMenu);
  EXPECT_EQ(State().scene, "c");
}

TEST_F(ResultScreensTest, EveryOfferOfTheFailScreenFitsAndActsOnlyOnAFinishedVideo) {
  // Runs the four combinations of skip or revive, with and without a time limit, in one test.
  // SCOPED_TRACE names the one that fails.
  for (const bool revives : {false, true}) {
    for (const bool isTimed : {false, true}) {
      SCOPED_TRACE(fmt::format("revives {}, timed {}", revives, isTimed));
      Launch(fmt::format(R"("GameOverConfig": {{"reviveInsteadOfSkip": {}, "timedRVOnFail": {}}},
                            "GoalStreakConfig": {{"isEnabled": {}}})",
                         revives, isTimed, revives),
             1);
      RunSeconds(1);
      const std::string offer = revives ? "Revive" : "Skip";
      Touch(TriggerType::Out);
      // A timed offer lasts three seconds, so its screen is looked at sooner.
      RunSeconds(isTimed ? 0.7 : 1.3);
      EXPECT_THAT(State().buttons, ElementsAre(offer, "Restart"));
      ExpectToFit();
      // A video closed early earns nothing: the fail screen is still there and the same offer can
      // be taken again.
      Abandon(offer);
      EXPECT_EQ(State().state, GameState::GameOver);
      Watch(offer);
      AwaitPlay();
      // A revive goes on in the level that was lost, while a skip leads to the next one.
      EXPECT_EQ(State().scene, revives ? "c" : "d");
      EXPECT_EQ(State().state, GameState::Dribble);

      Touch(TriggerType::Out);
      RunSeconds(2.8);
      EXPECT_TRUE(CanTap(offer));
      RunSeconds(0.4);
      // By now 3.2 s have passed since the loss, and the look before came at 2.8 s. The two stand
      // on either side of the limit.
      EXPECT_EQ(CanTap(offer), !isTimed) << "a timed offer lapses after three seconds";
      Leave("Restart");
      EXPECT_EQ(State().scene, "c");
    }
  }
}

TEST_F(ResultScreensTest, AVideoThatLoadsLateDoesNotBringALapsedOfferBack) {
  Launch(R"("GameOverConfig": {"timedRVOnFail": true})");
  Touch(TriggerType::Out);
  // Only 0.2 s of the offer are left when its video is opened. It lapses in the following second,
  // while the next video gets ready.
  RunSeconds(2.8);
  Tap("Skip");
  TapWhenShown("RewardedClose");
  RunSeconds(1);
  EXPECT_THAT(State().buttons, ElementsAre("Restart"));
}

TEST_F(ResultScreensTest, EveryResultHasOneHeadlineWhateverTheSwitches) {
  for (const bool isOn : {false, true}) {
    // The index {0} puts the one value in both places.
    Launch(fmt::format(
               R"("LevelStarsConfig": {{"isEnabled": {0}}}, "GoalStreakConfig": {{"isEnabled": {0}}})", isOn),
           2);
    const auto headlines = [] {
      std::vector<std::string> words = WordsOn("GameOverScreen");
      // Headlines are told from the other words by their exclamation mark, so any other text on
      // this screen that ends in one would be counted too.
      std::erase_if(words, [](const std::string& word) { return !word.ends_with('!'); });
      return words;
    };
    End(TriggerType::Out);
    EXPECT_THAT(headlines(), ElementsAre(isOn ? "STREAK OVER!" : "SO CLOSE!"));
    Leave("Restart");
    TapWhenShown("StrengthOfferClose");
    RunOutOfTime();
    EXPECT_THAT(headlines(), ElementsAre("TIME'S UP!"));
    Leave("Restart");
    TapWhenShown("StrengthOfferClose");
    End(TriggerType::Perfect);
    EXPECT_THAT(headlines(), ElementsAre("PERFECT!"));
    // The win ended the zone, so the game is started in it once more. The switches are not touched
    // and stay as Launch set them.
    BootInZone(2);
    StartPlay();
    End(TriggerType::Goal);
    EXPECT_THAT(headlines(), ElementsAre("GREAT GOAL!"));
  }
}

TEST_F(ResultScreensTest, TheFlyingWordTellsAScoredKickFromAMissedOne) {
  Launch();
  // The result alone does not decide the word: Scored reads as a miss when the state is
  // PenaltyTryAgain or FreekickGameOver.
  const std::tuple<GameResult, GameState, const char*> cases[] = {
      {GameResult::PenaltyScore, GameState::PenaltyScore, "SCORED!"},
      {GameResult::Scored, GameState::PenaltyTryAgain, "MISSED!"},
      {GameResult::FreekickScore, GameState::FreekickScore, "SCORED!"},
      {GameResult::Scored, GameState::FreekickGameOver, "MISSED!"},
      {GameResult::Intercepted, GameState::Dribble, "INTERCEPTED!"},
      {GameResult::TimeOut, GameState::GameOver, "TIME OUT!"},
      {GameResult::InProgress, GameState::Dribble, "TIME OUT!"},
  };
  for (const auto& [result, state, word] : cases) {
    Resolve<GameStateService>().SetGameResult(result);
    Resolve<GameStateService>().ChangeGameState(state);
    RunFrames(2);
    EXPECT_EQ(TextOf("Word"), word);
  }
}

TEST_F(ResultScreensTest, ThePresentPaysOnceForAFinishedVideo) {
  Prefs::SetInt("vq.currency.Coin", 100);
  Launch(kAlwaysAPresent, 2);
  End(TriggerType::Goal);
  Abandon("OpenPresent");
  // The abandoned video paid nothing. The finished one adds 350 to the 100 that were stored.
  EXPECT_EQ(Balance(), 100);
  Watch("OpenPresent");
  RunSeconds(1.2);
  EXPECT_EQ(Balance(), 450);
  EXPECT_EQ(TextOf("Coins"), "450");
  EXPECT_THAT(TextOf("PresentTotal"), testing::StartsWith("450 "));
  EXPECT_THAT(State().buttons, ElementsAre("PresentClose"));
  ExpectToFit("PresentPanel");
  Tap("PresentClose");
  RunSeconds(0.5);
  // The button for the present does not come back after closing, so it cannot pay a second time.
  EXPECT_THAT(State().buttons, ElementsAre("Continue"));
}

TEST_F(ResultScreensTest, TheBonusIsMultipliedOnlyAfterAFinishedVideo) {
  for (const bool namesTheCoins : {false, true}) {
    Launch(fmt::format(R"("GameOverConfig": {{"bonusLevelRVCoinsNotMultiplier": {}}})", namesTheCoins));
    const int before = Balance();
    // Two skips lead from a through b to the bonus level.
    Skip(2);
    PickUpCoins(40);
    // The win in the bonus level brings up the offer to multiply what was picked up there.
    End(TriggerType::Goal);
    RunSeconds(0.5);
    EXPECT_THAT(WordsOn("BonusCollect"), ElementsAre(namesTheCoins ? R"(+200<sprite="Coins" name="coin">)"
                                                                   : "COLLECT <size=-5>x</size>5"));
    ExpectToFit();
    Abandon("BonusCollect");
    EXPECT_THAT(State().buttons, ElementsAre("BonusCollect", "NoThanks"));
    // The 40 were paid when they were picked up. The finished video raises them to five times as
    // much, so it adds 160 and not another 200.
    EXPECT_EQ(Balance(), before + 40);

    Watch("BonusCollect");
    RunSeconds(1);
    EXPECT_EQ(Balance(), before + 200);
    EXPECT_EQ(TextOf("Coins"), std::to_string(before + 200));
    // The counter on the panel and the top bar are updated apart from the balance, so they are
    // checked as well.
    EXPECT_EQ(FindObject("BonusTotal")->GetComponent<AnimatedCounter>()->amount(), before + 200);
    ExpectToFit();
    Leave("Continue");
    EXPECT_EQ(State().scene, "c");
  }
}

TEST_F(ResultScreensTest, TheBrickLineOfABonusLevelTellsWhatItBroughtInAndIsGoneWhenThatIsNothing) {
  // Two bricks are already owned. The line must stay hidden all the same, because it tells what
  // this round brought.
  Prefs::SetInt("vq.currency.Diorama", 2);
  Launch(R"("DioramaRemoteConfig": {"isEnabled": true})");
  Skip(2);
  End(TriggerType::Goal);
  EXPECT_FALSE(FindObject("BrickHaul", Inactive::Include)->activeSelf()) << "no bricks were picked up";

  Launch(R"("DioramaRemoteConfig": {"isEnabled": true})");
  Skip(2);
  const int before = Balance(ResourceType::Diorama);
  const Ref<GameEntity> pickup = contexts().game.CreateEntity();
  pickup->AddResource({ResourceType::Diorama, 3});
  pickup->isCollected(true);
  RunFrames(2);
  // Measured and not written down, so the test holds whatever a brick pickup pays.
  const int haul = Balance(ResourceType::Diorama) - before;
  ASSERT_GT(haul, 0);
  End(TriggerType::Goal);
  ASSERT_TRUE(FindObject("BrickHaul")->activeInHierarchy());
  EXPECT_EQ(FindObject("BonusBricksLeft")->GetComponent<AnimatedCounter>()->amount(), haul);
  // The total leaves out the haul and shows what was owned before, since the haul has a counter of
  // its own.
  EXPECT_EQ(FindObject("BonusBricksTotal")->GetComponent<AnimatedCounter>()->amount(), before);
}

TEST_F(ResultScreensTest, ABonusLevelOfGemsShowsThemAndOffersNoVideo) {
  SetLevel("bonus", R"({"template": "Gem", "at": [0, 0, 8]})");
  Launch();
  Skip(2);
  // A slow swipe of one second moves the ball along over the gem at z = 8.
  Swipe({0.5, 0.2}, {0.5, 0.3}, 1);
  End(TriggerType::Goal);
  ASSERT_GT(Balance(ResourceType::Gem), 0);
  // Nothing was stored beforehand, so the amount of the round and the balance are the same number.
  EXPECT_EQ(TextOf("RoundAmount"), std::to_string(Balance(ResourceType::Gem)));
  // Only Continue is left: gems are not offered for multiplying.
  EXPECT_THAT(State().buttons, ElementsAre("Continue"));
  ExpectToFit();
}

TEST_F(ResultScreensTest, TheFullestSuccessScreenFits) {
  Launch(std::string(kAlwaysAPresent) +
             R"(, "GoalStreakConfig": {"isEnabled": true}, "LevelStarsConfig": {"isEnabled": true},
      "MetaUpgradesConfig": {"isEnabled": true})",
         2);
  Touch(TriggerType::Goal);
  PassEndOfZoneWindows();
  // Long enough for the delayed parts of the screen to have appeared before it is measured.
  RunSeconds(5);
  EXPECT_THAT(State().buttons, ElementsAre("OpenPresent", "Continue"));
  ExpectToFit();
}

TEST_F(ResultScreensTest, ADoubleTapActsOnceAlsoWhenNoVideoStandsInTheWay) {
  Prefs::SetInt("vq.currency.SkipIt", 5);
  Launch(std::string(kAlwaysAPresent) + R"(, "SkipItsConfig": {"isEnabled": true})");
  const auto tapTwice = [this](std::string_view name) {
    // The middle is worked out once, before the first tap, so both land on the same spot even if
    // the button moves or vanishes in between. Dividing by the screen's size gives the fractions
    // that Swipe takes.
    const Vec2 middle = ui::RectOf(*FindObject(name)).screenBounds().At(ui::kCenter) / Screen::size();
    for (int i = 0; i < 2; ++i) Swipe(middle, middle, 0.04);
    RunSeconds(2);
  };
  End(TriggerType::Out);
  const int levelsCounted = Prefs::GetInt("currentLevel");
  tapTwice("Skip");
  // Counted up by one and not by two, so the second tap did not skip another level.
  EXPECT_EQ(Prefs::GetInt("currentLevel"), levelsCounted + 1);
  EXPECT_EQ(State().scene, "b");

  End(TriggerType::Goal);
  tapTwice("OpenPresent");
  tapTwice("PresentClose");
  // The second tap on the closing button must not reach Continue on the screen behind it.
  EXPECT_EQ(State().scene, "b");
  tapTwice("Continue");
  EXPECT_EQ(State().scene, "bonus");

  PickUpCoins(10);
  End(TriggerType::Goal);
  tapTwice("BonusCollect");
  EXPECT_EQ(State().scene, "bonus");
  // The present paid 350, and the 10 coins picked up became 50.
  EXPECT_EQ(Balance(), 350 + 50);
  // Three of the five were spent, one each on the skip, the present and the multiplied bonus. A
  // double tap that acted twice would have cost more.
  EXPECT_EQ(Balance(ResourceType::SkipIt), 2);
}

TEST_F(ResultScreensTest, TheFirstZonesRewardsCanBeFree) {
  Launch(R"("GameOverConfig": {"freeReviveInZone1": true, "reviveInsteadOfSkip": true})");
  End(TriggerType::Out);
  EXPECT_THAT(WordsOn("Revive"), ElementsAre("REVIVE", "FREE"));
  Tap("Revive");
  // A few frames are enough, since no video comes before a free revive.
  RunFrames(3);
  EXPECT_EQ(State().state, GameState::Dribble);

  // The switches are the same as before, but this is the second zone, where the revive is no
  // longer free.
  BootInZone(1);
  StartPlay();
  RunOutOfTime();
  EXPECT_THAT(WordsOn("Revive"), ElementsAre("+30s"));
  Abandon("Revive");
  // The video was closed early, so the player stays on the fail screen.
  EXPECT_EQ(State().state, GameState::GameOver);
}

TEST_F(ResultScreensTest, AShiningButtonComesBackAfterItWasUsed) {
  Launch(R"("RVButtonsConfig": {"shineAndAnimate": true})", 1);
  // The same button is used on two screens in a row, so the second round shows whether it
  // recovered from the first.
  for (const char* next : {"d", "e"}) {
    End(TriggerType::Out);
    Watch("Skip");
    AwaitPlay();
    EXPECT_EQ(State().scene, next);
  }
}

TEST_F(ResultScreensTest, ADelayedButtonThatWasHiddenMeanwhileStaysHidden) {
  Launch();
  Skip(2);
  PickUpCoins(40);
  Touch(TriggerType::Goal);
  PassEndOfZoneWindows();
  RunSeconds(1);
  // Taking the result back hides the buttons while NoThanks is still waiting for its delayed
  // entrance.
  Resolve<GameStateService>().SetGameResult(GameResult::InProgress);
  RunSeconds(2);
  // Hidden here means scaled to zero. The two seconds before this give the delay time to run out,
  // and it must not bring the button back.
  EXPECT_EQ(FindObject("NoThanks")->transform().localScale(), Vec3(0));
}

TEST_F(ResultScreensTest, TheScreenOpensClosesAndReopensWhileTimeStandsStill) {
  Launch(R"("GameOverConfig": {"timedRVOnFail": true})");
  Touch(TriggerType::Out);
  // Stopped after the loss, so the screen has to open without the game's clock moving.
  Time::timeScale(0);
  for (int i = 0; i < 2; ++i) {
    // Five seconds would be past the limit of three if the offer ran on a clock that does not
    // stop.
    RunSeconds(5);
    EXPECT_THAT(State().buttons, ElementsAre("Skip", "Restart")) << "the offer's clock stands still too";
    Resolve<GameStateService>().ChangeGameState(GameState::Dribble);
    RunFrames(2);
    EXPECT_THAT(WordsOn("GameOverScreen"), IsEmpty());
    // Reopens the screen for the second round, which then makes the same checks on a screen that
    // was closed once.
    Resolve<GameStateService>().ChangeGameState(GameState::GameOver);
  }
}

}  // namespace
}  // namespace toepoke
