#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "model/contexts.h"

namespace toepoke {

class Camera;
namespace ui {
class Canvas;
}

/// Gives the canvas the orthographic camera in the listed states and menu panels, else the perspective one.
class UICameraController : public Behaviour,
                           public IAnyGameStateListener,
                           public IAnyMainMenuV2StateListener {
 public:
  Ref<Camera> perspectiveCamera;
  Ref<Camera> ortoCamera;
  Ref<ui::Canvas> canvas;
  std::vector<GameState> states;
  std::vector<MainMenuV2State> mainMenuV2StatesForOrtho;

  void Inject(Contexts& contexts);
  void TurnOffOrtoCamera() { SetOrthoCameraActive(false); }

 private:
  void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
  void OnAnyMainMenuV2State(MetaEntity&, MainMenuV2State panel) override;
  void SetOrthoCameraActive(bool enable);
};

}  // namespace toepoke
