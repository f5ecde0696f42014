/*
 * Adds the round to the stored total each time the window is enabled, runs the worldwide board
 * from the old total to the new one, and closes when the board completes. Closing also tells the
 * bus, which lets the chain of windows go on. A watched video adds the round once more and
 * restarts the board from the total just reached. The scores move as a pair, so each climb starts
 * where the previous one ended. A small colour lookup by share sits at the end.
 */
#include "competition/leaderboards/worldwide_leaderboard_screen.h"

#include "competition/leaderboards/leaderboard_ranks.h"
#include "competition/leaderboards/worldwide_leaderboard.h"
#include "competition/leagues/leagues_service.h"
#include "engine/core/saturating.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/progression.h"
#include "model/context_systems.h"
#include "progression/coin_flows/coins_summary_panel.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {

// Must run before the window is enabled, as OnEnable reads the contexts at once.
void WorldwideLeaderboardScreen::Inject(Contexts& contexts, MarletAdService& adService) {
  _contexts = &contexts;
  _marletAdService = &adService;
}

void WorldwideLeaderboardScreen::Awake() {
  if (!Remote<GlobalLeaderboardConfig>().windowOpenAnimation) return;
  Tween sequence = Sequence(this).OnPlay([this] {
    // Looked up when the sequence plays, since Start fills `_rootCanvas` after Awake has built the
    // sequence.
    if (_rootCanvas) _rootCanvas->gameObject().SetActive(true);
  });
  if (background) {
    sequence = sequence.Insert(openDelay, background->FadeTo(1, 0.5f).From(0.0));
  }
  if (mainPanel) {
    sequence = sequence.Insert(openDelay, ScaleTo(*mainPanel, 1, 0.5f).From(Vec3(0.2f)).Ease(Ease::OutBack));
  }
  // Built once and kept for replay; OnEnable restarts it at each opening.
  _openSequence = sequence.RealTime().Reusable();
}

void WorldwideLeaderboardScreen::Start() {
  _rootCanvas = GetComponent<ui::CanvasGroup>();
  leaderboardLayout->rankProgressionProcessed.Add(this,
                                                  [this](int step) { OnRankProgressionProcessed(step); });
  leaderboardLayout->rankUpdated.Add(this, [this] { OnRankUpdated(); });
}

void WorldwideLeaderboardScreen::OnEnable() {
  const MetaContext& meta = _contexts->meta;
  if (!meta.hasGameMode() || meta.gameMode().value == GameMode::Tournament || meta.hasBonusLevel()) {
    CloseWindow();
    return;
  }
  // Loads the stored total first, so that SetPlayerScore shifts it into `previousScore`. With 1200
  // stored and a round of 80, the climb runs from 1200 to 1280. The sum is saved before anything
  // is shown, so closing early loses nothing.
  newScore = GetPlayerTotalScore();
  SetPlayerScore(SaturatedSum(newScore, RoundScore()));
  if (topConfettiFxObject) topConfettiFxObject->SetActive(true);
  ShowLeaderboard([this] { CloseWindow(); });
  if (Remote<GlobalLeaderboardConfig>().windowOpenAnimation && _openSequence) _openSequence.Restart();
}

int WorldwideLeaderboardScreen::RoundScore() const {
  return _contexts->meta.hasRoundScore() ? _contexts->meta.roundScore().value : 0;
}

int WorldwideLeaderboardScreen::ZoneLeagueExp() const {
  return _contexts->meta.hasZoneLeagueExpCollected() ? _contexts->meta.zoneLeagueExpCollected().value : 0;
}

// Requests `_shownLeagueExp` rather than the zone's current value, which ShowLeaderboard sets to 0
// after the first request.
void WorldwideLeaderboardScreen::RequestLeagueExp() {
  if (Remote<LeaguesConfig>().showTotalExpOnEndScreen) {
    _contexts->meta.CreateEntity()->AddAddLeagueExpRequest(_shownLeagueExp);
  }
}

void WorldwideLeaderboardScreen::ShowLeaderboard(std::function<void()> callback) {
  worldwideLeaderboard->Show(previousScore, newScore, std::move(callback));
  // Must be read before the request below uses it and before the zone's value is cleared.
  _shownLeagueExp = ZoneLeagueExp();
  RequestLeagueExp();
  // Once paid, the zone's experience is not paid again with the next zone's; a double pays what was shown.
  if (Remote<LeaguesConfig>().showTotalExpOnEndScreen && _contexts->meta.hasZoneLeagueExpCollected()) {
    _contexts->meta.ReplaceZoneLeagueExpCollected(0);
  }
  if (scoreLabel) scoreLabel->text("Score: " + std::to_string(RoundScore()));
  if (leagueExpLabel) {
    // Without leagues there is no experience to speak of.
    leagueExpLabel->gameObject().SetActive(LeaguesOn());
    leagueExpLabel->text("League exp: " + std::to_string(_shownLeagueExp));
  }
}

void WorldwideLeaderboardScreen::CloseWindow() {
  gameObject().SetActive(false);
  BusSystem::CallWindowClose();
}

int WorldwideLeaderboardScreen::GetPlayerTotalScore() { return PlayerTotalScore::GetStoringZero(); }

void WorldwideLeaderboardScreen::SetPlayerScore(int newCurrentScore) {
  // The old score has to be moved before it is overwritten.
  previousScore = newScore;
  newScore = newCurrentScore;
  SavePlayerScore(newScore);
}

void WorldwideLeaderboardScreen::SavePlayerScore(int score) { PlayerTotalScore::Save(score); }

void WorldwideLeaderboardScreen::RvDoublePoint() {
  _marletAdService->ShowRewardedOrUseSkipit(this, kPlacement, [this](bool success) { OnRvWatched(success); });
}

void WorldwideLeaderboardScreen::OnRvWatched(bool success) {
  if (!success) return;
  // Continuing the example, the pair becomes 1280 and 1360, so the round has counted twice.
  // Restart keeps the callback given to Show, and the window still closes at the end.
  SetPlayerScore(SaturatedSum(newScore, RoundScore()));
  RequestLeagueExp();
  worldwideLeaderboard->Restart(previousScore, newScore);
  if (Remote<MetaUpgradesConfig>().isEnabled && coinsSummaryPanel) coinsSummaryPanel->OnRVWatched();
}

void WorldwideLeaderboardScreen::OnRankUpdated() {
  // `newRanks` holds the index of the last step, counted from 0. After 25 steps it is 24, so a
  // rank of 30 gives 6 and the button is hidden.
  if (leaderboardLayout->GetPlayerRank() - newRanks <= 6) {
    if (rvButtonObject) rvButtonObject->SetActive(false);
    newRanks = 0;
  }
}

// Takes the first entry whose percentage is at least the share, so entries must be in ascending
// order. With 0.3, 0.7 and 1, a share of 0.5 picks the 0.7 entry; a share above them all, or an
// empty list, gives the default.
Color LeaderboardColorPicker::Evaluate(float percentage) const {
  for (const ColorWithPercentages& entry : colors) {
    if (entry.percentage >= percentage) return entry.color;
  }
  return defaultColor;
}

}  // namespace toepoke
