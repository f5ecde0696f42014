/*
 * Plays the daily tournament from the main menu through its three rounds and checks screens,
 * coins, saved state and the cooldown. The fixture's helpers tap the buttons a player would and
 * then run game time, so each leaves the game on the screen that the next one starts from: enter,
 * win or lose a round, go on. Remote config and saved prefs go in before a boot or restart, which
 * is when the tests expect them to take effect. The last tests call the flag choice, the countdown
 * and the place endings more directly.
 */
#include "competition/tournament/daily_tournament.h"

#include <gmock/gmock.h>

#include "competition/tournament/bracket_views.h"
#include "competition/tournament/daily_tournament_service.h"
#include "competition/tournament/player_pref_keys.h"
#include "competition/tournament/tournament_button.h"
#include "engine/platform/date_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/managers/game_manager.h"
#include "framework/storage/save_keys.h"
#include "progression/skins/skin_service.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

std::string NameOn(const Ref<TournamentNodeS4>& node) { return node->nameText->text(); }

// Multiplies the background's alpha by the name's, so a fade left on either one pulls the result
// below 1.
float Fading(const TournamentNodeS4& node) {
  return node.opponentBackground->GetComponent<ui::CanvasGroup>()->alpha * node.nameText->color.a;
}

/// From the third zone, with the cooldown over at once unless a test says otherwise.
class TournamentTest : public PlayTest {
 protected:
  // The saved stage counts from zero, so 2 is the third zone. Config and stage are both written
  // before Boot, and the extra second lets the menu settle before a test looks at it.
  void BootInThirdZone(
      std::string_view remote = R"({"DailyTournamentConfig": {"dailyTournamentCoolDownTimeInMinutes": 0}})") {
    SetRemoteConfig(remote);
    Prefs::SetInt(SaveKeys::stage, 2);
    Boot();
    RunSeconds(1);
  }

  DailyTournamentManager& manager() const {
    return *FindObjectOfType<DailyTournamentManager>(Inactive::Include);
  }
  bool IsShown(const Ref<GameObject>& screen) const { return screen->activeInHierarchy(); }

  // Leaves the tap out when the mode has already changed, so a test may tap the button itself,
  // look at the loading, and then call this. The ASSERT ends only this helper; the calling test
  // runs on after a failure.
  void EnterTournament() {
    if (State().mode != GameMode::Tournament) TapWhenShown("TournamentButton");
    RunSeconds(4);
    ASSERT_EQ(State().mode, GameMode::Tournament);
  }

  // Needs the kick-off button on its way to the screen. Sends the finish command once per goal,
  // 0.3 seconds apart, so values above one imitate goals that arrive after the round is decided.
  void WinRound(int goals = 1) {
    TapWhenShown("TournamentKickOff");
    RunSeconds(0.5);
    EXPECT_FALSE(GameManager::Instance().isInputBlocked) << "the round is played";
    for (int i = 0; i < goals; ++i) {
      Play("console SetLevelFinished");
      RunSeconds(0.3);
    }
    RunSeconds(3);
  }

  // Puts the ball out through a trigger entity rather than by a kick, so the loss does not depend
  // on physics. Ends on the fail screen.
  void LoseRound() {
    TapWhenShown("TournamentKickOff");
    RunSeconds(0.5);
    contexts().input.CreateEntity()->AddTrigger(true, nullptr, contexts().game.ballEntity(),
                                                TriggerType::Out);
    RunSeconds(1);
  }

  // Must start before the quarter-final's kick-off. Stops on the final's win screen with
  // TournamentContinue still untapped, so callers can look at the payout first.
  void WinTournament() {
    WinRound();
    TapWhenShown("TournamentNext");
    RunSeconds(4);
    WinRound();
    TapWhenShown("TournamentNext");
    RunSeconds(4);
    WinRound(3);  // the ball may touch the net again after the winner
  }
};

