/*
 * Builds the screens around the diorama and its currency, drawn as bricks: an upgrade window for
 * its own game state, a reward popup, a readout in the main menu and a line for the bonus panel.
 * The widgets are assembled here and assigned to the fields of view components, which hold the
 * behaviour. The progress card receives templates rather than finished bars, so that its widget
 * can make its own. AddDioramaHaul is separate from AddDioramaScreens and works on a bonus panel
 * that its caller supplies.
 */
#include "content/ui/diorama_screens.h"

#include "content/sound/game_sounds.h"
#include "content/ui/celebration.h"
#include "content/ui/main_menu.h"
#include "content/ui/wallet_hud.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scene_views.h"
#include "progression/diorama/diorama_views.h"
#include "progression/resources/resource_views.h"
#include "ui/counters/counters.h"
#include "ui/effects/looping_motion.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr float kMark = 76;
const Vec2 kBarSize{96, 30};

// A round mark with two faces in the same place, a tick for a finished segment and a brick for one
// still to build. Both are created here, and the status widget is given both to choose between.
Template SegmentStatus() {
  return {"SegmentStatus", [](GameObject& object) {
            const Widget mark = Widget(object).Size(Vec2(kMark));
            auto& status = mark.Add<DioramaSegmentStatusWidget>();
            const Widget done = AddPanel(mark, "Finished", kGreen, ui::kFullyRound);
            AddIcon(done.Part("Face"), "tick", 40);
            status.finishedObject = done;
            const Widget open = AddPanel(mark, "NotFinished", kSlate, ui::kFullyRound);
            AddIcon(open.Part("Face"), "brick", 40, WithAlpha(kWhite, 0.8f));
            status.notFinishedObject = open;
          }};
}

Template SegmentBar() {
  return {"SegmentBar", [](GameObject& object) {
            const Widget root = Widget(object).Size(kBarSize);
            const Bar bar = AddBar(root, "Bar", kBarSize, kGold);
            // Starts empty, so a new bar shows no progress before its widget sets the fill.
            bar.fill->fillAmount = 0;
            root.Add<DioramaProgressWidgetBar>().fill = bar.fill;
          }};
}

/// The name of the diorama over a row of its segments.
void AddProgress(Widget parent) {
  const LayoutWidget card = AddPill(parent, "DioramaProgress");
  card->spacing = kSmallGap;
  const LayoutWidget column = AddColumn(card, "Column", 4);
  auto& widget = column.Add<DioramaProgressWidget>();
  widget.nameLabel = AddText(column, "Name", "", kBody);
  widget.nameLabel->maxWidth(800);
  const LayoutWidget row = AddRow(column, "Segments", 4);
  // The widget gets this row and the two templates to fill it from, so the number of segments need
  // not be known here.
  widget.barsContainer = row.rect().transform();
  widget.barPrefab = SegmentBar();
  widget.segmentStatusWidgetPrefab = SegmentStatus();
}

Counter AddBricks(Widget parent, const std::string& name) {
  Counter bricks = AddCounter(parent, name, "brick", 260);
  return bricks;
}

void AddUpgradeWindow(GameUi& ui) {
  // This window belongs to the game state and is shared with whoever else adds to it, so the
  // content goes in a box of its own with its own canvas.
  const WindowWidget window = ui.screen(GameState::DioramaUpgrade);
  const Widget content = AddBox(window, "DioramaUpgrade").With<ui::Canvas>();
  const Widget group = AddGroup(content, "Main");
  const LayoutWidget column = AddColumn(group, "Column", kGap).At(ui::kTop, {0, -kTopBarHeight - kGap});
  AddRibbon(column, "Title", "DIORAMA_BUILDING", kBlue).With<PopIn>();
  AddProgress(column);
  const LayoutWidget pill = AddPill(column, "Pouring");
  AddIcon(pill, "brick", 96).With<UIScalingAnimation>(1.1f, 0.4f);
  const TextWidget amount = Toned(AddText(pill, "DioramaAmount", "0", kTitle), kGold);
  auto& particles = ui::AddParticles(pill, "PouredBricks", Sparkles(), ui::Icon("brick"));

  // The button has a group apart from `Main`, so the prompt can fade without the title, the
  // progress and the amount.
  const Widget prompt = AddGroup(content, "Prompt").Size(kLargeButton).At(ui::kBottom, {0, kLargeGap * 4});
  const ButtonWidget build =
      AddButton(prompt, "DioramaBuild", {.label = "DIORAMA_BUILD", .icon = "brick", .size = kLargeButton});

  auto& view = window.Add<DioramaUpgradeWindow>();
  view.canvas = content;
  view.mainCanvasGroup = group;
  view.amountLabel = amount;
  view.particles = particles;
  view.upgradeDioramaPopupGroup = prompt;
  view.upgradeDioramaButton = build;
}

