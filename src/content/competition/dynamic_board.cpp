#include "competition/leaderboards/dynamic_leaderboard.h"
#include "competition/leagues/legacy_leagues.h"
#include "content/competition/competition.h"
#include "content/ui/celebration.h"
#include "engine/platform/console.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scene_views.h"
#include "framework/bus/bus_system.h"
#include "ui/animation/animation_views.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kRow{860, 78};
constexpr float kRowStep = 84;
constexpr int kRowCount = 18;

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
View& AddRow(Widget parent, const std::string& name) {
  const Widget row = AddBox(parent, name).Size(kRow);
  auto& view = row.Add<View>();
  view.backgroundImage = AddImage(row, "Background", ui::Rounded(26), kBlue.base);
  view.rankPanelImage =
      AddImage(row, "RankPanel", ui::Rounded(22), kBlue.lip).Size({150, 62}).At(ui::kLeft, {8, 0});
  view.rankText = AddText(view.rankPanelImage->gameObject(), "Rank", "", kCaption);
  view.rankText->maxWidth(140);
  const Widget picture = AddBox(row, "Picture").Size(Vec2(64)).At(ui::kLeft, {170, 0});
  view.pictureGroup = picture;
  view.pictureImage = AddImage(picture, "Face", {}, kWhite);
  view.pictureFrameImage = AddImage(picture, "Frame", ui::Outline(16, 4), kWhite).Fill(ui::Insets::All(-3));
  view.pictureFlagImage = AddImage(picture, "Flag", {}, kWhite).Size({40, 30}).At(ui::kBottomRight, {14, -8});
  view.flagImage = view.pictureFlagImage;
  view.playerText = AddText(row, "Name", "", kCaption).At(ui::kLeft, {258, 2});
  view.playerText->maxWidth(340);
  view.scoreText = Toned(AddText(row, "Score", "", kCaption), kGold).At(ui::kRight, {-24, 2});
  view.scoreText->maxWidth(220);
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

/// Opens the board's window when its scene starts, and takes the scene away when the window hands on.
class DynamicLeaderboardStage : public Behaviour {
 public:
  Ref<GameObject> window;

 private:
  void Start() override {
    BusSystem::OnWindowClose().Add(this, [] { Scenes::UnloadAsync(kDynamicLeaderboardScene); });
    window->SetActive(true);
  }
};

void BuildDynamicLeaderboardScene(Scene& scene) {
  GameObject& root = scene.Add("DynamicLeaderboard");
  ui::RectOf(root).size(ui::kReferenceSize);
  root.AddComponent<ui::Canvas>().sortingOrder = 20;
  const Widget canvas = root;

  // The older leagues, whose manager the board asks for its names' length; it never sets itself up.
  auto& leagues = AddBox(canvas, "Leagues").Add<LeaguesManager>();
  auto league = std::make_shared<LeagueData>();
  league->leagueName = "Bronze";
  league->leaderboardSettings = Settings();
  leagues.leagues = {league};

  auto& controller = AddBox(canvas, "Controller").Add<DynamicLeaderboardController>();
  controller.settings = league->leaderboardSettings;

  const Widget window = AddBox(canvas, "DynamicLeaderboardWindow").Hidden();
  auto& shown = window.Add<DynamicLeaderboardWindow>();
  shown.m_DynamicLeaderboardView = controller;
  AddDim(window, Rgb(0x0c2fb0, 0.88f));

  const Widget screen = AddBox(window, "Screen").Hidden();
  auto& board = screen.Add<DynamicLeaderboardScreen>();
  board.settings = controller.settings;
  auto& sequence = screen.Add<AnimationSequenceController>();
  controller.dynamicLeaderboardScreen = board;
  board.MultiplierClick.Add(&controller, &DynamicLeaderboardController::OnMultiplierClick);
  board.Finish.Add(&controller, &DynamicLeaderboardController::OnFinishClicked);

  const Widget ribbon = AddRibbon(screen, "Ribbon", "LEADERBOARD_WORLDWIDE", kBlue).At(ui::kTop, {0, -200});
  auto& ribbonIn = Animated<MoveAnimationView>(ribbon, 0.35f);
  ribbonIn.inPosition = MoveAnimationView::Directions::Top;

  const Widget total = AddPill(screen, "Total").At(ui::kTop, {0, -390});
  AddIcon(total, "trophy", 64);
  board.totalScoreText = Toned(AddText(total, "TotalScore", "0", kHeading), kGold);
  auto& totalIn = Animated<UiScaleAnimationView>(total);
  board.plusScoreText = Toned(AddText(screen, "PlusScore", "", kHeading), kGreen).At(ui::kTop, {260, -390});
  board.plusSocket = Anchor(screen, "PlusSocket", {260, -390});

  const Widget panel = AddPanel(screen, "Board", kNavy, kCardRadius)
                           .Size({kRow.x + 60, kRowStep * 12 + 30})
                           .At(ui::kTop, {0, -480});
  auto& panelIn = Animated<FadeAnimationView>(panel.With<ui::CanvasGroup>(), 0.3f);
  const Widget viewport = AddBox(panel, "Viewport").Fill(ui::Insets::All(15)).With<ui::Mask>();
  const Widget content = AddBox(viewport, "Content").Size({kRow.x, kRowStep * kRowCount}).At(ui::kTop);
  board.content = content.rect();
  for (int i = 0; i < kRowCount; ++i) {
    auto& row = AddRow<LeaderboardListItemView>(content, "Row");
    ui::RectOf(row.gameObject()).Anchor(ui::kTop, {0, -kRowStep * i});
    board.items.push_back(row);
  }
  // The list starts low, so that the rows above the player come into view as it climbs.
  board.from = Anchor(viewport, "From", {0, -kRowStep * 2});
  board.to = Anchor(viewport, "To", {0, kRowStep * (kRowCount - 12)});
  board.contentRank2 = Anchor(viewport, "ContentRank2", {0, kRowStep * (kRowCount - 12) + kRowStep});
  board.contentRank1 = Anchor(viewport, "ContentRank1", {0, kRowStep * (kRowCount - 11)});
  board.playerItemRank1 = Anchor(viewport, "PlayerItemRank1", {0, -kRow.y / 2});
  auto& player = AddRow<LeaderboardPlayerListItemView>(viewport, "PlayerRow");
  ui::RectOf(player.gameObject()).Anchor(ui::kCenter, {0, -kRowStep});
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
  board.multiplierButton = rv;
  auto& multiplierIn = Animated<UiScaleAnimationView>(multiplier);
  (void)multiplierIn;
  board.multipleText = AddText(multiplier, "Multiple", "", kCaption).Hidden();
  board.multipleCoinContainer = AddBox(multiplier, "Coins").Hidden();
  const ButtonWidget noThanks =
      AddTextButton(screen, "DynamicNoThanks", "WHEEL_NO_THANKS").At(ui::kBottom, {0, 170});
  board.noThanksButton = noThanks;
  Animated<FadeAnimationView>(noThanks.With<ui::CanvasGroup>());

  // The board's parts come in one after another.
  sequence.sequence = {ribbonIn, totalIn, panelIn};
  root.AddComponent<DynamicLeaderboardStage>().window = window;
}

/// The developer's way to the board.
class DynamicLeaderboardCommand : public Behaviour {
  void Awake() override {
    Console::Register(this, "ShowDynamicLeaderboard", "Shows the dynamic leaderboard over the game",
                      [] { Scenes::LoadAsync(kDynamicLeaderboardScene); });
  }
};

}  // namespace

void RegisterDynamicLeaderboardScene() {
  Scenes::Register(kDynamicLeaderboardScene, BuildDynamicLeaderboardScene);
}

void AddDynamicLeaderboardCommand(GameObject& holder) { holder.AddComponent<DynamicLeaderboardCommand>(); }

}  // namespace toepoke