TEST_F(TournamentTest, ThreeWinsPayEighteenHundredCoinsAndAPrizeBallAndLeadBackToTheZoneLeft) {
  BootInThirdZone();
  EXPECT_FALSE(FindObject("TournamentBracket", Inactive::Include)) << "built when the cup is first entered";
  EXPECT_FALSE(FindObject("TournamentPayout")->FindChild("Tally")->activeSelf()) << "no tally over the menu";
  const int coins = State().coins;
  const std::string left = State().scene;
  TapWhenShown("TournamentButton");
  EXPECT_TRUE(GameManager::Instance().isInputBlocked) << "no swipe while the bracket's level loads";
  EnterTournament();
  EXPECT_EQ(State().scene, "Tournament/quarter_final");
  DailyTournamentManager& cup = manager();
  EXPECT_EQ(NameOn(cup.quarterFinalists[0]), "You");
  // A set drops repeats, so seven names left from slots 1 to 7 means no two opponents share one.
  // Slot 0 is the player.
  std::set<std::string> names;
  for (int k = 1; k < 8; ++k) names.insert(NameOn(cup.quarterFinalists[k]));
  EXPECT_EQ(names.size(), 7u);
  for (const auto& node : cup.semiFinalists) EXPECT_EQ(NameOn(node), "?");
  EXPECT_EQ(cup.opponents.size(), 8u);

  WinTournament();
  contexts().input.CreateEntity()->AddTrigger(true, nullptr, contexts().game.ballEntity(), TriggerType::Out);
  RunSeconds(1);
  EXPECT_FALSE(IsShown(cup.failUI)) << "the ball may leave the pitch once the final is won";
  // The three rounds pay 300, 600 and 900, together 1800.
  EXPECT_EQ(State().coins, coins + 1800);
  EXPECT_TRUE(IsShown(cup.championTextObject));
  EXPECT_EQ(cup.goalUI->transform().ChildList().back()->gameObject().name(), "Cup(Clone)");

  TapWhenShown("TournamentContinue");
  RunSeconds(1);
  EXPECT_TRUE(IsShown(cup.tournamentSuccessUI));
  TapWhenShown("TournamentUnlock");
  RunSeconds(6);
  EXPECT_TRUE(IsShown(cup.ballUnlocked));
  EXPECT_THAT(WordsOn("BallUnlocked"), testing::ElementsAre("NEW BALL!"));
  // Read from the skin service and not from the screen: the prize must be worn as well as
  // announced. Whichever of the four balls was given passes.
  const Skin worn = Resolve<SkinService>().GetCurrent(SkinTarget::Ball);
  EXPECT_THAT((std::vector<std::string>{"Golden", "Diamond", "Galaxy", "Disco"}),
              testing::Contains(worn->name));

  TapWhenShown("TournamentChampionClose");
  RunSeconds(3);
  EXPECT_EQ(State().mode, GameMode::Normal);
  EXPECT_EQ(State().zone, 2);
  EXPECT_EQ(State().scene, left);
  EXPECT_EQ(State().state, GameState::MainMenu);
  EXPECT_EQ(State().coins, coins + 1800) << "nothing was paid twice";

  // A second tournament draws anew and shows no fading from the first.
  EnterTournament();
  for (const auto& column : {cup.quarterFinalists, cup.semiFinalists, cup.finalists}) {
    for (const auto& node : column) EXPECT_FLOAT_EQ(Fading(*node), 1) << NameOn(node);
  }
  // Still eight and not sixteen: the first cup's opponents must be gone before the second draw.
  EXPECT_EQ(cup.opponents.size(), 8u);
  EXPECT_TRUE(cup.objectsToBeDestroyedAtTournamentEnd.empty());
}

TEST_F(TournamentTest, EveryMixOfTheMenusSwitchesHasOneWayIntoTheCupOnceItIsOpen) {
  constexpr const char* kSwitches[] = {"isEnabled", "hideOldPlayButton", "newTournamentButton",
                                       "tournamentButtonV3"};
  // Four switches make 1 << 4 = 16 mixes, and bit i of mix turns on switch i. Mix 5, binary 0101,
  // sets isEnabled and newTournamentButton and leaves the other two off.
  for (int mix = 0; mix < 1 << std::size(kSwitches); ++mix) {
    std::vector<std::string> fields;
    // fmt writes a bool as true or false, which is valid JSON as it stands. In the outer format
    // string doubled braces become single ones.
    for (size_t i = 0; i < std::size(kSwitches); ++i)
      fields.push_back(fmt::format(R"("{}": {})", kSwitches[i], (mix >> i & 1) == 1));
    const std::string remote = fmt::format(
        R"({{"MainMenuV3Config": {{{}}}, "DailyTournamentConfig": {{"dailyTournamentCoolDownTimeInMinutes": 0}}}})",
        fmt::join(fields, ", "));
    SCOPED_TRACE(remote);
    // Bit 2 is the place of newTournamentButton in kSwitches, so reordering that array means
    // changing this shift.
    const bool isNew = (mix >> 2 & 1) == 1;
    SetRemoteConfig(remote);
    // Stage 1 must offer neither button and stage 2 exactly one. The open zone comes last because
    // the tap after the loop needs its button.
    for (const int stage : {1, 2}) {
      Prefs::SetInt(SaveKeys::stage, stage);
      Restart();
      RunSeconds(1);
      EXPECT_EQ(CanTap("TournamentButton"), stage == 2 && !isNew) << "zone " << stage + 1;
      EXPECT_EQ(CanTap("NewTournamentButton"), stage == 2 && isNew) << "zone " << stage + 1;
    }
    Tap(isNew ? "NewTournamentButton" : "TournamentButton");
    RunSeconds(4);
    EXPECT_EQ(State().mode, GameMode::Tournament);
    EXPECT_TRUE(IsShown(manager().UI));
    // Stops at the first mix that fails, since the later ones would start from a game in an
    // unknown state.
    if (HasFailure()) return;
  }
}

