#include "content/ui/navigation.h"

#include "ui/activators/switch_activators.h"
#include "ui/effects/button_effects.h"
#include "ui/menu/menu_layout.h"
#include "ui/menu/navigation_bar.h"
#include "ui/windows/scene_behaviours.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kCell{212, kNavigationHeight};
/// How far the bar runs on past the sides and the bottom of the safe area.
constexpr float kBleed = 400;

ImageWidget AddCellIcon(Widget cell, const std::string& icon) {
  return AddIcon(cell, icon, 92).At(ui::kCenter, {0, 26});
}

TextWidget AddCellTitle(Widget cell, const std::string& code) {
  return AddLabel(cell, code, kCaption).At(ui::kBottom, {0, 18});
}

NavigationSet AddTab(Widget row, const std::string& name, const std::string& icon, const std::string& code,
                     MainMenuV2State panel) {
  const Widget cell = AddBox(row, name).Size(kCell).With<ui::Toggle>();
  auto& tab = cell.Add<NavigationTab>();
  const Widget unlocked = AddBox(cell, "Unlocked");
  tab.unlockedState = unlocked;
  // The icon is made at the size to which it swells, so that it is sharp while its tab is active.
  const Widget iconHolder = AddBox(unlocked, "Icon").At(ui::kCenter, {0, 44});
  iconHolder.object().transform().localScale(0.8f);
  tab.image = AddIcon(iconHolder, icon, 128);
  tab.lockedState = AddCellIcon(cell, "lock");
  tab.title = AddCellTitle(cell, code);
  return {.Name = code, .tab = tab, .mainMenuState = panel};
}

NavigationBarSelection& AddMarker(Widget bar) {
  const Widget marker = AddBox(bar, "Selection").Size(kCell + Vec2(0, 26)).At(ui::kBottom, {0, 2});
  AddPanel(marker, "Panel", kBlue, 36);
  auto& selection = marker.Add<NavigationBarSelection>();
  selection.LeftArrow = AddIcon(marker, "chevron", 44).At(ui::kLeft, {kSmallGap, 0}).Tilt(180).Hidden();
  selection.RightArrow = AddIcon(marker, "chevron", 44).At(ui::kRight, {-kSmallGap, 0}).Hidden();
  return selection;
}

void AddBackdrop(Widget bar) {
  const ImageWidget face = AddImage(bar, "Backdrop", {}, kNavy.light).Fill({-kBleed, -kSmallGap, -kBleed, 0});
  face->shade = kNavy.base / kNavy.light;
  face->raycastTarget = true;
  AddImage(face, "Edge", {}, kInk).Dock(ui::kTop, kRim);
  const auto addSkirt = [&](const std::string& name, Color color) {
    const ImageWidget skirt = AddImage(face, name, {}, color).Dock(ui::kBottom, kBleed, {.bottom = -kBleed});
    skirt->raycastTarget = true;
    return skirt;
  };
  ShowWhen<DisableAdBannerInMainMenuABTestActivator>(addSkirt("BannerWell", kInk), false);
  ShowWhen<DisableAdBannerInMainMenuABTestActivator>(addSkirt("Skirt", kNavy.base));
}

}  // namespace

void AddNavigation(Widget menu, WindowWidget settings) {
  const Widget floor = AddBox(menu, "Navigation").Dock(ui::kBottom, 0);
  floor.With<SlideIn>(Vec2(0, -2 * kNavigationHeight));
  const Widget lowered = AddBox(floor, "Floor");
  lowered.Add<ChangeRectYPosForHideAdBannerInMainMenuABTest>().yPosition =
      kSmallGap - NavigationBarHeightAdjuster::bannerHeight;

  const Widget bar = AddGroup(lowered, "NavigationBar").Dock(ui::kBottom, kNavigationHeight);
  bar.With<ui::Canvas>().With<ui::ToggleGroup>().With<NavigationBarHeightAdjuster>();
  AddBackdrop(bar);
  auto& navigation = bar.Add<NavigationBar>();
  navigation.selection = AddMarker(bar);

  const Widget row = AddRow(bar, "Tabs", 0);
  navigation.showAboveSelectionContainer = row;
  navigation.navigationSets = {
      AddTab(row, "BallShopTab", "ball", "MENU_BALLS", MainMenuV2State::Skins),
      AddTab(row, "StadiumTab", "stadium", "MENU_STADIUM", MainMenuV2State::Stadium),
      AddTab(row, "DefenderShopTab", "shield", "MENU_DEFENDERS", MainMenuV2State::DefenderSkins),
      AddTab(row, "MissionsTab", "badge", "MENU_MISSIONS", MainMenuV2State::Missions)};
  navigation.navigationSets[1].ActivateOnStart = true;

  const ButtonWidget gear = AddBareButton(row, "Settings", kCell);
  gear.Add<ShakeTargetTransformOnClick>().targetTransform = AddCellIcon(gear.Part("Body"), "gear");
  AddCellTitle(gear.Part("Body"), "MENU_SETTINGS");
  gear->onClick.Add(&*settings, &GUI::Window::Open);
}

}  // namespace toepoke
