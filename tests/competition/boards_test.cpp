/*
 * Boots the game and checks the fixed leaderboard, the roulette that picks an opponent and the
 * tags that show a player, along with the shipped tables behind them. The board tests store a
 * total score, then either call the reward callback directly or play through the board's own
 * scene, and read the rows back as text. The roulette and tag tests build their objects by hand
 * and call the components themselves. The game is already running when a test body begins, so
 * whatever a test stores in Prefs has to be read by the board after the boot.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "competition/leaderboards/player_databases.h"
#include "competition/profiles/flag_pool.h"
#include "competition/profiles/platform_ids.h"
#include "competition/profiles/player_profiles.h"
#include "competition/profiles/random_opponents.h"
#include "content/competition/competition.h"
#include "content/competition/competition_tables.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/end_game_window_manager.h"
#include "support/play_test.h"
#include "ui/kits/universal_background.h"

namespace toepoke {
namespace {

using testing::SizeIs;

class BoardsTest : public PlayTest {
 protected:
  BoardsTest() { Boot(); }

  // The search includes inactive objects because the board switches its own object off once it has
  // handed on. The result is dereferenced unchecked, so a board has to exist in the loaded scenes.
  GlobalLeaderBoard& board() const { return *FindObjectOfType<GlobalLeaderBoard>(Inactive::Include); }
  std::vector<std::string> Places() const {
    std::vector<std::string> places;
    // The texts come in list order, so a comparison with ElementsAre checks the order of the rows
    // as well as their labels.
    for (const auto& row : board().leaderboardEntryTransformList)
      places.push_back(row->GetComponent<LeaderboardEntryComponents>()->placeTxt->text());
    return places;
  }
};

TEST_F(BoardsTest, TheShippedTableIsLongEnoughAndLeavesTheNameYouToThePlayer) {
  const auto table = competition::LeaderBoard();
  EXPECT_GE(table->scores.size(), 20u);
  EXPECT_LE(table->sizeOfTDatabase, static_cast<int>(table->scores.size()));
  EXPECT_THAT(table->nicknames, testing::Not(testing::Contains("You")));
  EXPECT_FALSE(table->flags.empty());
  EXPECT_EQ(competition::LeaderboardIds()->GetPlatformDependentId("worldwide"), "CgkIa1b2c3d4EAIQBQ");
  EXPECT_EQ(competition::AchievementIds()->GetPlatformDependentId("cup_champion"), "CgkIa1b2c3d4EAIQAw");
}

TEST_F(BoardsTest, EachFlagIsKeptAtTheSizeThatTheScreenShowsAndAllOfThemTogetherStaySmall) {
  // Each flag that a board has drawn stays on the GPU, so over many zones every flag of the pool comes to be
  // held.
  const auto pool = competition::Flags();
  ASSERT_GT(pool->flags.size(), 200u);
  // Canvas units times the scale factor give screen pixels. At a factor of 1.5 a flag shows 138
  // pixels wide, so textures from 138 up to 275 wide pass: sharp enough, yet less than twice what
  // is needed.
  const float shown = 92 * ui::Canvas::scaleFactor();
  size_t bytes = 0;
  for (const Flag& flag : pool->flags) {
    Texture& texture = *flag.picture.sprite.texture;
    EXPECT_GE(texture.width(), shown) << flag.name;
    EXPECT_LT(texture.width(), 2 * shown) << flag.name;
    // Cross-multiplying checks the 4:3 shape without a rounding division: 184 by 138 gives 552 on
    // both sides.
    EXPECT_EQ(texture.height() * 4, texture.width() * 3) << flag.name;
    // Counts four bytes for a pixel. The size_t comes first so that the whole product is computed
    // in that type.
    bytes += size_t{4} * texture.width() * texture.height();
  }
  // The limit is 6 MiB for the whole pool. At a scale factor of 1 a flag of 92 by 69 takes 25,392
  // bytes, so 247 of them would fit.
  EXPECT_LT(bytes, size_t{6} << 20) << "on a screen " << Screen::width() << " wide";
}

TEST_F(BoardsTest, TheFixedBoardHandsOnAtOnceAndItsDoubleShowsOnlyRowsThatExist) {
  int closes = 0;
  GameObject& listener = CreateObject("Listener");
  // Subscribed before the board is activated, since the board closes as soon as it gets its turn
  // and a later listener would miss it.
  BusSystem::OnWindowClose().Add(listener, [&] { ++closes; });
  board().gameObject().SetActive(true);
  RunFrames();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(board().gameObject().activeSelf());

  // A score above the whole table puts the player at place 0, as playerPlace counts from zero
  // while the labels count from one.
  Prefs::SetInt(GlobalLeaderBoard::kPlayerTotalScore, 1'000'000);
  board().OnRVComplete(true);
  // The second reward has to refill the ten rows; if it appended to them, the list below would
  // hold twenty.
  board().OnRVComplete(true);
  RunFrames();
  EXPECT_EQ(board().playerPlace, 0) << "top of the table";
  EXPECT_THAT(Places(), testing::ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));

  // Without a stored total the player falls below the whole table. Place 24 then means 24 players
  // above, so the rows must end at the label 24 and not run on past the table.
  Prefs::DeleteKey(GlobalLeaderBoard::kPlayerTotalScore);
  board().OnRVComplete(true);
  EXPECT_EQ(board().playerPlace, 24) << "bottom, below 24 players";
  EXPECT_THAT(Places(), SizeIs(10));
  EXPECT_EQ(Places().back(), "24");
  // A video that earned no reward leaves the number of rows as it was.
  board().OnRVComplete(false);
  EXPECT_THAT(Places(), SizeIs(10));
}

TEST_F(BoardsTest, TheFixedBoardTakesItsTurnAfterAZoneAndItsOwnSceneShowsTheRowsItsDoubleFills) {
  const auto chain = FindObjectOfType<EndGameWindowManager>(Inactive::Include);
  EXPECT_THAT(chain->windows, testing::Contains(Ref<GameObject>(board().gameObject())));

  Prefs::SetInt(GlobalLeaderBoard::kPlayerTotalScore, 42'000);
  Play("console ShowLocalLeaderboard");
  RunSeconds(1);
  // More than one board may be loaded and their own objects may be inactive, so the one in use is
  // told by its active container. The search runs afresh at each call.
  const auto shown = [] {
    return FindObjectsOfType<GlobalLeaderBoard>(Inactive::Include) |
           std::views::filter([](const Ref<GlobalLeaderBoard>& one) { return one->container->activeSelf(); });
  };
  ASSERT_EQ(std::ranges::distance(shown()), 1);
  // The reference is to the component in the scene, not to the temporary range, so it stays valid
  // after this statement.
  GlobalLeaderBoard& demo = **shown().begin();
  EXPECT_FALSE(demo.gameObject().activeSelf()) << "it handed on, as in the chain";
  EXPECT_THAT(demo.leaderboardEntryTransformList, SizeIs(20));
  const auto player = demo.playerEntry->GetComponent<LeaderboardPlayerEntryComponenets>();
  EXPECT_EQ(player->placeTxt->text(), std::to_string(demo.playerPlace + 1)) << "counted as the rows are";
  EXPECT_GT(demo.playerPlace, 0);

  TapWhenShown("LocalBoardDouble");
  // The wait for the video to appear must come first. Without it the next wait, for the video to
  // be gone, would succeed before it had even started.
  ASSERT_TRUE(RunUntil([this] { return CanTap("RewardedClose"); }, 2));
  ASSERT_TRUE(RunUntil([this] { return !CanTap("RewardedClose"); }, 5));
  // The double is offered once, and the refill keeps to the same 20 rows.
  EXPECT_FALSE(CanTap("LocalBoardDouble"));
  EXPECT_THAT(demo.leaderboardEntryTransformList, SizeIs(20));
  TapWhenShown("LocalBoardContinue");
  RunFrames(3);
  EXPECT_FALSE(Scenes::Find(kLocalLeaderboardScene));
  EXPECT_TRUE(CanTap("Play"));
}

TEST_F(BoardsTest, TheRouletteRollsItsCountAndSettlesOnceOnTheLast) {
  GameObject& stage = CreateObject("VersusRoulette");
  auto& manager = stage.AddComponent<OpponentsManager>();
  manager.namesConfig = std::make_shared<NamesConfig>(NamesConfig{{"Rocket", "Thunder"}, {"99"}});
  manager.pictures = {ui::Icon("avatar_01"), ui::Icon("avatar_02")};
  GameObject& background = stage.AddChild("Background");
  // The background stays inactive until canvasGroup is assigned, so the component first becomes
  // active with its group in place.
  background.SetActive(false);
  auto& dimmer = background.AddComponent<UniversalBackground>();
  dimmer.canvasGroup = background.AddComponent<ui::CanvasGroup>();
  background.SetActive(true);
  auto& roulette = stage.AddComponent<VersusOpponentRoulette>();
  roulette.opponentNameText = stage.AddChild("Name").AddComponent<ui::Text>();
  roulette.opponentAvatar = stage.AddChild("Avatar").AddComponent<ui::Image>();
  roulette.defaultAvatar = ui::Icon("avatar_anonymous");
  roulette.universalBackground = dimmer;
  int finals = 0, hidings = 0;
  roulette.OnFinalOpponentSelected.Add(stage, [&] { ++finals; });
  roulette.OnStartHidingRoulette.Add(stage, [&] { ++hidings; });
  RunFrames();

  // With a count of zero neither the start nor a further roll may announce a final opponent.
  roulette.RollCount = 0;
  roulette.StartRoulette();
  roulette.NextRoulette();
  EXPECT_EQ(finals, 0) << "nothing to roll";

  // The background has to be visible first, or the hide checked further down would have nothing to
  // fade.
  dimmer.ShowImmediately();
  roulette.RollCount = 5;
  roulette.StartRoulette();
  // StartRoulette makes the first roll itself, so three more bring countIndex, which counts from
  // zero, to 3. The last of five rolls is index 4, still to come.
  for (int roll = 1; roll < 4; ++roll) roulette.NextRoulette();
  EXPECT_EQ(finals, 0);
  EXPECT_EQ(roulette.countIndex, 3);
  roulette.NextRoulette();
  // One call beyond the last roll, which must not announce the final opponent a second time.
  roulette.NextRoulette();
  EXPECT_EQ(finals, 1);
  EXPECT_EQ(roulette.opponentNameText->text(), roulette.rolled.back().opponentName);
  // Hiding starts about a second after the roulette settles. The fade then runs for some three
  // seconds more, but touches pass through from its beginning.
  RunSeconds(1.1);
  EXPECT_EQ(hidings, 1);
  EXPECT_FALSE(dimmer.canvasGroup->blocksRaycasts) << "the slow hide lets touches through at once";
  RunSeconds(3.1);
  EXPECT_EQ(dimmer.canvasGroup->alpha, 0);

  roulette.RollCount = 1;
  // The start is itself a roll, so with a count of one it settles without any call to
  // NextRoulette.
  roulette.StartRoulette();
  EXPECT_EQ(finals, 2) << "one roll is the final one";

  Ref<OpponentDisplay> display;
  Ref<GameObject> shown;
  Instantiate(Template("OpponentTag", [&](GameObject& tag) {
    shown = tag.AddChild("Shown");
    display = tag.AddComponent<OpponentDisplay>();
    display->displayParent = shown;
    display->displayText = shown->AddChild("Name").AddComponent<ui::Text>();
    display->avatarImage = shown->AddChild("Avatar").AddComponent<ui::Image>();
  }));
  RunFrames();
  // The tag keeps its displayParent hidden until it is given someone to show.
  EXPECT_FALSE(shown->activeSelf());
  display->SetDisplayer({"Thunder99", ui::Icon("avatar_02")});
  display->SetDisplayer({"Rocket", std::nullopt});
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(display->displayText->text(), "Rocket");
  EXPECT_EQ(display->avatarImage->sprite.icon, "avatar_02") << "no picture keeps the last one";
}

TEST_F(BoardsTest, ANameTagFollowsItsProfileAndShowsNoFlagWithoutACountry) {
  GameObject& tag = CreateObject("NameTag");
  auto& view = tag.AddComponent<PlayerProfileView>();
  view.nameLabel = tag.AddChild("Name").AddComponent<ui::Text>();
  view.flagRenderer = tag.AddChild("Flag").AddComponent<ui::Image>();
  auto profile = std::make_shared<PlayerProfile>("Megz", nullptr, ui::Icon("avatar_03"));
  // No country comes with this profile, so the flag image is disabled.
  view.Initialize(profile, {});
  EXPECT_FALSE(view.flagRenderer->enabled());
  // The change is made on the shared profile, not on the view: the label has to follow it without
  // a second Initialize.
  profile->Update("Megz99");
  EXPECT_EQ(view.nameLabel->text(), "Megz99");
}

}  // namespace
}  // namespace toepoke