TEST_F(TournamentTest, BothButtonsCountDownInGreyOrInGoldAsTheSwitchSays) {
  for (const bool isNew : {false, true}) {
    for (const bool gold : {false, true}) {
      SCOPED_TRACE(fmt::format("new button {}, gold while cooling {}", isNew, gold));
      SetRemoteConfig(fmt::format(R"({{"MainMenuV3Config": {{"newTournamentButton": {}}},
          "DailyTournamentConfig": {{"dailyTournamentCoolDownTimeInMinutes": 3, "yellowButtonOnCooldown": {}}}}})",
                                  isNew, gold));
      Prefs::SetInt(SaveKeys::stage, 2);
      Restart();
      RunSeconds(1);
      const Ref<GameObject> button = FindObject(isNew ? "NewTournamentButton" : "TournamentButton");
      ASSERT_TRUE(button);
      // A saved cooldown runs on across a restart, so the four passes share one three-minute wait.
      // The prefix accepts 02:59 down to 02:50, which leaves them about ten seconds together.
      EXPECT_THAT(TextOf(isNew ? "CupCountDown" : "CountDown"), testing::StartsWith("02:5"));
      // The face drawn last is the one seen.
      const Ref<GameObject> ready = button->FindChild("Ready");
      const Ref<GameObject> cooling = button->FindChild("Cooling");
      // Ready is seen when it is active and Cooling is either off or an earlier sibling. With both
      // active, Ready at index 2 covers Cooling at index 1.
      const Ref<GameObject> seen =
          ready->activeSelf() && (!cooling->activeSelf() || ready->transform().GetSiblingIndex() >
                                                                cooling->transform().GetSiblingIndex())
              ? ready
              : cooling;
      EXPECT_EQ(seen, gold ? ready : cooling);
      if (isNew) {
        EXPECT_FALSE(button->FindChild("Label")->activeSelf()) << "the countdown takes the caption's place";
      }
    }
  }
}

TEST_F(TournamentTest, AChampionWhoOwnsEveryPrizeBallIsToldOfTheCoinsPaidInstead) {
  BootInThirdZone();
  EnterTournament();
  WinTournament();
  TapWhenShown("TournamentContinue");
  RunSeconds(1);
  // The balls are given after the cup is won but before the unlock is tapped, so that tap finds no
  // prize left to give. The coins are read after this, which keeps the 1800 of the rounds out of
  // the 500 checked below.
  for (const Skin& prize : manager().skinsToBeUnlocked)
    Resolve<SkinService>().UnlockSkin(SkinTarget::Ball, prize, false);
  const int coins = State().coins;
  TapWhenShown("TournamentUnlock");
  RunSeconds(6);
  EXPECT_EQ(State().coins, coins + 500);
  EXPECT_THAT(WordsOn("BallUnlocked"), testing::ElementsAre("500", "COINS!"));
}

TEST_F(TournamentTest, AWonCupCountsOnceForItsMission) {
  BootInThirdZone();
  EnterTournament();
  WinTournament();
  TapWhenShown("TournamentContinue");
  RunSeconds(1);
  TapWhenShown("TournamentChampionClose");
  RunSeconds(3);
  EXPECT_EQ(Prefs::GetInt(PlayerPrefKeys::tournamentWinCount), 1)
      << "the extra goals of the final are no cup";
  // Taken after the cup has paid, so the difference below is the mission's reward alone.
  const int coins = State().coins;
  TapWhenShown("MissionsTab");
  RunSeconds(1);
  // An interstitial may cover the missions tab; it is closed only if it came up.
  if (CanTap("InterstitialClose")) Tap("InterstitialClose");
  TapWhenShown("ClaimTournamentWins");
  RunSeconds(3);
  EXPECT_EQ(State().coins, coins + 300);
}

