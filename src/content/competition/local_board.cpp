/*
 * Builds the fixed leaderboard and a scene to show it alone. The board's component sits on a
 * hidden window, while everything visible hangs in a hidden container beside it: the scrolling
 * list, the player's row and the two buttons, whose clicks go back to the component. In the scene
 * of its own, the console command loads the scene, the stage opens and fills the board in `Start`,
 * and the window-close event unloads it again. The scene has to be registered before the command
 * is used.
 */
#include "competition/leaderboards/player_databases.h"
#include "content/competition/competition.h"
#include "content/competition/competition_tables.h"
#include "engine/platform/console.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_rect.h"
#include "framework/bus/bus_system.h"
#include "ui/counters/counters.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kRowSize{880, 96};
constexpr float kListTop = 300, kListBottom = 640, kPanelRim = 30;

/// The parts of a row: place, flag, name and score.
template <class Parts>
Parts& AddRowParts(Widget row, const Tone& tone) {
  // Both kinds of row go through here, so `Parts` must have the fields `placeTxt`, `playerFlag`,
  // `nameTxt` and `scoreTxt`.
  auto& parts = row.Add<Parts>();
  AddPanel(row, "Face", tone, 28);
  parts.placeTxt = Toned(AddText(row, "Place", "", kBody), kGold).At(ui::kLeft, {36, 4});
  parts.placeTxt->maxWidth(100);
  parts.playerFlag = AddImage(row, "Flag", {}, kWhite).Size({72, 54}).At(ui::kLeft, {150, 4});
  AddImage(parts.playerFlag->gameObject(), "Frame", ui::Outline(8, 4), kInk).Fill(ui::Insets::All(-3));
  // The name from its left end, and the score from its right one, so that long ones never meet.
  parts.nameTxt = AddText(row, "Name", "", kBody).At(ui::kLeft, {252, 4});
  parts.nameTxt->maxWidth(380);
  parts.scoreTxt = AddText(row, "Score", "", kBody).At(ui::kRight, {-40, 4});
  // In a row 880 wide the name ends at 252 + 380 = 632 at the latest, and the score starts at 880
  // - 40 - 200 = 640 at the earliest. Widening either by more than the 8 units between them lets
  // them overlap.
  parts.scoreTxt->maxWidth(200);
  return parts;
}

/// Opens the board as the chain would, where it hands on at once, then shows the rows that its double fills.
/// The scene goes once the board hands on again.
class LocalLeaderboardStage : public Behaviour {
 public:
  Ref<GlobalLeaderBoard> board;

 private:
  // The board is assigned after `AddComponent` has returned, so the work waits for `Start`, when
  // the reference is set.
  void Start() override {
    board->gameObject().SetActive(true);
    // The container is a sibling of the window, so switching the window on does not show it.
    board->container->SetActive(true);
    // Hands the board a successful result directly, without a press of the double button.
    board->OnRVComplete(true);
    // The double stays on offer here, to be tried again.
    board->doubleRVButton->SetActive(true);
    // Subscribed last: the board hands on as soon as it opens, and a listener added before that
    // would unload the scene at once.
    BusSystem::OnWindowClose().AddWhileEnabled(this, &LocalLeaderboardStage::Leave);
  }
  void Leave() { Scenes::UnloadAsync(kLocalLeaderboardScene); }
};

void BuildLocalLeaderboardScene(Scene& scene) {
  GameObject& root = scene.Add("LocalLeaderboard");
  // The board's parts are stretched or anchored to this rectangle, so it gets its size before they
  // are built.
  ui::RectOf(root).size(ui::kReferenceSize);
  root.AddComponent<ui::Canvas>().sortingOrder = 20;
  root.AddComponent<LocalLeaderboardStage>().board =
      AddLocalLeaderboard(root).GetComponent<GlobalLeaderBoard>();
}

/// The developer's way to the board.
class LocalLeaderboardCommand : public Behaviour {
  void Awake() override {
    Console::Register(this, "ShowLocalLeaderboard",
                      "Shows the fixed leaderboard over the game, as its double fills it",
                      [] { Scenes::LoadAsync(kLocalLeaderboardScene); });
  }
};

}  // namespace

