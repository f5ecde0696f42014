#include "content/ui/play_area.h"

#include "content/ui/game_ui.h"
#include "engine/render/ribbons.h"
#include "gameplay/input/drag_detectors.h"
#include "gameplay/input/swipe_detectors.h"
#include "gameplay/views/state_views.h"
#include "model/layers.h"
#include "ui/windows/scene_behaviours.h"

namespace toepoke {
namespace {

/// The menu's detector takes any long drag for a kick, so it has to let go as soon as a dribble begins. It
/// shares its object with the others because they carry that same touch on.
class MenuSwipeSwitch : public GameStateView {
  void OnAnyGameState(MetaEntity&, GameState current, GameState) override {
    GetComponent<CanvasSwipeDetector>()->enabled(current == GameState::MainMenu);
  }
};

}  // namespace

void AddPlayArea(GameUi& ui) {
  const Widget area = AddBox(ui.touch, "PlayArea").With<BlankControl>();
  area.With<DirectionInputDetector>().With<DragInputDetector>().With<CanvasSwipeDetectorV2>();
  area.With<CanvasSwipeDetector>().With<MenuSwipeSwitch>();

  // The drawn swipe is in the world, just in front of the camera.
  area.object().layer(Layers::kDefault);
  area.Add<LineRenderer>().style = {.width = 0.16f,
                                    .widthCurve = {{0, 0.2f}, {1, 1}},
                                    .colors = {{0, WithAlpha(kWhite, 0.2f)}, {1, kWhite}},
                                    .look = SpriteShape::Streak,
                                    .onTop = true};
}

}  // namespace toepoke
