/*
 * Adds the round score to the stored total when the window is enabled, plays the dynamic board
 * with the sum and closes once the player is done. The board reports back through three events,
 * which are hooked up for one show at a time. A successful watch plays the board again, while a
 * failed watch, Next and Finish all end in LeaderboardFinishClicked. Inject has to come before the
 * first enable, because OnEnable reads the contexts unchecked.
 */
#include "competition/leaderboards/dynamic_leaderboard_window.h"

#include "engine/core/saturating.h"
#include "engine/scene/game_object.h"
#include "framework/bus/bus_system.h"
#include "model/context_systems.h"

namespace toepoke {
namespace Ostrid {

using Marlet::Optimisation::DynamicLeaderboard::DynamicLeaderboardController;

void DynamicLeaderboardWindow::Inject(Contexts& contexts, MarletAdService& adService) {
  _contexts = &contexts;
  _adService = &adService;
}

void DynamicLeaderboardWindow::OnEnable() {
  const MetaContext& meta = _contexts->meta;
  if (meta.hasGameMode() && meta.gameMode().value == GameMode::Tournament) {
    // The tournament has no total to add to: hand on, so that the chain does not wait on this window.
    gameObject().SetActive(false);
    BusSystem::CallWindowClose();
    return;
  }
  _playerTotalScore = GetTotalScore();
  // A missing round score counts as 0, so the board still shows the stored total.
  const int total = SaturatedSum(_playerTotalScore, meta.hasRoundScore() ? meta.roundScore().value : 0);
  ShowLeaderboard(total);
  SavePlayerScore(total);
}

int DynamicLeaderboardWindow::GetTotalScore() { return PlayerTotalScore::Get(); }
void DynamicLeaderboardWindow::SavePlayerScore(int score) { PlayerTotalScore::Set(score); }

void DynamicLeaderboardWindow::Subscribe() {
  // The flag makes a second call harmless: without it, showing the board twice would add each
  // handler twice.
  if (std::exchange(_isSubscribed, true)) return;
  m_DynamicLeaderboardView->RvWatch.Add(this, &DynamicLeaderboardWindow::HandleLeaderboardWatch);
  m_DynamicLeaderboardView->Next.Add(this, &DynamicLeaderboardWindow::LeaderboardNextClicked);
  m_DynamicLeaderboardView->Finish.Add(this, &DynamicLeaderboardWindow::LeaderboardFinishClicked);
}

void DynamicLeaderboardWindow::Unsubscribe() {
  // The exchange comes first in the condition, so the flag is cleared even when the view is
  // already gone.
  if (!std::exchange(_isSubscribed, false) || !m_DynamicLeaderboardView) return;
  m_DynamicLeaderboardView->RvWatch.Remove(this);
  m_DynamicLeaderboardView->Next.Remove(this);
  m_DynamicLeaderboardView->Finish.Remove(this);
}

void DynamicLeaderboardWindow::ShowLeaderboard(int score) {
  if (!m_DynamicLeaderboardView) m_DynamicLeaderboardView = DynamicLeaderboardController::Instance();
  Subscribe();
  m_DynamicLeaderboardView->ShowDynamicLeaderboard(score, false);
  m_DynamicLeaderboardView->Play();
}

void DynamicLeaderboardWindow::HandleLeaderboardWatch(bool success) {
  // Unhooked while the board is set up for its second play, and hooked up again once that has
  // started.
  Unsubscribe();
  if (!success) {
    LeaderboardFinishClicked();
    return;
  }
  m_DynamicLeaderboardView->ShowDynamicLeaderboard(DynamicLeaderboardController::GetCurrentScore(), false);
  m_DynamicLeaderboardView->Play();
  Subscribe();
}

void DynamicLeaderboardWindow::LeaderboardFinishClicked() {
  Unsubscribe();
  BusSystem::CallWindowClose();
  gameObject().SetActive(false);
}

}  // namespace Ostrid
}  // namespace toepoke
