#include "content/competition/competition.h"

#include "competition/leaderboards/player_databases.h"
#include "competition/profiles/player_profiles.h"
#include "content/competition/competition_tables.h"
#include "content/competition/tournament_screens.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "ui/counters/counters.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kRowSize{880, 96};

/// The parts of a row: place, flag, name and score.
template <class Parts>
Parts& AddRowParts(Widget row, const Tone& tone) {
  auto& parts = row.Add<Parts>();
  AddPanel(row, "Face", tone, 28);
  parts.placeTxt = AddText(row, "Place", "", kBody).At(ui::kLeft, {70, 4});
  parts.playerFlag = AddImage(row, "Flag", {}, kWhite).Size({72, 54}).At(ui::kLeft, {130, 4});
  parts.nameTxt = AddText(row, "Name", "", kBody).At(ui::kLeft, {330, 4});
  parts.scoreTxt = AddText(row, "Score", "", kBody).At(ui::kRight, {-110, 4});
  return parts;
}

/// The fixed table's board. It hands the turn on as soon as it is shown.
void AddLocalLeaderboard(GameUi& ui) {
  const Widget window = AddBox(ui.popups, "GlobalLeaderBoard").Hidden();
  auto& board = window.Add<GlobalLeaderBoard>();
  board.leaderBoardDatabase = competition::LeaderBoard();
  const Widget container = AddBox(window, "Container");
  AddDim(container);
  board.container = container;
  const Widget list = AddBox(container, "List").Fill({.bottom = 400, .top = 300}).With<ui::Mask>();
  board.entryContainer = AddBox(list, "Entries").Size({kRowSize.x, 0}).At(ui::kTop).rect();
  board.entryHeight = kRowSize.y + kSmallGap;
  board.entryTemplate = {"LeaderboardRow", [](GameObject& object) {
                           const Widget row = Widget(object).Size(kRowSize).At(ui::kTop);
                           AddRowParts<LeaderboardEntryComponents>(row, kBlue);
                         }};
  const Widget player = AddBox(container, "PlayerEntry").Size(kRowSize).At(ui::kBottom, {0, 260});
  auto& parts = AddRowParts<LeaderboardPlayerEntryComponenets>(player, kGold);
  parts.scoreTxt->gameObject().AddComponent<AnimatedCounter>();
  parts.roundScoreTxt =
      Toned(AddText(player, "RoundScore", "", kCaption), kGreen).At(ui::kTopRight, {-40, 10});
  parts.punchAnimation = player.Add<TweenAnimation>(
      [](Transform& row) { return PunchScale(row, Vec3(0.06f), 0.4f).Loops(kLoopForever); });
  board.playerEntry = player;
}

}  // namespace

void AddCompetition(GameUi& ui) {
  GameObject& profiles = ui.canvas.object().scene().Add("PlayerProfiles");
  auto& generator = profiles.AddComponent<PlayerProfileGenerator>();
  generator.NamesPool = competition::Pseudonyms();
  generator.picturesPool = competition::ProfilePictures();
  generator.countriesDataStorage = competition::Countries();
  profiles.AddComponent<RandomizePseudo>();
  AddDynamicLeaderboardCommand(profiles);
  AddDailyTournament(ui);
  AddLocalLeaderboard(ui);
}

}  // namespace toepoke
