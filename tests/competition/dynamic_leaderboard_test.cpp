/*
 * Opens the dynamic leaderboard by its console command and follows it from its entrance to its
 * close, checking what is shown against what is stored. Tests that need a stored score, rank or
 * country write it to Prefs before the game starts or restarts, then call Open. New rank and score
 * are stored when the window opens, while the labels still count towards them, so the two differ
 * until the animation ends. A separate test covers the shortening of numbers.
 */
#include <gmock/gmock.h>

#include <climits>

#include "competition/leaderboards/dynamic_leaderboard_window.h"
#include "competition/profiles/player_profiles.h"
#include "engine/core/json.h"
#include "engine/platform/assets.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_clock.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "model/context_systems.h"
#include "support/engine_loopback_server.h"
#include "support/engine_test.h"
#include "support/play_test.h"
#include "ui/kits/animation_views.h"

namespace toepoke {
namespace {

using namespace Marlet::Optimisation::DynamicLeaderboard;
using testing::ElementsAre;
using testing::StartsWith;

// The player's overall total, kept apart from the board's own score: doubling the latter leaves
// this one alone.
constexpr char kTotal[] = "Player Total Score";

TEST(AbbrevationUtilityTest, ShortensFromAThousandOnWithAtMostTwoDecimals) {
  // Digits beyond the second decimal are lost: 1234 is 1.234 thousand and gives 1.23k. 999990
  // stays in thousands as 999.99k, and a negative number is grouped with commas instead of
  // shortened.
  const std::pair<float, const char*> cases[] = {
      {0, "0"},         {999, "999"},        {-4500, "-4,500"}, {1000, "1k"},       {1234, "1.23k"},
      {15500, "15.5k"}, {999990, "999.99k"}, {2500000, "2.5M"}, {1000000000, "1B"}, {7.5e11f, "750B"},
  };
  for (const auto& [number, text] : cases)
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number, true), text) << number;
  EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(15000), "15000")
      << "the boards' own labels are not shortened";

  LogWatch log;
  AbbrevationUtility::ShowTest();
  // ShowTest writes its samples as log errors, so they are taken from the log here, one line for
  // each number.
  const std::vector<std::string> lines = log.TakeErrors();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_THAT(lines.front(), testing::EndsWith("101 : 101"));
  EXPECT_THAT(lines.back(), testing::EndsWith(" : 910B"));
}

class DynamicLeaderboardTest : public PlayTest {
 protected:
  void Open() {
    // The listener goes in before the window is played, because in tournament mode the window
    // closes right after it opens.
    GameObject& listener = CreateObject("Listener");
    BusSystem::OnWindowClose().Add(listener, [this] { ++closes; });
    Play("console ShowDynamicLeaderboard");
    RunFrames(2);
  }
  // Looks the screen up at each call and dereferences it unchecked, so it may be used only while
  // the window is open.
  static DynamicLeaderboardScreen& Screen() { return *FindObjectOfType<DynamicLeaderboardScreen>(); }
  static std::string PlayerRank() { return Screen().playerListItem->rankText->text(); }

  int closes = 0;
};

TEST_F(DynamicLeaderboardTest, TheBoardEntersPartByPartCountsTheRankDownAndClosesOnce) {
  Boot();
  Open();
  const int stored = DynamicLeaderboardController::GetCurrentRank();
  // The climb is random, so only its limits are checked: the stored rank lies from 14982 to 14996,
  // which is 4 to 18 ranks above the 15000 shown at first.
  EXPECT_GE(stored, 15000 - 19 + 1);
  EXPECT_LE(stored, 15000 - 5 + 1);
  EXPECT_EQ(DynamicLeaderboardController::GetCurrentScore(), 120) << "the sample round of an empty game";
  EXPECT_EQ(PlayerRank(), "#15000");

  const auto& sequence = *Screen().GetComponent<AnimationSequenceController>();
  // The panel that fades in is two levels above the rows' content.
  const GameObject& panel = Screen().content->transform().parent()->parent()->gameObject();
  EXPECT_EQ(sequence.index(), 0);
  EXPECT_FALSE(panel.activeSelf()) << "the board comes after the ribbon and the total";
  RunSeconds(0.5);
  EXPECT_EQ(sequence.index(), 2);
  EXPECT_FALSE(CanTap("DynamicDouble"));

  RunSeconds(1.7);
  // The first character is the number sign. The rank on the label is still larger than the stored
  // one, so the count has not arrived yet.
  EXPECT_GT(std::stoi(PlayerRank().substr(1)), stored) << "still counting down";
  EXPECT_TRUE(RunUntil([this] { return CanTap("DynamicDouble"); }, 1));
  EXPECT_FALSE(CanTap("DynamicNoThanks")) << "the way out comes later";
  EXPECT_TRUE(RunUntil([this] { return CanTap("DynamicNoThanks"); }, 2));
  EXPECT_EQ(PlayerRank(), "#" + std::to_string(stored));
  EXPECT_EQ(panel.GetComponent<ui::CanvasGroup>()->alpha, 1);

  Tap("DynamicNoThanks");
  RunFrames(3);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(FindObject("DynamicLeaderboardWindow")) << "its window has gone";
  // The round of 120 has been added to the empty total just once.
  EXPECT_EQ(Prefs::GetInt(kTotal), 120);
}

