#include "content/scenes/scenes.h"
#include "content/ui/game_ui.h"
#include "content/ui/level_cover.h"
#include "content/ui/score_hud.h"

namespace toepoke {

void BuildUiScene(Scene& scene) {
  GameUi ui(scene);
  AddScoreHud(ui);
  AddLevelCover(ui);
}

}  // namespace toepoke