/// A switch of the double offer, the rounds whose screen offers it, and what the cup pays when every offer is
/// taken.
struct DoubleOffer {
  const char* name;
  const char* switchOn;
  bool offers[3];
  // The gain over the whole cup, the rounds' own prizes included. A taken double adds twice the
  // prize on top: 300 + 600 for the first round, or 1800 + 3600 when the final's offer covers all
  // three. Both ways come to 5400.
  int coins;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DoubleOffer. Without it a failing case would be printed as raw bytes.
void PrintTo(const DoubleOffer& offer, std::ostream* out) { *out << offer.name; }

class TournamentDoubleTest : public TournamentTest, public testing::WithParamInterface<DoubleOffer> {};

TEST_P(TournamentDoubleTest, TakingEachOfferedDoublePaysItsShare) {
  const DoubleOffer& offer = GetParam();
  // The switch's name is spliced in between two quotes, so doubleStepRV yields "doubleStepRV":
  // true beside the zero cooldown.
  BootInThirdZone(std::string(R"({"DailyTournamentConfig": {"dailyTournamentCoolDownTimeInMinutes": 0, ")") +
                  offer.switchOn + R"(": true}})");
  const int coins = State().coins;
  EnterTournament();
  for (int round = 0; round < 3; ++round) {
    WinRound(round == 2 ? 3 : 1);
    ASSERT_EQ(CanTap("TournamentDouble"), offer.offers[round]) << "round " << round;
    if (offer.offers[round]) {
      EXPECT_FALSE(CanTap("TournamentNext") || CanTap("TournamentContinue")) << "the offer comes first";
      TapWhenShown("TournamentDouble");
      // Time for the video to play out. Its close button is left alone, because closing early
      // forfeits the reward, as the fresh install test shows.
      RunSeconds(6);
    }
    if (round < 2) {
      TapWhenShown("TournamentNext");
      RunSeconds(4);
    }
  }
  RunSeconds(2);
  EXPECT_TRUE(CanTap("TournamentContinue"));
  EXPECT_EQ(State().coins, coins + offer.coins);
}

// The lambda names the cases, so one can be filtered by TheFinal instead of an index. GoogleTest
// wants these names unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Switches, TournamentDoubleTest,
    testing::Values(DoubleOffer{"EveryRound", "doubleStepRV", {true, true, true}, 3 * (300 + 600 + 900)},
                    // The final's double pays all three rounds twice.
                    DoubleOffer{"TheFinal", "doubleFullRV", {false, false, true}, 3 * (300 + 600 + 900)}),
    [](const testing::TestParamInfo<DoubleOffer>& info) { return std::string(info.param.name); });

TEST_F(TournamentTest, ALostRoundOffersAReplayAndGivingUpEndsTheTournament) {
  BootInThirdZone();
  EnterTournament();
  LoseRound();
  EXPECT_TRUE(IsShown(manager().failUI));
  TapWhenShown("TournamentTryAgain");
  RunSeconds(5);
  EXPECT_FALSE(IsShown(manager().failUI));
  EXPECT_EQ(State().result, GameResult::InProgress);
  EXPECT_TRUE(CanTap("TournamentKickOff")) << "the same round again";

  LoseRound();
  TapWhenShown("TournamentGiveUp");
  RunSeconds(3);
  EXPECT_EQ(Prefs::GetInt(PlayerPrefKeys::isDailyTournamentEnded), 1);
  EXPECT_EQ(State().mode, GameMode::Normal);
  EXPECT_EQ(State().zone, 2);
}

TEST_F(TournamentTest, RunningOutOfTimeInARoundLosesIt) {
  BootInThirdZone(R"({"DailyTournamentConfig": {"dailyTournamentCoolDownTimeInMinutes": 0},
                      "LevelTimerConfig": {"isEnabled": true, "timeLimit": 2}})");
  EnterTournament();
  TapWhenShown("TournamentKickOff");
  // Outlasts the time limit of 2 with no goal and no ball out, so only the timer can end the
  // round.
  RunSeconds(3);
  EXPECT_EQ(State().result, GameResult::TimeOut);
  EXPECT_TRUE(IsShown(manager().failUI)) << "a stuck player is knocked out, not left standing";
}