/// A reward of diorama currency, with a video that doubles it.
void AddRewardWindow(GameUi& ui) {
  const Widget root = AddBox(ui.popups, "DioramaReward").With<ui::Canvas>();
  auto& view = root.Add<DioramaCurrencyRewardView>();
  view.canvas = root;
  const Widget main = AddGroup(root, "Main");
  view.mainCanvasGroup = main;
  AddDim(main);
  const LayoutWidget card = AddCard(main, "Card", kPaper);
  card->minSize.x = kCardWidth;
  card->padding = ui::Insets::All(kLargeGap);
  card->spacing = kGap;
  view.panelRect = card.rect().transform();
  AddLabel(card, "DIORAMA_REWARD", kInkHeading);
  const LayoutWidget row = AddRow(card, "Amount", kSmallGap);
  AddIcon(row, "brick", 140);
  view.rewardAmountLabel = Toned(AddText(row, "RewardAmount", "0", kHeadline), kGold);
  view.particles = ui::AddParticles(row, "RewardBricks", Sparkles(), ui::Icon("brick"));
  const Widget counter = AddGroup(card, "Wallet");
  const Counter bricks = AddBricks(counter, "DioramaWallet");
  auto& currency = counter.Add<DioramaCurrencyView>();
  currency.canvasGroup = counter;
  currency.label = bricks.amount;
  view.currencyView = currency;

  // The two buttons sit in separate groups, so that the view can show the way out at another
  // moment than the video offer.
  const Widget multiplyGroup = AddGroup(card, "MultiplyGroup");
  view.multiplyRewardButtonCanvasGroup = multiplyGroup;
  view.multiplyRewardButton =
      AddButton(multiplyGroup, "DioramaMultiply", {.label = "DIORAMA_DOUBLE", .tone = kGold, .video = true});
  const Widget closeGroup = AddGroup(card, "CloseGroup");
  view.closeButtonCanvasGroup = closeGroup;
  view.closeButton = AddTextButton(closeGroup, "DioramaRewardClose", "RESULT_NO_THANKS", kInkHeading);
}

}  // namespace

// Adds the panel component to `bonus` itself and the visible line to a pill inside it, which pops
// in after `delay`. The pill shows the round's bricks, a chevron and the wallet's total, in that
// order.
BonusLevelGameOverPanel_Diorama& AddDioramaHaul(Widget bonus, float delay) {
  auto& panel = bonus.Add<BonusLevelGameOverPanel_Diorama>();
  const LayoutWidget pill = AddPill(bonus, "BrickHaul").With<PopIn>(delay);
  auto& collecting = pill.Add<CollectResourcesPanel>();
  collecting.myCanvasGroup = pill.object().AddComponent<ui::CanvasGroup>();
  AddIcon(pill, "brick", 90);
  // Makes one of the two numbers and returns the counter on it. Capturing the pill by reference is
  // enough, as the lambda is used only before this function returns.
  const auto counter = [&pill](const std::string& name) -> Ref<AnimatedCounter> {
    const TextWidget number = Toned(AddText(pill, name, "0", kHeading), kGold);
    number->maxWidth(260);
    return &number.Add<AnimatedCounter>();
  };
  collecting.roundCounter = counter("BonusBricksLeft");
  AddIcon(pill, "chevron", 56);
  collecting.globalCounter = counter("BonusBricksTotal");
  collecting.animation = AddResourceSwarm(pill, "brick", pill);
  collecting.particleSound = AddSound(pill, Sfx::Gem);
  panel.collectDioramasGroup = collecting;
  // The panel and the collector share this one counter, so it has to be assigned to `collecting`
  // first.
  panel.globalDioramasCounter = collecting.globalCounter;
  return panel;
}

void AddDioramaScreens(GameUi& ui) {
  AddUpgradeWindow(ui);
  AddRewardWindow(ui);
  const Widget holder = AddMenuReadout(ui, "DioramaWallet", {240, 110}).With<ui::CanvasGroup>();
  // The currency view hears of pickups only; this readout has to follow what the building spends too.
  AddCounter(holder, "DioramaBricks", "brick", holder.rect().size().x)
      .amount.With<ResourceLabel>(ResourceType::Diorama);
  // The selector goes on the row of readouts, outside the holder that it switches, so it stays
  // active when the holder is off. That row is looked up by name, so the main menu must have it by
  // now.
  ui.screen(GameState::MainMenu).Part("Readouts").Add<DioramaABTestObjectSelector>().dioramaObjects = {
      holder};
}

}  // namespace toepoke
