/*
 * Builds the leagues: a scrolling ladder of steps and ranks, a rank-up overlay above it, the badge
 * widget for the main menu and the same widget for play. AddLeaguesScreens is the entry and starts
 * with the window. LeaguesProgressView is the hub of the ladder: it holds the bar, the fill, the
 * templates for steps and ranks, the containers for them, and the player's marker.
 * AddLeaguesWidget serves both the menu and play, each with a controller of its own.
 */
#include "content/ui/leagues_screens.h"

#include "competition/leagues/leagues_service.h"
#include "competition/leagues/leagues_views.h"
#include "competition/leagues/leagues_widget.h"
#include "competition/leagues/leagues_window.h"
#include "content/ui/celebration.h"
#include "content/ui/main_menu.h"
#include "content/ui/wallet_hud.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/scene_views.h"
#include "engine/ui/scroll_rect.h"
#include "framework/windows/window_buttons.h"
#include "progression/resources/resource_views.h"
#include "ui/effects/looping_motion.h"
#include "ui/effects/view_edges.h"
#include "ui/windows/window_animation.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr float kBarWidth = 56;
/// The ladder's foot and head stand this far inside the scrolled content, which is 2000 taller than the bar.
constexpr float kLadderMargin = 1000;
/// How far inside the window the ladder's ends come to rest.
constexpr float kLadderEnd = 190;
const Vec2 kBadgeSize{190, 190};
/// Narrow enough to share the main menu's row of readouts with the bricks and the skip tickets.
const Vec2 kLeaguesWidget{520, 150};

/// A node on the bar with its experience to the left and, for a reward, the purse to the right.
Template StepMarkerTemplate() {
  // The root has the size of the node itself, 96 square, and the experience and the reward hang
  // outside it, placed from its right and left edges. Moving the root along the bar therefore
  // carries the whole step.
  return Template("LeagueStep", [](GameObject& object) {
    const Widget root = ui::RectOf(object).gameObject();
    root.Size(Vec2(96));
    auto& view = root.Add<LeaguesStepView>();

    AddImage(root, "Node", ui::Rounded(), kInk).Size(Vec2(96));
    AddImage(root, "NodeFace", ui::Rounded(), kPaper.light).Size(Vec2(70));
    view.experienceLabel = AddText(root, "Experience", "0", kBody).At(ui::kRight, {-140, 0});

    const Widget reward = AddBox(root, "Reward").Size({300, 140}).At(ui::kLeft, {140, 0});
    const Widget card = AddPanel(reward, "Card", kGold, 40);
    const LayoutWidget content = AddRow(card.Part("Face"), "Content", kSmallGap);
    view.rewardImage = AddIcon(content, "coins", 92);
    view.rewardAmountLabel = AddText(content, "Amount", "0", kHeading);
    view.rewardAmountIcon = AddIcon(reward, "coin", 52).At(ui::kTopRight, {14, 14}).Hidden();
    view.rewardGroup = reward;
    view.coinParticles = AddResourceSwarm(reward, "coin", reward);

    const Widget claimed = AddPanel(root, "Claimed", kGreen, ui::kFullyRound).Size(Vec2(84));
    AddIcon(claimed.Part("Face"), "tick", 52);
    view.claimedMark = claimed.Hidden();
  });
}

/// A rank's badge, name and rarity, to the right of its step.
Template RankBadgeTemplate() {
  return Template("LeagueRank", [](GameObject& object) {
    const Widget root = ui::RectOf(object).gameObject();
    // With the pivot on the left, the badge's position is its point on the bar, and its 640 units
    // extend to the right of it.
    root.rect().pivot(ui::kLeft);
    root.Size({640, 230});
    auto& view = root.Add<LeaguesRankView>();

    const Widget plate = AddPanel(root, "Plate", kNavy, 56).Size({480, 180}).At(ui::kLeft, {120, 0});
    const ImageWidget badge = AddImage(root, "Badge", {}).Size(kBadgeSize).At(ui::kLeft, {70, 0});
    view.rankImage = badge;
    ui::Shine& shine = badge.Add<ui::Shine>();
    shine.shape = ui::Rounded(60);
    shine.color = WithAlpha(kWhite, 0.6f);
    view.shiny = badge.Add<ui::ShineSweep>();
    view.shiny->interval = 0.6f;

    const LayoutWidget text = AddColumn(plate.Part("Face"), "Text", 4).At(ui::kLeft, {150, 0});
    text->alignment = ui::kLeft;
    view.rankTitle = AddText(text, "Title", "", kHeading);
    view.rankTitle->maxWidth(300);
    view.percentageCaption = AddText(text, "Caption", "", kCaption);
    view.percentageCaption->maxWidth(300);
    view.furtherText = AddText(text, "Further", "", kCaption);
    view.furtherText->gameObject().SetActive(false);
  });
}

