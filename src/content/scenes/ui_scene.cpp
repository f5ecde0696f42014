#include "content/scenes/scenes.h"
#include "content/ui/game_ui.h"
#include "content/ui/level_cover.h"

namespace toepoke {

void BuildUiScene(Scene& scene) {
  GameUi ui(scene);
  ui.screen(GameState::Dribble);
  AddLevelCover(ui);
}

}  // namespace toepoke
