/*
 * Builds the main menu's bottom bar and lets buttons elsewhere open one of its tabs. The bar sits
 * in nested boxes, with its backdrop, marker and row of cells inside, and NavigationBar gets the
 * marker, the row and the list of tabs. OpenTabOnClick holds no pointer to the bar: it finds it by
 * object name and picks the tab by its panel. It does so on the tap, or leaves it to a listener
 * that waits for the main menu state.
 */
#include "content/ui/navigation.h"

#include <algorithm>

#include "content/ui/game_ui.h"
#include "model/contexts.h"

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

/// Runs `open` when the main menu next comes, once for each time it is armed. A panel opened before then,
/// while the next level loads, would show what its views had set up for the level before.
class OpenInNextMenu : public Behaviour, public IAnyGameStateListener {
 public:
  // Has to be set before the first arming, since it is called with no check for an empty function.
  std::function<void()> open;
  bool isArmed = false;

  void Init(Contexts& contexts) { contexts.meta.CreateEntity(*this)->AddAnyGameStateListener(*this); }
  static constexpr auto kInjectionMethod = &OpenInNextMenu::Init;

  void OnAnyGameState(MetaEntity&, GameState current, GameState) override {
    // The state is tested first, so passing through other states leaves the flag armed. The flag
    // is cleared before `open` runs, so a state change made by `open` cannot run it again.
    if (current != GameState::MainMenu || !std::exchange(isArmed, false)) return;
    open();
  }
};

ImageWidget AddCellIcon(Widget cell, const std::string& icon) {
  return AddIcon(cell, icon, 92).At(ui::kCenter, {0, 26});
}

TextWidget AddCellTitle(Widget cell, const std::string& code) {
  return AddLabel(cell, code, kCaption).At(ui::kBottom, {0, 18});
}

NavigationSet AddTab(Widget row, const std::string& name, const std::string& icon, const std::string& code,
                     MainMenuV2State panel) {
  // The title lies outside `Unlocked`, so it does not depend on which of the two states shows.
  // `code` is both the caption and the set's name.
  const Widget cell = AddBox(row, name).Size(kCell).With<ui::Toggle>();
  auto& tab = cell.Add<NavigationTab>();
  const Widget unlocked = AddBox(cell, "Unlocked");
  tab.unlockedState = unlocked;
  // The icon is made at the size to which it swells, so that it is sharp while its tab is active.
  const Widget iconHolder = AddBox(unlocked, "Icon").At(ui::kCenter, {0, 44});
  // At rest the 128 icon shows at about 102. The scale is on the holder, so the icon's own
  // transform stays at its full size.
  iconHolder.object().transform().localScale(0.8f);
  tab.image = AddIcon(iconHolder, icon, 128);
  tab.lockedState = AddCellIcon(cell, "lock");
  tab.title = AddCellTitle(cell, code);
  return {.Name = code, .tab = tab, .mainMenuState = panel};
}

NavigationBarSelection& AddMarker(Widget bar) {
  // The marker is 196 high and starts 2 above the bar's foot, so it rises 28 above the bar's 170.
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
  // A skirt as tall as its offset hangs wholly below the face and, as its child, is as wide. Like
  // the face it is a raycast target, so taps there do not fall through to what lies behind.
  const auto addSkirt = [&](const std::string& name, Color color) {
    const ImageWidget skirt = AddImage(face, name, {}, color).Dock(ui::kBottom, kBleed, {.bottom = -kBleed});
    skirt->raycastTarget = true;
    return skirt;
  };
  // Both skirts fill the same place and take opposite senses of one switch, so just one shows.
  ShowWhen<DisableAdBannerInMainMenuABTestActivator>(addSkirt("BannerWell", kInk), false);
  ShowWhen<DisableAdBannerInMainMenuABTestActivator>(addSkirt("Skirt", kNavy.base));
}

}  // namespace

