/*
 * Switches a canvas between two cameras when the game state or the menu panel changes. Neither
 * handler looks at the other's value, so the latest event decides.
 */
#include "gameplay/cameras/ui_camera_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace toepoke {

void UICameraController::Inject(Contexts& contexts) {
  const auto listener = contexts.meta.CreateEntity(*this);
  listener->AddAnyGameStateListener(*this);
  listener->AddAnyMainMenuV2StateListener(*this);
}

void UICameraController::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  SetOrthoCameraActive(std::ranges::count(states, current) > 0);
}

void UICameraController::OnAnyMainMenuV2State(MetaEntity&, MainMenuV2State panel) {
  SetOrthoCameraActive(std::ranges::count(mainMenuV2StatesForOrtho, panel) > 0);
}

void UICameraController::SetOrthoCameraActive(bool enable) {
  // The canvas and both enabled flags change together, leaving one of the two cameras enabled.
  canvas->worldCamera = enable ? ortoCamera : perspectiveCamera;
  ortoCamera->enabled(enable);
  perspectiveCamera->enabled(!enable);
}

}  // namespace toepoke
