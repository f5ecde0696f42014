#include "content/ui/upgrade_panels.h"

#include "content/sound/game_sounds.h"
#include "framework/remote_config/progression.h"
#include "progression/upgrades/meta_upgrades.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kPanel{430, 300};
/// Above the room buttons and clear of the pitch's middle, from which a drag starts the game.
constexpr float kUpgradesAbove = 820;

template <class Panel>
Panel& AddUpgradePanel(Widget row, const std::string& name, const std::string& icon, const std::string& title,
                       const Tone& tone) {
  const ButtonWidget whole = AddBareButton(row, name, kPanel);
  auto& panel = whole.Add<Panel>();
  panel.wholePanelButton = whole;
  const Widget card = AddPanel(whole.Part("Body"), "Card", tone, kCardRadius);
  const Widget face = card.Part("Face");
  const LayoutWidget heading = AddRow(face, "Heading", kSmallGap).At(ui::kTop, {0, -24});
  AddIcon(heading, icon, 84);
  const LayoutWidget words = AddColumn(heading, "Words", 0);
  AddLabel(words, title, kBody)->maxWidth(250);
  const LayoutWidget level = AddRow(words, "Level", 8);
  AddLabel(level, "UPGRADE_LEVEL", kCaption);
  panel.levelLabel = AddText(level, "Value", "1", kCaption);
  if constexpr (std::is_same_v<Panel, IncomeUpgradePanel>) {
    panel.incomeMultiplierLabel = Toned(AddText(level, "Multiplier", "", kCaption), kGold);
  }

  const Widget buttons = AddBox(face, "Buttons").Size({370, 120}).At(ui::kBottom, {0, 30});
  const ButtonWidget buy = AddButton(buttons, name + "Buy", {.tone = kGreen, .size = {370, 120}});
  panel.priceLabel = AddText(buy.Part("Content"), "Price", "", Outlined(52));
  panel.upgradeButton = buy;
  const ButtonWidget video = AddButton(
      buttons, name + "Video", {.label = "SHOP_FREE", .tone = kGold, .size = {370, 120}, .video = true});
  panel.rvUpgradeButton = video;
  video.object().SetActive(false);
  // The inner buttons stand for the panel, which does the buying.
  for (const ButtonWidget& inner : {buy, video}) {
    inner->onClick.Add(&panel, [whole = Ref<ui::Button>(whole)] { whole->Submit(); });
  }
  panel.upgradeSfx = AddSound(whole.object().AddChild("Sound"), Sfx::Unlock);
  return panel;
}

}  // namespace

void AddUpgradePanels(GameUi& ui) {
  if (!Remote<MetaUpgradesConfig>().isEnabled) return;
  const Widget stadium = ui.screen(GameState::MainMenu).Part("Stadium");
  const LayoutWidget row = AddRow(stadium, "Upgrades", kGap).At(ui::kBottom, {0, kUpgradesAbove});
  row.With<PopIn>(0.35f);
  AddUpgradePanel<BallUpgradePanel>(row, "BallUpgrade", "steel_ball", "UPGRADE_BALL", kPurple);
  AddUpgradePanel<IncomeUpgradePanel>(row, "IncomeUpgrade", "coins", "UPGRADE_INCOME", kBlue);

  const TextWidget news =
      Toned(AddText(ui.overlay, "UpgradeDone", "", kTitle), kGold).At(ui::kCenter, {0, 330});
  news->maxWidth(900);
  news.Add<UpgradeDoneInfoLabelController>().label = news;
}

}  // namespace toepoke