/// The player's ball, riding the top of the fill, with the experience beside it.
void AddPlayerMarker(Widget ladder, LeaguesProgressView& progress) {
  // The marker has no size, so its position is a single point: the ring and the ball are centred
  // on it and the pill hangs to its left.
  const Widget marker = AddBox(ladder, "Player").Size(Vec2(0));
  auto& view = marker.Add<LeaguesPlayerProgressView>();
  view.targetProgress = progress;
  const Widget pill =
      AddPanel(marker, "Pill", kGold, ui::kFullyRound).Size({250, 96}).At(ui::kRight, {-66, 0});
  pill.Add<LeaguesPlayerPill>().ladder = progress;
  const LayoutWidget text = AddRow(pill.Part("Face"), "Text", kSmallGap);
  AddLabel(text, "LEAGUES_YOU", kCaption);
  view.experienceLabel = AddText(text, "Experience", "0", kBody);
  view.experienceLabel->maxWidth(130);
  AddImage(marker, "Ring", ui::Rounded(), kGold.light).Size(Vec2(120));
  AddIcon(marker, "ball", 100);
  // The marker's view needs the ladder and the ladder needs the marker, so this last link closes
  // the circle once both exist.
  progress.playerProgress = view;
}

/// Trophies, stars and balls scattered over the sky.
void AddScenery(Widget backdrop) {
  const Widget scenery = AddBox(backdrop, "Scenery");
  auto& view = scenery.Add<LeaguesBackgroundView>();
  view.background = scenery;
  struct Piece {
    const char* icon;
    float x, y, scale;
  };
  const Piece pieces[] = {{"trophy", 0.14f, 0.78f, 2.4f},  {"star", 0.86f, 0.86f, 1.3f},
                          {"sparkle", 0.78f, 0.62f, 1.1f}, {"ball", 0.1f, 0.3f, 1.5f},
                          {"star", 0.2f, 0.52f, 0.9f},     {"sparkle", 0.9f, 0.2f, 1.4f},
                          {"stadium", 0.82f, 0.4f, 2.2f}};
  for (const Piece& piece : pieces) {
    // Images are 1000 across and their scale is passed on as a tenth: the trophy's 2.4 becomes
    // 0.24, which comes to 240.
    const ImageWidget image =
        AddImage(scenery, piece.icon, ui::Icon(piece.icon), WithAlpha(kWhite, 0.16f)).Size(Vec2(1000));
    // `x` is applied here as a share of the sky's width, 0.14 for the trophy. The anchor's height
    // stays at zero, and `y` is passed on to LeaguesBackgroundView instead.
    image.rect().anchorMin({piece.x, 0}).anchorMax({piece.x, 0});
    view.images.push_back(
        {.Image = image->transform(), .PositionX = piece.x, .PositionY = piece.y, .Scale = piece.scale / 10});
  }
}

Ref<LeagueUpOverlayPopup> AddRankUpOverlay(Widget parent) {
  const WindowWidget window = AddWindow(parent, "LeagueUpOverlay");
  window.Add<WindowAnimation>().background = AddDim(window, kDim).With<ui::CanvasGroup>();
  auto& overlay = window.Add<LeagueUpOverlayPopup>();

  // Stretched over the window behind the widgets added after it, so a touch beside the continue
  // button can land here, while one on that button goes to the button.
  const ButtonWidget background = AddBareButton(window, "LeagueUpBackground", Vec2(0)).Fill();
  overlay.backgroundButton = background;
  overlay.rays = AddRays(window, 1500).At(ui::kCenter, {0, 180});
  // Boxes without size mark where the confetti comes from: 60 above the window's top edge here,
  // and 60 under its bottom edge for the other.
  overlay.topConfetti =
      ui::AddParticles(AddBox(window, "Top").At(ui::kTop, {0, 60}).Size(Vec2(0)), "Confetti", Confetti());
  overlay.bottomConfetti = ui::AddParticles(AddBox(window, "Bottom").At(ui::kBottom, {0, -60}).Size(Vec2(0)),
                                            "Confetti", Confetti());

  const LayoutWidget column = AddColumn(window, "Column", kGap).At(ui::kCenter, {0, 120});
  const Widget title = AddBox(column, "Title").Size({900, 200});
  AddRibbon(title, "Ribbon", "LEAGUES_RANK_UP", kGold);
  overlay.title = title;

  const Widget icon = AddBox(column, "Icon").Size(Vec2(520));
  // The same view as on the ladder, but spread out: its picture is in this box and its labels are
  // in the description column. The shine and the further text are left unset.
  auto& rank = icon.Add<LeaguesRankView>();
  rank.rankImage = AddImage(icon, "Badge", {}).Size(Vec2(520));
  overlay.leagueIcon = icon;

  const LayoutWidget description = AddColumn(column, "Description", kSmallGap);
  rank.rankTitle = AddText(description, "RankName", "", kTitle);
  rank.percentageCaption = AddText(description, "Caption", "", kBody);
  AddLabel(description, "LEAGUES_RANK_UP_TEXT", kCaption);
  overlay.description = description;
  overlay.rankView = rank;

  const ButtonWidget button =
      AddButton(window, "LeagueUpContinue", {.label = "LEAGUES_CONTINUE", .size = kLargeButton});
  button.At(ui::kBottom, {0, 220}).With<UIScalingAnimation>(1.05f, 0.8f);
  overlay.continueButton = button;
  return overlay;
}