TEST_F(TournamentTest, AKillInTheMiddleOfATournamentReturnsToTheZoneLeft) {
  BootInThirdZone();
  EnterTournament();
  WinRound();
  TapWhenShown("TournamentNext");
  RunSeconds(4);
  // The restart falls between the first win and the second kick-off, while the game is still in
  // tournament mode.
  Restart();
  RunSeconds(1);
  EXPECT_EQ(State().mode, GameMode::Normal);
  EXPECT_EQ(State().zone, 2);
  EXPECT_EQ(State().state, GameState::MainMenu);
}

TEST_F(TournamentTest, AFreshInstallCountsDownAndOffersAVideoAndTheCooldownOutlivesARestart) {
  BootInThirdZone("{}");
  const auto label = FindObject("CountDown")->GetComponent<ui::Text>();
  EXPECT_THAT(label->text(), testing::StartsWith("02:5"));
  EXPECT_TRUE(FindObject("Wait")->activeInHierarchy()) << "the video mark";
  TapWhenShown("TournamentButton");
  RunFrames();
  EXPECT_TRUE(IsShown(manager().freeTicketWithRVUI));
  TapWhenShown("TournamentTicketClose");
  RunFrames();
  EXPECT_FALSE(manager().isUIActive);

  TapWhenShown("TournamentButton");
  TapWhenShown("TournamentWatch");
  // Closes the video before its end, which must give neither the ticket nor a menu left blocked.
  TapWhenShown("RewardedClose");
  RunSeconds(1);
  EXPECT_EQ(State().mode, GameMode::Normal) << "no video, no tournament";
  EXPECT_FALSE(manager().isUIActive);
  EXPECT_FALSE(GameManager::Instance().IsSwipeBlocked()) << "the menu is as it was";

  // A minute off the three, plus the few seconds spent above, leaves 01:5x. A cooldown begun anew
  // by the restart would show 02:5x.
  RunSeconds(60);
  Restart();
  RunSeconds(1);
  EXPECT_THAT(FindObject("CountDown")->GetComponent<ui::Text>()->text(), testing::StartsWith("01:5"));
}

TEST_F(TournamentTest, TheCountdownBorrowsLikeAClock) {
  BootInThirdZone(R"({"DailyTournamentConfig": {"dailyTournamentCoolDownTimeInMinutes": 120}})");
  // A start ahead of the clock, as a damaged save or a clock set back gives, waits no longer than the
  // cooldown.
  const struct {
    // How long ago the cooldown began; a negative number puts its start in the future.
    double secondsAgo;
    // The text stands one below the whole seconds left of 7200. A start 1 second ago leaves 7199
    // and shows 01:59:58; 3599 leaves 3601 and shows 01:00:00, and a second later the hours drop
    // away to 59:59; 7170.4 leaves 29.6 and shows 00:28. Starts in the future count as now, so
    // 7200 shows 01:59:59.
    std::string first, second;
    // Saved as it stands in place of a computed start. Null, as in all but the last case, means
    // secondsAgo is used.
    const char* stored = nullptr;
  } cases[] = {{1, "01:59:58", "01:59:57"},
               {3599, "01:00:00", "59:59"},
               {7170.4, "00:28", "00:27"},
               {-3600, "01:59:59", "01:59:58"},
               {0, "01:59:59", "01:59:58", "9999-12-31T23:59:59.000Z"}};
  for (const auto& [secondsAgo, first, second, stored] : cases) {
    Prefs::SetString(PlayerPrefKeys::nextDailyTournamentTime,
                     stored ? stored : DateTime::UtcNow().AddSeconds(-secondsAgo).ToIso());
    GameObject& object = CreateObject("Clock");
    auto& text = object.AddComponent<ui::Text>();
    auto& clock = object.AddComponent<TournamentCountDown>();
    clock.showHours = true;
    clock.countDownText = text;
    // Switching the object off and on enables the clock again now that both its fields are set.
    // The first text is checked with no frame in between, so it has to be written on activation.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(text.text(), first) << secondsAgo << stored;
    RunSeconds(1);
    EXPECT_EQ(text.text(), second) << secondsAgo << stored;
    Destroy(object);
  }
  // Text that is no date must restart the full two hours with one logged error, not stop the menu.
  Prefs::SetString(PlayerPrefKeys::nextDailyTournamentTime, "yesterday, maybe");
  RunFrames();
  Restart();
  RunSeconds(1);
  EXPECT_EQ(log.Count("Error in Tournamanet Time: starting again"), 1);
  EXPECT_THAT(FindObject("CountDown")->GetComponent<ui::Text>()->text(), testing::StartsWith("01:59:5"));
  log.TakeWarnings();
}

