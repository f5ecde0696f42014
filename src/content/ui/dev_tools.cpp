/*
 * Builds the offline gate on the cover layer, then a hidden touch area, the cheat menu's window
 * and two debug objects under the popups. The cheat menu is one window that carries a component
 * for each tool, and what a tool needs from the scene is assigned as it is added. A ground
 * material for the marketing free kick is also stored in its shared module.
 */
#include "content/ui/dev_tools.h"

#include "content/pickups/pickup_models.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "gameplay/cameras/marketing_camera.h"
#include "model/layers.h"
#include "services/ads/immersive_ads.h"
#include "services/dev_tools/cheat_menu.h"
#include "services/dev_tools/config_editor.h"
#include "services/dev_tools/feature_panel.h"
#include "services/dev_tools/plane_mode.h"

namespace toepoke {

namespace {

/// What the player sees when a game waits for the internet.
void AddOfflinePopup(GameUi& ui) {
  const Widget gate = AddBox(ui.cover, "OfflineGate");
  // The controller sits on the gate and the popup is a child of it, so the popup can be hidden
  // without switching off the component that has to bring it back.
  auto& controller = gate.Add<PlaneModeController>();
  const Widget popup = AddBox(gate, "OfflinePopup");
  AddDim(popup);
  const LayoutWidget card = AddCard(AddBox(popup, "Frame").With<ui::SafeArea>(), "Card").With<PopIn>();
  AddLabel(card, "OFFLINE_TITLE", theme::kInkHeading);
  AddIcon(card, "offline", 260);
  AddParagraph(card, "OFFLINE_TEXT", theme::kCardWidth - 2 * theme::kLargeGap);
  const ButtonWidget retry = AddButton(card, "OfflineRetry", {.label = "OFFLINE_RETRY", .icon = "restart"});
  controller._popUpBlocker = popup;
  controller._popupTryAgainButton = retry;
  gate.Add<AdsTestManager>();
  gate.Add<GoogleImmersiveAdsStatusOverlay>();
}

/// A coin of the usual shape in another metal.
Template CoinLook(const std::string& name, Color tint) {
  return Template(name, [tint](GameObject& coin) {
    coin.AddComponent<MeshRenderer>(CoinMesh(),
                                    MakeMaterial({.color = tint, .gloss = 0.35f, .receiveShadows = false}));
  });
}

}  // namespace

void AddDevTools(GameUi& ui) {
  AddOfflinePopup(ui);
  Module<FreeKickMarketingConfig>().groundTestMaterial =
      MakeMaterial({.color = Rgb(0x3aa84f), .gloss = 0, .rim = 0});

  // Nothing to see: a finger resting on the top middle for ten seconds opens the menu.
  const ImageWidget hold = AddImage(ui.overlay, "CheatMenuHold", {}, WithAlpha(kWhite, 0)).Size({240, 150});
  hold.At(ui::kTop);
  // Being transparent does not keep the image from taking touches: this flag lets the hold reach
  // CheatMenuButton.
  hold->raycastTarget = true;
  hold.Add<CheatMenuButton>();

  const WindowWidget window = AddWindow(ui.popups, "CheatMenu");
  window.Add<CheatMenuView>();
  window.Add<CheatMenuAddMoney>();
  window.Add<CheatMenuCameraPosition>();
  window.Add<CheatMenuLoadLevel>();
  // The same component is added twice, told apart by its target: one for the ball and one for the
  // defender.
  window.Add<CheatMenuChangeSkin>().target = SkinTarget::Ball;
  window.Add<CheatMenuChangeSkin>().target = SkinTarget::Defender;
  window.Add<CheatMenuChangeDefender>();
  auto& coins = window.Add<CheatMenuChangeCoinSkin>();
  // The three lists run in parallel: entry 0 is the gold look with yellow particles and the coin
  // icon, entry 2 the ruby look with red ones and the gem. A new look needs an entry in each.
  coins.coinSkinTemplates = {CoinLook("Gold", kWhite), CoinLook("Silver", Rgb(0xc9d3ee)),
                             CoinLook("Ruby", Rgb(0xff8d9a))};
  coins.particleColors = {{Rgb(0xffe04a)}, {Rgb(0xeaf1ff)}, {Rgb(0xff7d7d)}};
  coins.icons = {"coin", "star", "gem"};
  window.Add<CheatMenuGroundColor>();
  window.Add<CheatMenuGroundScale>().groundLayerMask = MaskOf(Layers::kGround);
  window.Add<CheatMenuSkyboxColor>();
  window.Add<CheatMenuShootCameraZoom>();
  window.Add<CheatMenuHidePlayer>();
  window.Add<CheatMenuRemoveObstacles>().layerMask = MaskOf(Layers::kObstacles);
  // Takes the canvas's existing group or adds one. The group covers the whole interface, this
  // window included, because the popups layer is a child of the canvas.
  window.Add<CheatMenuHideCanvasGroup>().gameCanvasGroup =
      ui.canvas.object().GetOrAddComponent<ui::CanvasGroup>();
  window.Add<CheatMenuTouchFollow>();

  GameObject& panel = ui.popups.object().AddChild("FeaturesDebugPanel");
  auto& features = panel.AddComponent<FeaturesDebugPanelView>();
  features.Container = panel.AddChild("Rows");
  features.ViewPrefab = Template("FeatureRow", [](GameObject& row) { row.AddComponent<FeatureDebugView>(); });

  ui.popups.object().AddChild("RuntimeConfigEditor").AddComponent<RuntimeConfigEditor>();
}

}  // namespace toepoke
