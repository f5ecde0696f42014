/*
 * Builds two upgrade panels in the main menu's header and the line of text that announces an
 * upgrade, all behind one remote switch. A template lays out each panel and hands its labels,
 * buttons and sound to the `Panel` component that runs it. The whole panel is a button, and the
 * buy and video buttons inside it only pass their clicks on to it, so there is a single path to a
 * purchase.
 */
#include "content/ui/upgrade_panels.h"

#include "content/sound/game_sounds.h"
#include "framework/remote_config/progression.h"
#include "progression/upgrades/meta_upgrades.h"

namespace toepoke {
namespace {

using namespace theme;

/// Narrow enough to stand between the main menu's two columns of side buttons.
const Vec2 kPanel{640, 140};
const Vec2 kBuyButton{240, 108};

template <class Panel>
Panel& AddUpgradePanel(Widget column, const std::string& name, const std::string& icon,
                       const std::string& title, const Tone& tone) {
  const ButtonWidget whole = AddBareButton(column, name, kPanel);
  auto& panel = whole.Add<Panel>();
  panel.wholePanelButton = whole;
  const Widget card = AddPanel(whole.Part("Body"), "Card", tone, kRadius);
  const Widget face = card.Part("Face");
  const LayoutWidget heading = AddRow(face, "Heading", kSmallGap).At(ui::kLeft, {kGap, 0});
  AddIcon(heading, icon, 84);
  const LayoutWidget words = AddColumn(heading, "Words", 0);
  words->alignment = ui::kLeft;
  // Leaves 640 - 240 - 180 = 220 for the title, so that a long translation stays clear of the buy
  // button.
  AddLabel(words, title, kBody)->maxWidth(kPanel.x - kBuyButton.x - 180);
  const LayoutWidget level = AddRow(words, "Level", 8);
  AddLabel(level, "UPGRADE_LEVEL", kCaption);
  panel.levelLabel = AddText(level, "Value", "1", kCaption);
  // Decided at compile time: `incomeMultiplierLabel` is touched only for the income panel, so the
  // other panel type need not have such a member.
  if constexpr (std::is_same_v<Panel, IncomeUpgradePanel>) {
    panel.incomeMultiplierLabel = Toned(AddText(level, "Multiplier", "", kCaption), kGold);
  }

  const Widget buttons = AddBox(face, "Buttons").Size(kBuyButton).At(ui::kRight, {-kSmallGap, 0});
  const ButtonWidget buy = AddButton(buttons, name + "Buy", {.tone = kGreen, .size = kBuyButton});
  panel.priceLabel = AddText(buy.Part("Content"), "Price", "", kBody);
  panel.upgradeButton = buy;
  // Has the same size and place as the buy button and would cover it, so it starts hidden.
  const ButtonWidget video = AddButton(
      buttons, name + "Video", {.label = "SHOP_FREE", .tone = kGold, .size = kBuyButton, .video = true});
  panel.rvUpgradeButton = video;
  video.object().SetActive(false);
  // The inner buttons stand for the panel, which does the buying.
  for (const ButtonWidget& inner : {buy, video}) {
    // Holds a `Ref` by value, because `whole` is a local that is gone by the time of a click.
    inner->onClick.Add(&panel, [whole = Ref<ui::Button>(whole)] { whole->Submit(); });
  }
  panel.upgradeSfx = AddSound(whole.object().AddChild("Sound"), Sfx::Unlock);
  return panel;
}

}  // namespace

void AddUpgradePanels(GameUi& ui) {
  // Read once, while the UI is built. When it is off, neither the panels nor the announcement
  // exist.
  if (!Remote<MetaUpgradesConfig>().isEnabled) return;
  // At the foot of the header, under the readouts.
  const Widget header = ui.screen(GameState::MainMenu).Part("Header");
  const LayoutWidget column = AddColumn(header, "Upgrades", kSmallGap).With<PopIn>(0.35f);
  column->padding.top = kSmallGap;
  AddUpgradePanel<BallUpgradePanel>(column, "BallUpgrade", "steel_ball", "UPGRADE_BALL", kPurple);
  AddUpgradePanel<IncomeUpgradePanel>(column, "IncomeUpgrade", "coins", "UPGRADE_INCOME", kBlue);

  const TextWidget news =
      Toned(AddText(ui.overlay, "UpgradeDone", "", kTitle), kGold).At(ui::kCenter, {0, 330});
  news->maxWidth(900);
  news.Add<UpgradeDoneInfoLabelController>().label = news;
}

}  // namespace toepoke