// Adds two children to the parent, both hidden, and returns the window, which is the one to switch
// on and the one that carries `GlobalLeaderBoard`.
GameObject& AddLocalLeaderboard(Widget parent) {
  const Widget window = AddBox(parent, "GlobalLeaderBoard").Hidden();
  auto& board = window.Add<GlobalLeaderBoard>();
  board.leaderBoardDatabase = competition::LeaderBoard();
  const Widget container = AddBox(parent, "LeaderBoardContainer").Hidden();
  board.container = container;
  AddDim(container, kBoardBackdrop);
  AddRibbon(container, "Title", "LOCAL_BOARD_TITLE", kBlue).At(ui::kTop, {0, -kMargin - 60});

  // As wide as a row, and as tall as the screen leaves.
  const Widget column = AddBox(container, "Board").Fill();
  column.rect().anchorMin({0.5f, 0}).anchorMax({0.5f, 1});
  // The anchors pin the column to the middle and stretch it from bottom to top. It is 2 * (440 +
  // 30) = 940 wide, which leaves exactly a row's 880 inside the rim. In a container 1920 high it
  // is 1920 - 300 - 640 = 980 high.
  column.rect()
      .offsetMin({-kRowSize.x / 2 - kPanelRim, kListBottom})
      .offsetMax({kRowSize.x / 2 + kPanelRim, -kListTop});
  AddPanel(column, "Panel", kNavy, kCardRadius);
  const Widget list = AddBox(column, "List").Fill(ui::Insets::All(kPanelRim)).With<ui::Mask>();
  auto& scroll = list.Add<ui::ScrollRect>();
  scroll.horizontal = false;
  board.scrollRect = scroll;
  // Starts without height or rows; the rows come from `entryTemplate`.
  board.entryContainer = AddBox(list, "Entries").Size({kRowSize.x, 0}).At(ui::kTop).rect();
  scroll.content = board.entryContainer;
  // Covers a row and the gap after it, so it is more than the height of the row itself.
  board.entryHeight = kRowSize.y + kSmallGap;
  board.entryTemplate = {"LeaderboardRow", [](GameObject& object) {
                           const Widget row = Widget(object).Size(kRowSize).At(ui::kTop);
                           AddRowParts<LeaderboardEntryComponents>(row, kBlue);
                         }};

  // Stands 490 above the bottom edge and reaches up to 586, which leaves 54 units below the list's
  // panel at 640. It is outside the mask, so scrolling does not move or clip it.
  const Widget player =
      AddBox(container, "PlayerEntry").Size(kRowSize).At(ui::kBottom, {0, kListBottom - 150});
  auto& parts = AddRowParts<LeaderboardPlayerEntryComponenets>(player, kGold);
  parts.scoreTxt->gameObject().AddComponent<AnimatedCounter>();
  parts.roundScoreTxt =
      Toned(AddText(player, "RoundScore", "", kCaption), kGreen).At(ui::kTopRight, {-40, 36});
  // The punch repeats without an end of its own, so it runs until something stops it.
  parts.punchAnimation = player.Add<TweenAnimation>(
      [](Transform& row) { return PunchScale(row, Vec3(0.06f), 0.4f).Loops(kLoopForever); });
  board.playerEntry = player;

  const ButtonWidget twice =
      AddButton(container, "LocalBoardDouble",
                {.label = "LOCAL_BOARD_DOUBLE", .tone = kGold, .size = kButton, .video = true})
          .At(ui::kBottom, {0, 300});
  // The buttons sit in the container but call the component on the window, so the two objects have
  // to live equally long.
  twice->onClick.Add(&board, &GlobalLeaderBoard::OnDoubleRvClick);
  board.doubleRVButton = twice;
  const ButtonWidget onward =
      AddTextButton(container, "LocalBoardContinue", "RESULT_CONTINUE").At(ui::kBottom, {0, 150});
  onward->onClick.Add(&board, &GlobalLeaderBoard::CloseWindow);
  board.continueButton = onward;
  return window.object();
}

void RegisterLocalLeaderboardScene() { Scenes::Register(kLocalLeaderboardScene, BuildLocalLeaderboardScene); }

void AddLocalLeaderboardCommand(GameObject& holder) { holder.AddComponent<LocalLeaderboardCommand>(); }

}  // namespace toepoke
