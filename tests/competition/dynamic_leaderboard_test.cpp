#include <gmock/gmock.h>

#include <climits>

#include "competition/leaderboards/dynamic_leaderboard_window.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "model/context_systems.h"
#include "support/engine_test.h"
#include "support/play_test.h"
#include "ui/kits/animation_views.h"

namespace toepoke {
namespace {

using namespace Marlet::Optimisation::DynamicLeaderboard;

constexpr char kTotal[] = "Player Total Score";

TEST(AbbrevationUtilityTest, ShortensFromAThousandOnWithAtMostTwoDecimals) {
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
  const std::vector<std::string> lines = log.TakeErrors();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_THAT(lines.front(), testing::EndsWith("101 : 101"));
  EXPECT_THAT(lines.back(), testing::EndsWith(" : 910B"));
}

class DynamicLeaderboardTest : public PlayTest {
 protected:
  void Open() {
    GameObject& listener = CreateObject("Listener");
    BusSystem::OnWindowClose().Add(listener, [this] { ++closes; });
    Play("console ShowDynamicLeaderboard");
    RunFrames(2);
  }
  static DynamicLeaderboardScreen& Screen() { return *FindObjectOfType<DynamicLeaderboardScreen>(); }
  static std::string PlayerRank() { return Screen().playerListItem->rankText->text(); }

  int closes = 0;
};

TEST_F(DynamicLeaderboardTest, TheBoardEntersPartByPartCountsTheRankDownAndClosesOnce) {
  Boot();
  Open();
  const int stored = DynamicLeaderboardController::GetCurrentRank();
  EXPECT_GE(stored, 15000 - 19 + 1);
  EXPECT_LE(stored, 15000 - 5 + 1);
  EXPECT_EQ(DynamicLeaderboardController::GetCurrentScore(), 120) << "the sample round of an empty game";
  EXPECT_EQ(PlayerRank(), "#15000");

  const auto& sequence = *Screen().GetComponent<AnimationSequenceController>();
  const GameObject& panel = Screen().content->transform().parent()->parent()->gameObject();
  EXPECT_EQ(sequence.index(), 0);
  EXPECT_FALSE(panel.activeSelf()) << "the board comes after the ribbon and the total";
  RunSeconds(0.5);
  EXPECT_EQ(sequence.index(), 2);
  EXPECT_FALSE(CanTap("DynamicDouble"));

  RunSeconds(1.7);
  EXPECT_GT(std::stoi(PlayerRank().substr(1)), stored) << "still counting down";
  EXPECT_TRUE(RunUntil([this] { return CanTap("DynamicDouble"); }, 1));
  EXPECT_FALSE(CanTap("DynamicNoThanks")) << "the way out comes later";
  EXPECT_TRUE(RunUntil([this] { return CanTap("DynamicNoThanks"); }, 2));
  EXPECT_EQ(PlayerRank(), "#" + std::to_string(stored));
  EXPECT_EQ(panel.GetComponent<ui::CanvasGroup>()->alpha, 1);

  Tap("DynamicNoThanks");
  RunFrames(3);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(FindObject("DynamicLeaderboardWindow", Inactive::Include)) << "its scene has gone";
  EXPECT_EQ(Prefs::GetInt(kTotal), 120);
}

TEST_F(DynamicLeaderboardTest, AWatchedDoubleShowsAgainAndTheStoredScoreStopsAtTheTop) {
  Prefs::SetInt(DynamicLeaderboardController::CurrentScoreKey, INT_MAX - 1000);
  Boot();
  Open();
  EXPECT_EQ(DynamicLeaderboardController::GetCurrentScore(), INT_MAX - 1000 + 120);
  TapWhenShown("DynamicDouble");
  ASSERT_TRUE(RunUntil([this] { return CanTap("RewardedClose"); }, 3));
  ASSERT_TRUE(RunUntil([this] { return !CanTap("RewardedClose"); }, 8));
  RunFrames(2);
  EXPECT_EQ(DynamicLeaderboardController::GetCurrentScore(), INT_MAX) << "doubled, and saturated";
  EXPECT_EQ(Prefs::GetInt(kTotal), 120) << "the video doubles the board's score, not the total";
  EXPECT_EQ(closes, 0);
  TapWhenShown("DynamicNoThanks");
  RunFrames(3);
  EXPECT_EQ(closes, 1);
}

TEST_F(DynamicLeaderboardTest, InTheTournamentTheWindowOnlyHandsOn) {
  Prefs::SetInt(kTotal, 40);
  Boot();
  contexts().meta.ReplaceGameMode(GameMode::Tournament);
  Open();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Prefs::GetInt(kTotal), 40);
  EXPECT_FALSE(CanTap("DynamicDouble"));
}

}  // namespace
}  // namespace toepoke