void AddNavigation(Widget menu, WindowWidget settings) {
  // The slide, the shift for the banner and the bar's height each work on a box of their own, so
  // that none overwrites the position another has set.
  const Widget floor = AddBox(menu, "Navigation").Dock(ui::kBottom, 0);
  floor.With<SlideIn>(Vec2(0, -2 * kNavigationHeight));
  const Widget lowered = AddBox(floor, "Floor");
  lowered.Add<ChangeRectYPosForHideAdBannerInMainMenuABTest>().yPosition =
      kSmallGap - NavigationBarHeightAdjuster::bannerHeight;

  const Widget bar = AddGroup(lowered, "NavigationBar").Dock(ui::kBottom, kNavigationHeight);
  bar.With<ui::Canvas>().With<ui::ToggleGroup>().With<NavigationBarHeightAdjuster>();
  // Backdrop, marker, then row: later children draw over earlier ones, so the marker lies behind
  // the icons but over the backdrop.
  AddBackdrop(bar);
  auto& navigation = bar.Add<NavigationBar>();
  navigation.selection = AddMarker(bar);

  const Widget row = AddRow(bar, "Tabs", 0);
  navigation.showAboveSelectionContainer = row;
  // A tab's place in this list is the index that OpenTab takes. The object names matter too: the
  // main menu looks up `BallShopTab` to put a badge on it.
  navigation.navigationSets = {
      AddTab(row, "BallShopTab", "ball", "MENU_BALLS", MainMenuV2State::Skins),
      AddTab(row, "StadiumTab", "stadium", "MENU_STADIUM", MainMenuV2State::Stadium),
      AddTab(row, "DefenderShopTab", "shield", "MENU_DEFENDERS", MainMenuV2State::DefenderSkins),
      AddTab(row, "MissionsTab", "badge", "MENU_MISSIONS", MainMenuV2State::Missions)};
  // Index 1 is the stadium, so this changes along with the order above.
  navigation.navigationSets[1].ActivateOnStart = true;

  // The gear fills a cell of the row but is not in `navigationSets`: it opens a window and no
  // panel.
  const ButtonWidget gear = AddBareButton(row, "Settings", kCell);
  gear.Add<ShakeTargetTransformOnClick>().targetTransform = AddCellIcon(gear.Part("Body"), "gear");
  AddCellTitle(gear.Part("Body"), "MENU_SETTINGS");
  gear->onClick.Add(&*settings, &GUI::Window::Open);
}

void OpenTabOnClick(GameUi& ui, Ref<ui::Button> button, MainMenuV2State panel, bool inNextMenu) {
  const Ref<GameObject> menu = ui.screen(GameState::MainMenu).object();
  // Looked up on the tap: the bar may be built after the button.
  const auto open = [menu, panel] {
    // The name has to match the one given in AddNavigation. With no menu, bar or matching tab the
    // tap does nothing.
    const Ref<GameObject> bar = menu ? menu->FindChild("NavigationBar") : nullptr;
    const Ref<NavigationBar> navigation = bar ? bar->GetComponent<NavigationBar>() : nullptr;
    if (!navigation) return;
    // For DefenderSkins the match is the third entry, so OpenTab gets 2.
    const auto tab = std::ranges::find(navigation->navigationSets, panel, &NavigationSet::mainMenuState);
    if (tab != navigation->navigationSets.end())
      navigation->OpenTab(static_cast<int>(tab - navigation->navigationSets.begin()));
  };
  if (!inNextMenu) return button->onClick.Add(button, open);
  // The component sits on the button's own object, so the reference caught by the click handler
  // lives as long as the button's object does. Two taps before the menu comes still open the tab
  // once, as the flag keeps no count.
  auto& later = button->gameObject().AddComponent<OpenInNextMenu>();
  later.open = open;
  button->onClick.Add(button, [&later] { later.isArmed = true; });
}

}  // namespace toepoke