/// Above the ladder, the rank-up overlay that it opens.
void AddLeaguesWindow(GameUi& ui) {
  const WindowWidget window = AddWindow(ui.popups, "LeaguesWindow");
  window.Add<WindowAnimation>();
  window.With<ShowWindowOnShowLeagueRequest>();

  // The sky is the window's layer, which hides what else is up beneath it; the rank-up is a part of it.
  Toned(AddDim(window, kBlue.base), kBlue);
  const Widget sky = AddBox(window, "Room");
  AddScenery(sky);

  const Widget header = AddBox(sky, "Header").Dock(ui::kTop, 220, {.top = kTopBarHeight});
  AddRibbon(header, "Ribbon", "LEAGUES_TITLE", kPurple).Size({760, 190});
  const ButtonWidget back = AddIconButton(header, "LeaguesBack", "chevron", kRed);
  back.At(ui::kLeft, {kMargin, 0});
  // The chevron is turned round to point back. The turn is on the `Body`, so the button's own
  // placement is unaffected.
  back.Part("Body").rect().transform().localEulerAngles({0, 0, 180});
  back.With<ModalHardwareButton>();

  // The mask sits on this box and not on the larger viewport inside it, so the ladder is cut off
  // below the header and above the banner.
  const Widget view =
      AddBox(sky, "Scroll").Fill({.bottom = kBannerHeight, .top = kTopBarHeight + 240}).With<ui::Mask>();
  auto& scroll = view.Add<ui::ScrollRect>();
  scroll.horizontal = false;
  // The content reaches a margin beyond either end of the ladder; the view that it scrolls in reaches as far
  // beyond the window, less a little, so that the ends stop just inside it.
  const Widget reach = AddBox(view, "Reach").Fill(ui::Insets::Sides(0, kLadderEnd - kLadderMargin));
  // The viewport reaches 810 beyond the masked view at either end (190 - 1000). Scrolled fully
  // down, the content begins 810 below the view and the ladder's foot, 1000 higher, rests 190
  // inside it.
  scroll.viewport = reach.rect();
  const Widget content = AddBox(reach, "Ladder");
  // Stretched to the width and pivoted at the bottom, so a change of height grows the content
  // upwards and leaves the ladder's foot where it is.
  content.rect().anchorMin({0, 0}).anchorMax({1, 0}).pivot(ui::kBottom);
  // No extra width, and 4000 as a first height, before ResizeRectToLeaguesStepsUISize has its
  // turn.
  content.rect().sizeDelta({0, 4000}).anchoredPosition({0, 0});
  content.With<ResizeRectToLeaguesStepsUISize>();
  scroll.content = content.rect();

  const Widget bar = AddImage(content, "Bar", ui::Rounded(), kInk).Size({kBarWidth, 1000});
  // The bar is set 200 left of centre, which leaves the wider side for the rewards and the rank
  // badges.
  bar.rect().Anchor(ui::kBottom, {-200, kLadderMargin});
  AddImage(bar, "Track", ui::Rounded(), kNavy.lip).Fill(ui::Insets::All(kRim));
  const ImageWidget fill = Toned(AddImage(bar, "Fill", ui::Rounded()), kGreen);
  fill.Fill(ui::Insets::All(kRim)).rect().pivot(ui::kBottom);
  // Progress is shown by cutting the image from the bottom and not by resizing it; it starts
  // empty.
  fill->fillMethod = ui::FillMethod::FromBottom;
  fill->fillAmount = 0;

  auto& progress = content.Add<LeaguesProgressView>();
  progress.barBackground = bar.rect();
  progress.progressBarFillMask = fill;
  // Both containers are points at the bar's foot, so the steps and ranks in them can be placed by
  // their height above it. Added after the fill, they are drawn over it, ranks on top.
  progress.stepContainer = AddBox(bar, "Steps").Size(Vec2(0)).At(ui::kBottom).rect().transform();
  progress.rankContainer = AddBox(bar, "Ranks").Size(Vec2(0)).At(ui::kBottom).rect().transform();
  progress.stepTemplate = StepMarkerTemplate();
  progress.rankTemplate = RankBadgeTemplate();
  // The coins' flight ends at the icon of the top bar's counter, which the GameUi constructor has
  // already built.
  progress.coinsAnimEndRect = ui.coins.icon.rect();
  AddPlayerMarker(content, progress);
  // The player's marker is in neither container, so it is not among what this hides at the edges.
  view.Add<HideCutAtViewEdges>().containers = {progress.stepContainer, progress.rankContainer};

  auto& leagues = window.Add<LeaguesWindow>();
  leagues.backButton = back;
  leagues.scrollView = scroll;
  leagues.progressView = progress;
  leagues.overlay = AddRankUpOverlay(window);
}

