#include "competition/leaderboards/dynamic_leaderboard_window.h"
#include "competition/leagues/legacy_leagues.h"
#include "content/competition/competition.h"
#include "content/competition/competition_tables.h"
#include "content/ui/celebration.h"
#include "engine/platform/console.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scene_views.h"
#include "framework/managers/end_game_window_manager.h"
#include "model/context_systems.h"
#include "ui/kits/animation_views.h"

namespace toepoke {
namespace {

using namespace theme;
using namespace Marlet::Optimisation::DynamicLeaderboard;
using Marlet::Optimisation::RvButton;
using Ostrid::DynamicLeaderboardWindow;

constexpr float kRowHeight = 110;
const Vec2 kRow{900, kRowHeight};
constexpr float kRowStep = 124;
constexpr int kRowCount = 18;
/// The board shows five rows with the player's in the middle: the most that the list fills both before and
/// after its climb of fifteen places.
constexpr int kRowsShown = 5;
/// The list has a place for the player at the start of the climb (the 18th) and at its end (the 3rd); its
/// rows take the others.
constexpr int kPlaces = kRowCount + 2;
constexpr float kClimbPlaces = 15;
/// Where the player's row stands, from the top of the board: in the middle, with the list's gap around it.
constexpr float kPlayerTop = -(kRowsShown / 2) * kRowStep - (kRowStep - kRowHeight) / 2;

/// The place of the row that shows the list's `row`th entry: the third and the eighteenth are kept free.
int PlaceOfRow(int row) { return row < 2 ? row : row < 16 ? row + 1 : row + 2; }

std::shared_ptr<DynamicLeaderboardSettingsModel> Settings() {
  auto settings = std::make_shared<DynamicLeaderboardSettingsModel>();
  settings->scrollRanksMinMax = {5, 20};
  settings->leagueCount = 250;
  settings->leagueColors = {kBlue.base, kJade.base, kPurple.base, kNavy.base};
  settings->rankColorSaturationAdd = -0.15f;
  settings->playerColorSaturationAdd = 0.1f;
  settings->backgroundColorSaturationAdd = -0.2f;
  settings->showMultiplierDelay = 1;
  settings->showNoThanksDelay = 1.5f;
  return settings;
}

template <class View>
View& BuildRow(Widget row) {
  row.Size(kRow);
  auto& view = row.Add<View>();
  view.backgroundImage = AddImage(row, "Background", ui::Rounded(26), kBlue.base);
  view.rankPanelImage =
      AddImage(row, "RankPanel", ui::Rounded(26), kBlue.lip).Size({190, 86}).At(ui::kLeft, {12, 0});
  view.rankText = AddText(view.rankPanelImage->gameObject(), "Rank", "", kBody);
  view.rankText->maxWidth(176);
  const Widget picture = AddBox(row, "Picture").Size(Vec2(84)).At(ui::kLeft, {218, 0});
  view.pictureGroup = picture;
  view.pictureImage = AddImage(picture, "Face", {}, kWhite);
  view.pictureFrameImage = AddImage(picture, "Frame", ui::Outline(16, 4), kWhite).Fill(ui::Insets::All(-3));
  view.pictureFlagImage = AddImage(picture, "Flag", {}, kWhite).Size({48, 36}).At(ui::kBottomRight, {16, -8});
  view.flagImage = view.pictureFlagImage;
  view.playerText = AddText(row, "Name", "", kBody).At(ui::kLeft, {330, 2});
  view.playerText->maxWidth(330);
  view.scoreText = Toned(AddText(row, "Score", "", kBody), kGold).At(ui::kRight, {-28, 2});
  view.scoreText->maxWidth(210);
  return view;
}

Ref<ui::RectTransform> Anchor(Widget parent, const std::string& name, Vec2 at) {
  return AddBox(parent, name).Size(Vec2(0)).At(ui::kTop, at).rect();
}

template <class View>
View& Animated(Widget widget, float seconds = 0.3f) {
  auto& view = widget.Add<View>();
  view.duration = seconds;
  return view;
}

/// The board, with its controller and the older leagues' manager, which it asks for its names' length and
/// which never sets itself up. Only the window is hidden until it opens.
GameObject& AddBoard(Widget parent) {
  const Widget holder = AddBox(parent, "DynamicLeaderboard");
  auto& leagues = AddBox(holder, "Leagues").Add<LeaguesManager>();
  auto league = std::make_shared<LeagueData>();
  league->leagueName = "Bronze";
  league->leaderboardSettings = Settings();
  leagues.leagues = {league};

  auto& controller = AddBox(holder, "Controller").Add<DynamicLeaderboardController>();
  controller.settings = league->leaderboardSettings;
  controller.countryLookup = competition::CountryLookup();

  const Widget window = AddBox(holder, "DynamicLeaderboardWindow").Hidden();
  auto& shown = window.Add<DynamicLeaderboardWindow>();
  shown.m_DynamicLeaderboardView = controller;
  AddDim(window, kBoardBackdrop);

  const Widget screen = AddBox(window, "Screen").Hidden();
  auto& board = screen.Add<DynamicLeaderboardScreen>();
  board.settings = controller.settings;
  auto& sequence = screen.Add<AnimationSequenceController>();
  controller.dynamicLeaderboardScreen = board;
  board.MultiplierClick.Add(&controller, &DynamicLeaderboardController::OnMultiplierClick);
  board.Finish.Add(&controller, &DynamicLeaderboardController::OnFinishClicked);

  const Widget ribbon = AddRibbon(screen, "Ribbon", "LEADERBOARD_BONUS", kBlue).At(ui::kTop, {0, -200});
  auto& ribbonIn = Animated<MoveAnimationView>(ribbon, 0.35f);
  ribbonIn.inPosition = MoveAnimationView::Directions::Top;

  const Widget total = AddPill(screen, "Total").At(ui::kTop, {0, -430});
  AddIcon(total, "trophy", 64);
  board.totalScoreText = Toned(AddText(total, "TotalScore", "0", kHeading), kGold);
  auto& totalIn = Animated<UiScaleAnimationView>(total);
  board.plusScoreText = Toned(AddText(screen, "PlusScore", "", kHeading), kGreen).At(ui::kTop, {260, -430});
  board.plusSocket = Anchor(screen, "PlusSocket", {260, -470});

  const Widget panel = AddPanel(screen, "Board", kNavy, kCardRadius)
                           .Size({kRow.x + 60, kRowStep * kRowsShown + 30})
                           .At(ui::kTop, {0, -560});
  auto& panelIn = Animated<FadeAnimationView>(panel.With<ui::CanvasGroup>(), 0.3f);
  const Widget viewport = AddBox(panel, "Viewport").Fill(ui::Insets::All(15)).With<ui::Mask>();
  const Widget content = AddBox(viewport, "Content").Size({kRow.x, kRowStep * kPlaces}).At(ui::kTop);
  board.content = content.rect();
  const Template row = DynamicLeaderboardRow();
  for (int i = 0; i < kRowCount; ++i) {
    GameObject& shown = content->gameObject().AddChild(row);
    ui::RectOf(shown).Anchor(ui::kTop, {0, -kRowStep * PlaceOfRow(i)});
    board.items.emplace_back(shown.GetComponent<LeaderboardListItemView>());
  }
  // The list starts with the player's place of the start under the player's row, and scrolls by fifteen
  // places to the one of the end.
  const float start = kPlayerTop + kRowStep * (kPlaces - 3), end = start - kRowStep * kClimbPlaces;
  board.from = Anchor(viewport, "From", {0, start});
  board.to = Anchor(viewport, "To", {0, end});
  // At the top the player's row goes up to the first line, over the list's free place.
  board.contentRank2 = Anchor(viewport, "ContentRank2", {0, end + kRowStep * 2});
  board.contentRank1 = Anchor(viewport, "ContentRank1", {0, start + kRowStep * 2});
  board.playerItemRank1 = Anchor(viewport, "PlayerItemRank1", {0, kPlayerTop + kRowStep * 2});
  auto& player = BuildRow<LeaderboardPlayerListItemView>(AddBox(viewport, "PlayerRow"));
  ui::RectOf(player.gameObject()).Anchor(ui::kTop, {0, kPlayerTop});
  AddImage(player.backgroundImage->gameObject(), "Outline", ui::Outline(26, 6), kGold.light)
      .Fill(ui::Insets::All(-4));
  board.playerListItem = player;
  board.confettiParticles = AddBox(screen, "Confetti").At(ui::kTop).Hidden();
  ui::AddParticles(*board.confettiParticles, "Burst", Confetti());

  const ButtonWidget multiplier =
      AddButton(screen, "DynamicDouble", {.label = "LEADERBOARD_DOUBLE", .tone = kGold, .video = true})
          .At(ui::kBottom, {0, 330});
  auto& rv = multiplier.Add<RvButton>();
  rv.button = multiplier;
  rv.rvIconImage = multiplier.Part("VideoBadge");
  board.multiplierButton = rv;
  Animated<UiScaleAnimationView>(multiplier);
  board.multipleText = AddText(multiplier, "Multiple", "", kCaption).Hidden();
  board.multipleCoinContainer = AddBox(multiplier, "Coins").Hidden();
  const ButtonWidget noThanks =
      AddTextButton(screen, "DynamicNoThanks", "WHEEL_NO_THANKS").At(ui::kBottom, {0, 170});
  board.noThanksButton = noThanks;
  Animated<FadeAnimationView>(noThanks.With<ui::CanvasGroup>());

  // The board's parts come in one after another.
  sequence.sequence = {ribbonIn, totalIn, panelIn};
  return window.object();
}

/// The developer's way to the board, over whatever shows. Over a round without points it shows a sample
/// round, so that there is something to climb with.
class DynamicLeaderboardCommand : public Behaviour {
 public:
  static constexpr int kSampleRoundScore = 120;

  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  void Awake() override {
    Console::Register(this, "ShowDynamicLeaderboard", "Shows the dynamic leaderboard over the game",
                      [this] { Show(); });
  }
  void Show() {
    const Ref<DynamicLeaderboardWindow> window =
        FindObjectOfType<DynamicLeaderboardWindow>(Inactive::Include);
    if (!window) return;
    MetaContext& meta = _contexts->meta;
    const int roundScore = meta.hasRoundScore() ? meta.roundScore().value : 0;
    if (roundScore == 0) meta.ReplaceRoundScore(kSampleRoundScore);
    window->gameObject().SetActive(true);
    if (roundScore == 0) meta.ReplaceRoundScore(roundScore);
  }

  Contexts* _contexts = nullptr;
};

}  // namespace

Template DynamicLeaderboardRow() {
  return Template("Row", [](GameObject& row) { BuildRow<LeaderboardListItemView>(row); });
}

GameObject& AddDynamicLeaderboardWindow(GameUi& ui, Widget window) {
  auto& turn = AddBox(window, "DynamicLeaderboardTurn").Hidden().Add<BonusLevelChainTurn>();
  turn.window = AddBoard(ui.popups);
  return turn.gameObject();
}

void AddDynamicLeaderboardCommand(GameObject& holder) { holder.AddComponent<DynamicLeaderboardCommand>(); }

}  // namespace toepoke
