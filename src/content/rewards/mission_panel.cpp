#include "content/rewards/achievements.h"
#include "content/rewards/rewards.h"
#include "content/sound/game_sounds.h"
#include "content/ui/celebration.h"
#include "content/ui/main_menu.h"
#include "content/ui/navigation.h"
#include "content/ui/wallet_hud.h"
#include "engine/ui/scene_views.h"
#include "framework/remote_config/progression.h"
#include "framework/remote_config/remote.h"
#include "framework/windows/canvas_group_animation.h"
#include "progression/coin_flows/coin_flow.h"
#include "ui/activators/switch_activators.h"
#include "ui/effects/looping_motion.h"
#include "ui/menu/bottom_menu_views.h"
#include "ui/menu/menu_panels.h"
#include "ui/menu/navigation_bar.h"
#include "ui/paging/page_views.h"
#include "ui/paging/scroll_rect_swipe.h"
#include "ui/windows/window_reactions.h"

namespace toepoke {
namespace {

using namespace theme;
using MainMenuV2Activator = WhenRemoteFlagIs<&MainMenuV2Config::isEnabled>;

constexpr AchivementType kRows[] = {AchivementType::FirstLogin,        AchivementType::ScoreGoals,
                                    AchivementType::ScorePerfectGoals, AchivementType::Tackles,
                                    AchivementType::TournamentWins,    AchivementType::CompletedZones};
const Vec2 kRow{960, 178};
const Vec2 kPages{kRow.x, 6 * kRow.y + 5 * kSmallGap};
const Vec2 kTab{(kRow.x - 2 * kSmallGap) / 3, 136};
constexpr float kMiddle = 480;
struct PageKind {
  AchivementType type;
  const char* title;
  const Tone* tone;
};
const PageKind kPageKinds[] = {{AchivementType::NormalAchivement, "ACHIEVEMENT_NORMAL", &kBlue},
                               {AchivementType::EpicAchivement, "ACHIEVEMENT_EPIC", &kPurple},
                               {AchivementType::HeroicAchivement, "ACHIEVEMENT_HEROIC", &kGold}};
const Vec2 kAchievementPage{kRow.x, 2 * kRow.y + 2 * kSmallGap + 202};

Widget AddBadge(Widget row, const Tone& tone) {
  return Toned(AddImage(row, "Badge", ui::Rounded(ui::kFullyRound)), tone).Size(Vec2(128));
}

Widget AddReward(Widget parent, const std::string& name, Ref<ui::Text>& amount) {
  const LayoutWidget reward = AddRow(parent, name, 6);
  AddIcon(reward, "coin", 56);
  amount = Toned(AddText(reward, "Amount", "", kBody), kGold);
  amount->maxWidth(150);
  return reward;
}

/// The badge, then room for what the row's states show.
std::pair<Widget, Widget> AddLine(Widget face, const Tone& tone) {
  const LayoutWidget line = AddRow(face, "Line", kGap);
  const Widget badge = AddBadge(line, tone);
  return {badge, AddBox(line, "States").Size({kMiddle + kGap + 250, 140})};
}

/// A middle and a right-hand part, side by side.
std::pair<Widget, Widget> AddState(Widget states, std::string name) {
  const LayoutWidget state = AddRow(states, std::move(name), kGap);
  return {AddBox(state, "Middle").Size({kMiddle, 140}), AddBox(state, "Right").Size({250, 140})};
}

/// A description over a bar that holds its count.
Bar AddProgress(Widget middle, Ref<ui::Text>& description, const Tone& tone) {
  const LayoutWidget stack = AddColumn(middle, "Stack", 12);
  description = AddText(stack, "Description", "", kInkBody);
  description->maxWidth(kMiddle);
  return AddBar(stack, "Bar", {kMiddle, 44}, tone);
}

/// A line with the current tier of one counter, as the menu's missions panel shows it.
void AddMissionItem(Widget column, AchivementType type, Ref<CoinFlowManager> flow) {
  const Widget row = AddPanel(column, "Mission" + EnumName(type), kPaper, 40).Size(kRow);
  auto& view = row.Add<MissionItemView>();
  view.achivementType = type;
  view.achivementTypeName = TierIndexKey(type);
  view._coinFlowManager = flow;
  const auto [badge, states] = AddLine(row.Part("Face"), kBlue);
  view._missionIcon = AddIcon(badge, "ball", 84);

  const auto [counting, waiting] = AddState(states, "InProgress");
  view._inProgressStateContainer = counting.object().transform().parent()->gameObject();
  const Bar bar = AddProgress(counting, view._descriptionInProgress, kGreen);
  view._progressBar = bar.fill;
  view._progressDescription = AddText(bar.root, "Progress", "", kCaption);
  AddReward(waiting, "Reward", view._rewardAmountInProgress);

  const auto [done, claim] = AddState(states, "Claim");
  view._claimStateContainer = done.object().transform().parent()->gameObject();
  view._claimStateContainer->SetActive(false);
  view._descriptionClaim = AddText(done, "Description", "", kInkBody);
  view._descriptionClaim->maxWidth(kMiddle);
  const ButtonWidget button = AddButton(claim, "Claim" + EnumName(type), {.size = {250, 120}});
  button.With<UIScalingAnimation>(1.05f, 0.6f);
  AddReward(button.Part("Content"), "Reward", view._rewardAmountClaim);
  view._claimButton = button;
}

/// The same line in the older menu, which looks its tier up again on each opening. Gives its claim button.
Ref<ui::Button> AddTypeRow(Widget column, AchivementType type, Ref<CoinFlowManager> flow) {
  const Widget row = AddPanel(column, "Row" + EnumName(type), kPaper, 40).Size(kRow);
  auto& view = row.Add<AchivementTypeView>();
  view.achivementType = type;
  view.achivementTypeName = TierIndexKey(type);
  view.bgSprites = {"star_slot", "star_slot", "star"};
  view.coinFlowManager = flow;
  const auto [badge, states] = AddLine(row.Part("Face"), kPurple);
  view.background = AddIcon(badge, "star_slot", 128);
  view.image = AddIcon(badge, "ball", 76);
  const auto [middle, right] = AddState(states, "State");
  // The claim button takes the right-hand part, so the reward stands beside the bar.
  const LayoutWidget stack = AddColumn(middle, "Stack", 12);
  view.descriptionText = AddText(stack, "Description", "", kInkBody);
  view.descriptionText->maxWidth(kMiddle);
  const LayoutWidget line = AddRow(stack, "Line", kSmallGap);
  const Bar bar = AddBar(line, "Bar", {kMiddle - 150 - kSmallGap, 44}, kGold);
  view.stateGroup = bar.root;
  view.slider = bar.fill;
  view.stateText = AddText(bar.root, "State", "", kCaption);
  const Widget slot = AddBox(line, "RewardSlot").Size({150, 60});
  AddReward(slot, "Reward", view.rewardText);
  view.rewardGroup = slot;
  view.completedImage = AddIcon(right, "tick", 96);
  const ButtonWidget claim =
      AddButton(right, "Claim" + EnumName(type), {.label = "MISSION_CLAIM", .size = {250, 140}});
  view.claimButton = claim;
  view.claimButtonText = claim.Part("Label").object().GetComponent<ui::Text>();
  return claim;
}

/// The older menu's rows, two to a page, on pages that swipe sideways, with a burst of confetti for a claim.
void AddAchievementPages(WindowWidget missions, Ref<CoinFlowManager> flow) {
  const LayoutWidget column = AddColumn(missions, "Achievements", kGap).At(ui::kTop);
  ShowWhen<MainMenuV2Activator>(column, false);
  const Widget pager = AddBox(column, "Pager").Size(kAchievementPage).With<ui::Mask>();
  auto& swipe = pager.Add<ScrollRectSwipe>();
  swipe.vertical = false;
  const Widget strip = AddBox(pager, "Pages")
                           .Size({kAchievementPage.x * std::size(kPageKinds), kAchievementPage.y})
                           .At(ui::kLeft);
  // Each opening puts the strip's foot a quarter of its height below the point that it stands on.
  strip.rect().pivot({0, 0.25f}).anchoredPosition({0, -0.25f * kAchievementPage.y});
  swipe.content = strip.rect();
  std::size_t row = 0;
  for (std::size_t i = 0; i < std::size(kPageKinds); ++i) {
    const auto& [type, title, tone] = kPageKinds[i];
    const Widget page = AddBox(strip, EnumName(type) + "Page").Size(kAchievementPage).At(ui::kLeft);
    page.rect().anchoredPosition({kAchievementPage.x * i, 0});
    page.Add<AchivementPageView>().achivementType = type;
    const LayoutWidget sheet = AddColumn(page, "Rows", kSmallGap).At(ui::kTop);
    AddRibbon(sheet, "Name", title, *tone);
    auto& confetti = page.Add<AchivementConfettiView>();
    confetti.confetti = ui::AddParticles(page, "Confetti", Confetti()).gameObject();
    confetti.confetti->SetActive(false);
    for (const std::size_t end = row + std::size(kRows) / std::size(kPageKinds); row < end; ++row) {
      const Ref<ui::Button> claim = AddTypeRow(sheet, kRows[row], flow);
      claim->onClick.Add(&confetti, [&confetti] { confetti.EnableConfetti(true); });
    }
  }
  pager.Add<SelectAchivementPage>().scrollRectSwipe = swipe;

  auto& dots = AddPageDots(AddPill(column, "Swipe"), swipe);
  missions->Opened().Add(&dots, &PageDotsIndicator::OnClick);
}

const std::shared_ptr<CanvasGroupAnimation>& PageFade() {
  static const std::shared_ptr<CanvasGroupAnimation> fade = [] {
    auto quick = std::make_shared<CanvasGroupFadeAnimation>();
    quick->duration = 0.15f;
    return quick;
  }();
  return fade;
}

/// A page of the panel, and its tab: a button while another page shows, a lit plate while its own does.
WindowWidget AddPage(Widget pages, Widget tabs, const std::string& name, const std::string& titleCode) {
  const WindowWidget page = AddWindow(pages, name);
  // The pages share their place, so only the one that comes fades; the one that goes is gone at once.
  page.Add<AnimateWindowOpenClose>().animationOpen = PageFade();
  const Widget tab = AddBox(tabs, name + "Tab").Size(kTab);
  const Widget lit = AddPanel(tab, "Lit", kGold, 40);
  AddLabel(lit.Part("Face"), titleCode, kCaption)->maxWidth(kTab.x - kGap);
  const ButtonWidget button = AddButton(tab, name + "Button", {.tone = kBlue, .size = kTab});
  AddLabel(button.Part("Content"), titleCode, kCaption)->maxWidth(kTab.x - kGap);
  button.Add<OpenWindowButton>().Window = page;
  auto& indicator = tab.Add<WindowStateIndicator>();
  indicator.Window = page;
  indicator.ActiveState = lit;
  indicator.InactiveState = button;
  lit.object().SetActive(false);
  return page;
}

void AddMissionsDot(GameUi& ui, Ref<GUI::Window> panel) {
  const Ref<GameObject> tab = ui.screen(GameState::MainMenu).object().FindChild("MissionsTab");
  if (!tab) return;
  const Widget dot =
      AddPanel(Widget(*tab), "Dot", kRed, ui::kFullyRound).Size(Vec2(52)).At(ui::kTopRight, {-70, -14});
  AddText(dot.Part("Face"), "Mark", "!", kCaption);
  dot.Add<UIScalingAnimation>(1.2f, 0.5f);
  dot.Add<MissionsButtonIndicator>().MissionWindow = panel;
}

/// In the older menu, the way to the achievements from the stadium, with a bubble for each tier completed.
void AddAchievementRoomButton(GameUi& ui) {
  const ButtonWidget button = AddRoomButton(ui, "AchievementRoomButton", "medal_gold", "ACHIEVEMENT_ROOM");
  OpenTabOnClick(ui, button, MainMenuV2State::Missions);
  const Widget bubble = AddPanel(button, "Bubble", kRed, 28).Size({56, 62}).At(ui::kTopRight, {16, 18});
  AddText(bubble.Part("Face"), "Mark", "!", kCaption);
  bubble.Add<UIScalingAnimation>(1.2f, 0.5f);
  GameObject& holder = button->transform().parent()->gameObject();
  auto& view = holder.AddComponent<AchivementRoomButton>();
  view.buttonContainer = button;
  view.button = button;
  view.notificationBubble = bubble;
  ShowWhen<MainMenuV2Activator>(holder, false);
}

}  // namespace

void AddMissionsPanel(GameUi& ui) {
  const Widget panels = ui.screen(GameState::MainMenu).Part("Panels");
  const WindowWidget panel = AddWindow(Widget(panels), "MissionsPanel");
  panel.Add<MainMenuV2StateWindow>().state = MainMenuV2State::Missions;
  const LayoutWidget column = AddColumn(panel, "Column", kSmallGap).At(ui::kTop, {0, -kTopBarHeight});
  column.With<ui::ShrinkToFit>();
  const LayoutWidget tabs = AddRow(column, "Tabs", kSmallGap).With<PopIn>(0.05f);
  const Widget pages = AddBox(column, "Pages").Size(kPages);
  // The pages are drawn only while the panel shows, and it always opens on the missions.
  pages.Add<DisableSelfGOWhenWindowClosed>().TriggerWindow = panel;
  const WindowWidget missions = AddPage(pages, tabs, "MissionsPage", "MISSION_TITLE");
  // The pages are back before the first of them opens, so that what it starts as it opens can run.
  panel.Add<ShowBGOnWindowOpened>().bgToOpen = pages;
  panel.Add<OpenWindowOnSelfOpened>().WindowToOpen = missions;
  const WindowWidget trophies = AddPage(pages, tabs, "TrophiesPage", "TROPHY_ROOM");
  const WindowWidget champions = AddPage(pages, tabs, "ChampionsPage", "MENU_CHAMPIONS");
  missions.Add<CloseSelfWhenOtherOpened>().OthersToReact = {trophies, champions};
  trophies.Add<CloseSelfWhenOtherOpened>().OthersToReact = {missions, champions};
  champions.Add<CloseSelfWhenOtherOpened>().OthersToReact = {missions, trophies};
  missions->SetActive(true);

  // Each page's rows and shelves are built when it first opens: many players never open them.
  const Ref<CoinFlowManager> flow = AddCoinFlow(ui, "MissionsFlow");
  missions->BuildOnFirstOpening([missions, flow] {
    const LayoutWidget items = AddColumn(missions, "Items", kSmallGap).At(ui::kTop);
    ShowWhen<MainMenuV2Activator>(items);
    float delay = 0.1f;
    for (const AchivementType type : kRows) {
      AddMissionItem(items, type, flow);
      items->transform()
          .GetChild(items->transform().childCount() - 1)
          .gameObject()
          .AddComponent<PopIn>(delay);
      delay += 0.05f;
    }
    AddAchievementPages(missions, flow);
  });
  trophies->BuildOnFirstOpening([trophies] { AddTrophyShelf(trophies); });
  champions->BuildOnFirstOpening([champions] { AddChampionShelf(champions); });
  // Seeing the trophies here is seeing them: the bubble on the trophy room's button goes.
  if (const Ref<GameObject> button = ui.screen(GameState::MainMenu).object().FindChild("TrophyRoomButton")) {
    trophies.Add<CloseGameObjectWhenSelfOpened>().objectToClose = button->FindChild("Bubble");
  }
  AddMissionsDot(ui, panel);
  AddAchievementRoomButton(ui);
}

void AddAchievementPopup(GameUi& ui) {
  const Popup popup = AddPopup(ui.popups, "AchievementPopup", "ACHIEVEMENT_TITLE", true, kPurple);
  auto& view = popup.window.Add<AchivementUnlockedPopup>();
  view.window = popup.window;
  const Widget prize = AddBox(popup.body, "Prize").Size({700, 520});
  AddRays(prize, 760);
  auto& picture = AddBox(prize, "Ball").Add<ui::ModelView>();
  view.modelPivot = picture.CreateStage({0, 0, -3.2f}, {0, 0, 0}, 30).AddChild("Pivot").transform();
  view.modelPivot->gameObject().AddComponent<Rotate>().amount = {0, 40, 0};
  const Widget line = AddRow(popup.body, "Deed", kSmallGap);
  view.icon = AddIcon(line, "trophy", 80);
  view.descriptionText = AddText(line, "Description", "", kInkHeading);
  view.descriptionText->maxWidth(640);
  AddParagraph(popup.body, "ACHIEVEMENT_TEXT", 720);
  ui::AddParticles(prize, "Confetti", Confetti());
}

void AddAchievementNotice(GameUi& ui) {
  const Widget holder = AddBox(ui.screen(GameState::MainMenu), "AchievementNotice").Size({0, 260});
  // The upgrade panels fill the menu's upper half, so with them it waits over the title, under the top bar.
  if (Remote<MetaUpgradesConfig>().isEnabled) {
    holder.At(ui::kTopRight, {0, -kTopBarHeight - kSmallGap});
  } else {
    holder.At(ui::kRight, {0, 330});
  }
  const Widget container = AddBox(holder, "Container").Size(Vec2(0));
  auto& view = holder.Add<AchivementNotificationView>();
  view.container = container->transform();
  // Off the screen when the container stands at 100, and showing its first 240 units at -140.
  constexpr float kWidth = 380, kShown = 240;
  const Widget banner =
      AddPanel(container, "Banner", kGold, 40).Size({kWidth, 260}).At(ui::kCenter, {kWidth / 2 - 100, 0});
  const LayoutWidget content = AddColumn(banner.Part("Face"), "Content", 4).At(ui::kLeft, {20, 0});
  view.image = AddIcon(content, "ball", 96);
  view.text = AddText(content, "Text", "", kCaption);
  view.text->maxWidth(kShown - 40);
}

}  // namespace toepoke
