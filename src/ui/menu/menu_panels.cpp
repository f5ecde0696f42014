/*
 * Links the main menu's panels through one value in the meta context. A button or the navigation
 * bar replaces that value, and each window listens and opens or closes itself, so no caller needs
 * to know the windows.
 */
#include "ui/menu/menu_panels.h"

#include "engine/ui/controls.h"
#include "framework/remote_config/ads.h"
#include "framework/windows/window.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {

void ShowMainMenuPanel(Contexts& contexts, MarletAdService& ads, MainMenuV2State panel) {
  contexts.meta.ReplaceMainMenuV2State(panel);
  if (Remote<FSPlacementsConfig>().mainMenuPanels) ads.ShowInterstitial("main_menu_panel_button");
}

void MainMenuV2StateWindow::Init(Contexts& contexts) {
  MetaContext& meta = contexts.meta;
  meta.CreateEntity(this)->AddAnyMainMenuV2StateListener(this);
  // A state set before this window was injected is applied by hand, or the window would not match
  // it until the next change.
  if (meta.hasMainMenuV2State()) {
    OnAnyMainMenuV2State(*meta.mainMenuV2StateEntity(), meta.mainMenuV2State().value);
  }
}

void MainMenuV2StateWindow::OnAnyMainMenuV2State(MetaEntity&, MainMenuV2State value) {
  GUI::Window& window = *GetComponent<GUI::Window>();
  value == state ? window.Open() : window.Close();
}

void ChangeMainMenuV2StateButton::Inject(Contexts& contexts, MarletAdService& ads) {
  _contexts = &contexts;
  _marletAds = &ads;
}

void ChangeMainMenuV2StateButton::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, &ChangeMainMenuV2StateButton::OnClick);
}

}  // namespace toepoke