TEST_F(DynamicLeaderboardTest, AWatchedDoubleShowsAgainAndTheStoredScoreStopsAtTheTop) {
  // Leaves room for the round's 120 points but not for a doubling, which would overflow an int.
  Prefs::SetInt(DynamicLeaderboardController::CurrentScoreKey, INT_MAX - 1000);
  Boot();
  Open();
  EXPECT_EQ(DynamicLeaderboardController::GetCurrentScore(), INT_MAX - 1000 + 120);
  TapWhenShown("DynamicDouble");
  // Waits for the video to appear before waiting for it to go; the second wait alone could pass
  // before the video began.
  ASSERT_TRUE(RunUntil([this] { return CanTap("RewardedClose"); }, 3));
  ASSERT_TRUE(RunUntil([this] { return !CanTap("RewardedClose"); }, 8));
  RunFrames(2);
  EXPECT_EQ(DynamicLeaderboardController::GetCurrentScore(), INT_MAX) << "doubled, and saturated";
  EXPECT_EQ(Prefs::GetInt(kTotal), 120) << "the video doubles the board's score, not the total";
  // The reward keeps the window open for a second showing, so the close is counted only after the
  // way out is tapped.
  EXPECT_EQ(closes, 0);
  TapWhenShown("DynamicNoThanks");
  RunFrames(3);
  EXPECT_EQ(closes, 1);
}

TEST_F(DynamicLeaderboardTest, TheFirstShowOfANewPlayerWearsTheStoredCountry) {
  Boot();
  Open();
  ASSERT_EQ(DynamicLeaderboardController::LocalCountryCode(), "US");
  const CountryData* us = PlayerProfileGenerator::Instance()->countriesDataStorage->GetCountryData("US");
  // Compares the textures themselves, so the flag has to be the very one in the country storage.
  EXPECT_EQ(Screen().playerListItem->flagImage->sprite.sprite.texture, us->Flag.sprite.texture);
}

TEST_F(DynamicLeaderboardTest, APlayerWhoseCountryWasLookedUpWearsItsFlag) {
  Prefs::SetString(DynamicLeaderboardController::CountryCodeKey, "DE");
  Boot();
  Open();
  const CountryData* germany = PlayerProfileGenerator::Instance()->countriesDataStorage->GetCountryData("DE");
  EXPECT_EQ(Screen().playerListItem->flagImage->sprite.sprite.texture, germany->Flag.sprite.texture)
      << "the profile made at the start with the United States takes the country found";
}

TEST_F(DynamicLeaderboardTest, AFailedCountryLookupIsNotStoredAndIsTriedAgainAtTheNextLaunch) {
  // The failing answer still has a well-formed body with a country in it. Code that read the body
  // without looking at the status would store FR.
  const LoopbackServer broken({.status = 500, .body = R"({"countryCode": "FR"})"});
  const LoopbackServer good({.body = R"({"country": "Germany", "countryCode": "DE"})"});
  Json profiles = ReadJsonAsset("config/profiles.json");
  const auto lookUpAt = [&](const LoopbackServer& server) {
    // The setting holds a bare host, so the scheme is cut off the server's address. The asset is
    // replaced before Boot so that the new run reads it.
    const std::string host = server.url().substr(std::string_view("http://").size());
    SetAsset("config/profiles.json", profiles.Set("countryLookupHost", host).Dump());
    Boot();
    Open();
    // The request travels over a real connection, so the number of frames it needs is unknown. The
    // loop ends as soon as the server has it, or gives up after 5000 rounds.
    for (int i = 0; i < 5000 && server.requests().empty(); ++i) RunFrames();
    for (int i = 0; i < 200; ++i) {
      // Game time alone does not bring the answer. Sleeping gives it at least 200 milliseconds of
      // real time, and the frames in between let the game handle it.
      SystemClock::Sleep(0.001);
      RunFrames();
    }
  };
  lookUpAt(broken);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Request error [")));
  EXPECT_FALSE(Prefs::HasKey(DynamicLeaderboardController::CountryCodeKey));
  EXPECT_EQ(DynamicLeaderboardController::LocalCountryCode(), "US") << "this run makes do with the fallback";
  // As the failure stored no country, the next launch has to ask again, this time with the working
  // server.
  Relaunch();
  lookUpAt(good);
  EXPECT_EQ(Prefs::GetString(DynamicLeaderboardController::CountryCodeKey), "DE");
}

TEST_F(DynamicLeaderboardTest, AStoredRankAtEitherEndOfTheIntegersStaysOnTheBoard) {
  // Ranks are held between 1500 and 15000. The two extreme integers also show that no arithmetic
  // on the stored value overflows before it is limited.
  const struct {
    int stored, shown;
  } cases[] = {{INT_MAX, 15000}, {INT_MIN, 1500}, {-5, 1500}, {20000, 15000}};
  Boot();
  for (const auto& [stored, shown] : cases) {
    // A player at the top is put back down the board as the game starts.
    Prefs::SetInt(DynamicLeaderboardController::CurrentRankKey, stored);
    Restart();
    Open();
    EXPECT_EQ(PlayerRank(), "#" + std::to_string(shown)) << stored;
    const int now = DynamicLeaderboardController::GetCurrentRank();
    // The climb starts from the limited rank: a shown 1500 leaves a stored rank from 1481 to 1499.
    EXPECT_LT(now, shown) << stored;
    EXPECT_GT(now, shown - 20) << stored;
    for (const auto& item : Screen().items) EXPECT_GE(item->rank, 0) << stored;
    TapWhenShown("DynamicNoThanks");
    RunFrames(3);
  }
}

TEST_F(DynamicLeaderboardTest, InTheTournamentTheWindowOnlyHandsOn) {
  Prefs::SetInt(kTotal, 40);
  Boot();
  // The mode is changed after the start and before the window opens, which is when it has to take
  // effect.
  contexts().meta.ReplaceGameMode(GameMode::Tournament);
  Open();
  EXPECT_EQ(closes, 1);
  // The total stays at 40, so the round's points were not added on this path.
  EXPECT_EQ(Prefs::GetInt(kTotal), 40);
  EXPECT_FALSE(CanTap("DynamicDouble"));
}

}  // namespace
}  // namespace toepoke