/// The badge, the bar towards the next rank and the experience, on a pill.
WidgetOf<LeaguesWidgetView> AddLeaguesWidget(Widget parent, const std::string& name, bool isButton) {
  const ButtonWidget button = AddBareButton(parent, name, kLeaguesWidget);
  auto& view = button.Add<LeaguesWidgetView>();
  // The widget is built on a button in both uses; this flag tells the view which of the two it is.
  view.isButtonWidget = isButton;
  const Widget body = button.Part("Body");
  AddPanel(body, "Plate", kNavy, ui::kFullyRound).Fill({60, 10, 0, 10});
  view.leagueIcon = AddImage(body, "Badge", {}).Size(Vec2(150)).At(ui::kLeft);
  const Bar bar = AddBar(body, "Progress", {330, 46});
  bar.root.At(ui::kLeft, {170, -22});
  bar.fill->fillMethod = ui::FillMethod::FromLeft;
  view.currentLeagueProgress = bar.fill;
  const LayoutWidget experience = AddRow(body, "Experience", kSmallGap).At(ui::kLeft, {170, 30});
  view.XPIconTransform = AddIcon(experience, "xp", 64).rect().transform();
  view.experienceLabel = AddText(experience, "Amount", "0", kBody);

  const Widget dot = AddPanel(body, "Notification", kRed, 28).Size({56, 62}).At(ui::kTopRight, {6, 8});
  AddText(dot.Part("Face"), "Mark", "!", kCaption);
  dot.Add<UIScalingAnimation>(1.2f, 0.5f);
  view.notification = dot.Hidden();
  // Turns the button's object into a handle of the view added above, which is what the two
  // controllers are given.
  return button.object();
}

/// The experience widget that flies in during play whenever experience is earned.
void AddLeaguesHud(GameUi& ui) {
  const Widget hud = AddBox(ui.overlay, "LeaguesHud")
                         .Size({kLeaguesWidget.x, 160})
                         .At(ui::kTop, {0, -kTopBarHeight - kSmallGap});
  hud.With<ui::CanvasGroup>();
  auto& controller = hud.Add<LeaguesWidgetController>();
  controller.view = AddLeaguesWidget(hud, "LeaguesHudWidget", false);
  controller.anchor = AddBox(hud, "Anchor").Size(Vec2(0)).At(ui::kTop, {0, 700}).rect().transform();
  // A second experience icon, a child of the hud and not of the widget, so it can stay in place
  // while the widget moves.
  controller.staticXpIcon = AddIcon(hud, "xp", 64);
}

}  // namespace

void AddLeaguesScreens(GameUi& ui) {
  AddLeaguesWindow(ui);

  // The window, the readout and the hud are built whether or not the leagues are on: the check
  // below concerns the button alone.
  const ButtonWidget open = AddRoomButton(ui, "LeaguesButton", "trophy", "LEAGUES_BUTTON");
  open.With<ShowLeagueWindowButton>();
  // Without the leagues its holder goes too, so that the side buttons close up.
  if (!LeaguesOn()) open->transform().parent()->gameObject().SetActive(false);

  // The holder carries the PopIn and the controller, and the widget is a child of it, which the
  // controller can switch off without stopping itself.
  const Widget holder = AddMenuReadout(ui, "LeaguesHolder", {kLeaguesWidget.x, 160}).With<PopIn>(0.3f);
  const WidgetOf<LeaguesWidgetView> widget = AddLeaguesWidget(holder, "LeaguesWidget", true);
  holder.Add<LeaguesWidgetMainMenuController>().view = widget;
  AddLeaguesHud(ui);
}

}  // namespace toepoke