TEST_F(TournamentTest, AnUnknownCountryWearsTheFlagThatEveryScreenShowsForOne) {
  const auto withFlags = [](std::vector<std::string> names) {
    TournamentPlayersDatabase players;
    for (std::string& name : names) players.flagSprites.push_back({std::move(name), {}});
    return players;
  };
  // The cases below hold references to these two, so they have to outlive the loop.
  const TournamentPlayersDatabase withUs = withFlags({"de", "fr", "us"});
  const TournamentPlayersDatabase withoutUs = withFlags({"de", "fr", "it"});
  const struct {
    const TournamentPlayersDatabase& players;
    const char* country;
    // The expected choice, in order: the flag matching the country whatever its case, so FR finds
    // fr; then us; then the first in the list, which is de where us is missing.
    const char* flag;
  } cases[] = {{withUs, "FR", "fr"}, {withUs, "de", "de"},  {withUs, "", "us"},
               {withUs, "XK", "us"}, {withoutUs, "", "de"}, {withoutUs, "it", "it"}};
  for (const auto& [players, country, flag] : cases) {
    Prefs::SetString(PlayerPrefKeys::PlayerCountry, country);
    // Repeated so that a flag picked at random would show itself.
    for (int draw = 0; draw < 5; ++draw) {
      const Flag* worn = DailyTournamentService::PlayerFlag(players);
      ASSERT_TRUE(worn);
      EXPECT_EQ(worn->name, flag) << '"' << country << '"';
    }
  }
  EXPECT_FALSE(DailyTournamentService::PlayerFlag({})) << "no flags, none to wear";
}

TEST_F(TournamentTest, AStartFarAheadIsCappedOnceAndTheCooldownRunsOnAcrossLaunches) {
  Prefs::SetString(PlayerPrefKeys::nextDailyTournamentTime, "9999-12-31T23:59:59.000Z");
  BootInThirdZone("{}");
  EXPECT_THAT(TextOf("CountDown"), testing::StartsWith("02:5"));
  // Reads the pref back, because a start capped only in memory would be capped again at the next
  // launch, and the wait would begin at 02:5x once more.
  const std::optional<DateTime> kept =
      DateTime::ParseIso(Prefs::GetString(PlayerPrefKeys::nextDailyTournamentTime));
  ASSERT_TRUE(kept);
  EXPECT_LE(*kept, DateTime::UtcNow()) << "the capped start is kept";
  RunSeconds(60);
  Restart();
  RunSeconds(1);
  EXPECT_THAT(TextOf("CountDown"), testing::StartsWith("01:5")) << "the wait goes on from where it was";
}

TEST_F(TournamentTest, PuttingTheClocksBackAddsNothingToTheCooldown) {
  // In POSIX zone strings the sign is reversed: CEST-2 is two hours ahead of UTC and CET-1 one.
  // The second zone puts local time back an hour while a minute really passes, so a start kept in
  // local time would seem to lie 59 minutes ahead and the wait would not read 01:5x.
  const TimeZone summer("CEST-2");
  BootInThirdZone("{}");
  RunSeconds(60);
  const TimeZone winter("CET-1");
  Restart();
  RunSeconds(1);
  EXPECT_THAT(FindObject("CountDown")->GetComponent<ui::Text>()->text(), testing::StartsWith("01:5"));
}

// The last digit decides the ending, except that 11, 12 and 13 take th, also after a hundred:
// 111th but 101st.
TEST(StandingsTest, PlacesHaveTheirEnglishEndings) {
  const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},    {4, "4th"},
                                               {11, "11th"}, {12, "12th"},   {13, "13th"},  {21, "21st"},
                                               {22, "22nd"}, {111, "111th"}, {101, "101st"}};
  for (const auto& [place, text] : cases) EXPECT_EQ(DailyTournamentStandings::Ordinal(place), text);
}

}  // namespace
}  // namespace toepoke
