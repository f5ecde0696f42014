/*
 * Declares the window that puts the dynamic board into the end-of-level chain, with the shared
 * total score as its input and the board's events as its way out.
 */
#pragma once

#include "competition/leaderboards/dynamic_leaderboard.h"
#include "competition/leaderboards/leaderboard_ranks.h"

namespace toepoke {

class Contexts;
class MarletAdService;

namespace Ostrid {

/// The window of an end-of-level chain around the dynamic board.
class DynamicLeaderboardWindow : public Behaviour {
 public:
  static constexpr const char* kPlayerTotalScore = PlayerTotalScore::kKey;

  // May be left unset: ShowLeaderboard then takes the controller's instance and keeps it for later
  // shows.
  Ref<Marlet::Optimisation::DynamicLeaderboard::DynamicLeaderboardController> m_DynamicLeaderboardView;
  int _playerTotalScore = 0;

  void Inject(Contexts& contexts, MarletAdService& adService);
  void ShowLeaderboard(int score);
  static void SavePlayerScore(int score);
  static int GetTotalScore();
  void HandleLeaderboardWatch(bool success);
  // Next counts as a declined watch, so it closes the window without a second play.
  void LeaderboardNextClicked() { HandleLeaderboardWatch(false); }
  void LeaderboardFinishClicked();

 private:
  void OnEnable() override;
  void Subscribe();
  void Unsubscribe();

  Contexts* _contexts = nullptr;
  MarletAdService* _adService = nullptr;
  // True while the three handlers are attached to the view; changed by Subscribe and Unsubscribe
  // alone, which keeps them paired.
  bool _isSubscribed = false;
};

}  // namespace Ostrid
}  // namespace toepoke
