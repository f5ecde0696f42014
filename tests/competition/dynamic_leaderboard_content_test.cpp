/*
 * Scrolls, refills and rearranges a board of five rows and checks which ranks the rows show and
 * where they stand. The board is scrolled by moving its own rect, and after that a frame has to
 * run before the rows are read, while a refill takes effect at once. The number of children is
 * checked again and again to show that rows are reused and not created.
 */
#include "competition/leaderboards/dynamic_leaderboard_content.h"
#include "content/competition/competition.h"
#include "engine/di/container.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/lists/scrolled_list_item_factory.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using namespace Marlet::Optimisation::DynamicLeaderboard;

using testing::ElementsAre;

/// Five of the board's rows, 14 apart, that show rank 100 + index.
class DynamicLeaderboardContentTest : public EngineTest {
 protected:
  DynamicLeaderboardContentTest() {
    container().Install<ScrolledListInstaller>();
    auto settings = std::make_shared<DynamicLeaderboardSettingsModel>();
    settings->placePlayerDuration = 0.3f;
    board = Spawn("Board", [&](GameObject& root) {
              ui::RectOf(root).size({900, 700});
              auto& view = root.AddComponent<DynamicLeaderboardContentView>();
              view.listItemPrefab =
                  root.AddChild(DynamicLeaderboardRow()).GetComponent<LeaderboardListItemView>();
              view.itemCount = 5;
              view.spacing = 14;
              view.settings = settings;
              // The callback takes any index, negative ones too: index -1 gives rank 99. This is
              // what lets the tests scroll above the first row.
              view.ListItemModelCallback = [](int index) {
                LeaderboardListItemModel model;
                model.rank = 100 + index;
                model.score = 5000 - index;
                return model;
              };
            }).GetComponent<DynamicLeaderboardContentView>();
    board->Initialize();
    // The distance from one row to the next. If a row were 100 high, step would be 114.
    step = board->listItemHeight + board->spacing;
  }

  std::vector<std::string> Ranks() const {
    std::vector<std::string> ranks;
    for (const auto& row : board->items) ranks.push_back(row->RankText()->text());
    return ranks;
  }
  std::vector<float> Heights() const {
    std::vector<float> heights;
    for (const auto& row : board->items) heights.push_back(row->RectTransform().anchoredPosition().y);
    return heights;
  }
  int Children() const { return board->transform().childCount(); }

  Ref<DynamicLeaderboardContentView> board;
  float step = 0;
};

TEST_F(DynamicLeaderboardContentTest, ARefilledListMakesNoNewRowsAndItsRowsGoRoundAsItScrolls) {
  EXPECT_THAT(Ranks(), ElementsAre("#100", "#101", "#102", "#103", "#104"));
  EXPECT_EQ(Children(), 1 + 5) << "the template and its copies";
  // With rows 100 high the heights would be 150, 36, -78, -192 and -306, since y falls as the
  // index grows.
  const float top = 1.5f * board->listItemHeight;
  EXPECT_THAT(Heights(), ElementsAre(top, top - step, top - 2 * step, top - 3 * step, top - 4 * step));

  // The one unit extra puts the scroll clearly past the second row, so the result does not hang on
  // rounding at the boundary.
  ui::RectOf(*board).SetAnchoredY(2 * step + 1);
  RunFrames();
  EXPECT_THAT(Ranks(), ElementsAre("#102", "#103", "#104", "#105", "#106"));
  EXPECT_EQ(board->TopItemPosition(), 2);
  // The bottom position is one past the last row: indices 2 to 6 are shown. A row's height depends
  // on its index alone, so index 2 stands at top - 2 * step however far the board is scrolled.
  EXPECT_EQ(board->BottomItemPosition(), 7);
  EXPECT_EQ(Heights()[0], top - 2 * step) << "the rows that left at the top came back below";
  EXPECT_EQ(Heights()[4], top - 6 * step);

  ui::RectOf(*board).SetAnchoredY(-step);
  RunFrames();
  EXPECT_THAT(Ranks(), ElementsAre("#99", "#100", "#101", "#102", "#103"));

  // No frame runs between the refill and the checks, so it must restore ranks and scroll position
  // before it returns.
  board->ResetToDefault();
  EXPECT_THAT(Ranks(), ElementsAre("#100", "#101", "#102", "#103", "#104"));
  EXPECT_EQ(ui::RectOf(*board).anchoredPosition().y, 0);
  EXPECT_EQ(Children(), 1 + 5) << "the refill made no new rows";
}

TEST_F(DynamicLeaderboardContentTest, MovingUpPlacesScrollsTheHigherRanksIntoViewAndCountsEveryRowPassed) {
  int moved = 0, calls = 0;
  // Each call reports the rows passed since the last one, so the sum has to come to exactly 4
  // however the frames fall.
  const Task<> move = board->MoveUpPlaces(4, 0.5f, [&](int rows) {
    moved += rows;
    ++calls;
  });
  RunSeconds(0.25);
  EXPECT_FALSE(move.IsCompleted());
  EXPECT_LT(ui::RectOf(*board).anchoredPosition().y, 0);
  RunSeconds(0.3);
  ASSERT_TRUE(move.IsCompleted());
  // The move ends exactly on the fourth row, not merely near it, though it was advanced frame by
  // frame.
  EXPECT_EQ(ui::RectOf(*board).anchoredPosition().y, -4 * step);
  EXPECT_EQ(moved, 4);
  EXPECT_GT(calls, 1) << "told as the rows pass, not at the end";
  RunFrames();
  EXPECT_THAT(Ranks(), ElementsAre("#96", "#97", "#98", "#99", "#100"));
  EXPECT_EQ(Children(), 1 + 5);
}

TEST_F(DynamicLeaderboardContentTest, MakingRoomForThePlayerMovesTheRowsFromTheNearestDownByARow) {
  const std::vector<float> before = Heights();
  // A point 20 units above the row at index 2, which makes that row the nearest one.
  const Vec3 player = board->items[2]->transform().position() + Vec3(0, 20, 0);
  const Task<> room = board->MakeRoomForPlayerPosition(player);
  // The ranks change at once, before any row moves. Rank 102 is left free for the player, and the
  // rows from there down each show the next rank.
  EXPECT_THAT(Ranks(), ElementsAre("#100", "#101", "#103", "#104", "#105"));
  RunSeconds(0.2);
  EXPECT_FALSE(room.IsCompleted());
  RunSeconds(0.15);
  EXPECT_TRUE(room.IsCompleted());
  // One gap more than a step: rows 100 high would move down by 128, not 114.
  const float down = board->listItemHeight + 2 * board->spacing;
  EXPECT_THAT(Heights(),
              ElementsAre(before[0], before[1], before[2] - down, before[3] - down, before[4] - down));

  // Starts the movement again and refills one frame into it. The wait after the refill outlasts
  // the 0.3 seconds of the movement, so one that was still running would show in the heights.
  board->MakeRoomForPlayerPosition(player);
  RunFrames();
  board->ResetToDefault();
  RunSeconds(0.35);
  EXPECT_EQ(Heights(), before) << "a refill stops the rows making room";
}

TEST_F(DynamicLeaderboardContentTest, WithoutModelsTheRowsHide) {
  // With no callback there is nothing to fill the rows with, so they are switched off and do not
  // keep their old ranks.
  board->ListItemModelCallback = nullptr;
  board->ResetToDefault();
  for (const auto& row : board->items) EXPECT_FALSE(row->gameObject().activeSelf());
}

}  // namespace
}  // namespace toepoke
