/*
 * Lays out the canvas as a stack of layers and keeps one window for a game state in a map. Screens
 * are added to these layers by other code, so a GameUi has to exist before them.
 */
#include "content/ui/game_ui.h"

#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scene.h"
#include "framework/managers/screen_behaviours.h"
#include "gameplay/views/state_views.h"
#include "ui/menu/menu_layout.h"
#include "ui/menu/top_bar_visibility.h"

namespace toepoke {
namespace {

using namespace theme;

Widget AddCanvas(Scene& scene) {
  GameObject& canvas = scene.Add("Canvas");
  ui::RectOf(canvas).size(ui::kReferenceSize);
  canvas.AddComponent<ui::Canvas>();
  return canvas;
}

Widget AddSafeLayer(Widget canvas, const std::string& name) {
  // Two nested boxes: the outer follows the safe area, and the inner, which is returned, leaves
  // the banner's height free at the bottom of it.
  return AddBox(AddBox(canvas, name + "SafeArea").With<ui::SafeArea>(), name).Fill({.bottom = kBannerHeight});
}

Widget AddTopBar(Widget canvas) {
  const Widget strip = AddGroup(AddSafeLayer(canvas, "Header"), "TopBarStrip").Dock(ui::kTop, kTopBarHeight);
  strip.With<OverrideTopBarHeight>().With<TopBar>();
  // The slider is a group inside the strip, so TopBarVisibility can move the row while the strip
  // keeps its place.
  const LayoutWidget row = AddRow(AddGroup(strip, "Slider").With<TopBarVisibility>(), "TopBar", kGap);
  return row.At(ui::kCenter);
}

}  // namespace

// Members are initialised in the order in which the class declares them, which is also the order
// of the layers. The canvas has to come first, and `topBar` before the counters placed in it.
GameUi::GameUi(Scene& scene)
    : canvas(AddCanvas(scene)),
      touch(AddBox(canvas, "Touch")),
      underlay(AddBox(canvas, "Underlay")),
      screens(AddSafeLayer(canvas, "Screens").With<SingleWindowGroup>()),
      overlay(AddSafeLayer(canvas, "Overlay")),
      popups(AddSafeLayer(canvas, "Popups")),
      topBar(AddTopBar(canvas)),
      flights(AddSafeLayer(canvas, "Flights")),
      cover(AddBox(canvas, "Cover")),
      coins(AddCounter(topBar, "Coins", "coin", 360)),
      gems(AddCounter(topBar, "Gems", "gem", 300)),
      keys(AddKeySlots(topBar, "Keys")) {
  Module<ui::TypeFloor>().smallestSize = kSmallestType;
}

WindowWidget GameUi::screen(GameState state) {
  if (const auto found = _windows.find(state); found != _windows.end()) return found->second;
  const WindowWidget window = AddWindow(screens, std::string(EnumName(state)) + "Screen");
  window.Add<GameStateWindow>().gameState = state;
  return _windows.emplace(state, window).first->second;
}

}  // namespace toepoke
