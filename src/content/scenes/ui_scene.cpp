#include "content/scenes/scenes.h"
#include "content/ui/cosmetic_screens.h"
#include "content/ui/game_ui.h"
#include "content/ui/level_cover.h"
#include "content/ui/play_area.h"
#include "content/ui/score_hud.h"
#include "content/ui/tutorial_overlay.h"

namespace toepoke {

void BuildUiScene(Scene& scene) {
  GameUi ui(scene);
  AddScoreHud(ui);
  ui.screen(GameState::Dribble);
  AddPlayArea(ui);
  AddTutorialOverlay(ui);
  AddCosmeticNotice(ui);
  AddCosmeticRoom(ui, ui.screen(GameState::MainMenu)).At(ui::kLeft, {theme::kMargin, 0});
  AddLevelCover(ui);
}

}  // namespace toepoke
