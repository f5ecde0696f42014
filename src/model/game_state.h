#pragma once

namespace toepoke {

/// The screen or phase the player is in. `Dribble` is active play; `MainMenu` is shown over a loaded level.
enum class GameState {
  None = -1,
  Dribble,
  GameOver,
  MainMenu,
  ChestSelection,
  BallShop,
  Tournament,
  MissionComplete,
  TrophyRoom,
  PenaltyGameOver,
  PenaltyTryAgain,
  PenaltyScore,
  EnemyCosmeticRoom,
  FreekickGameOver,
  FreekickTryAgain,
  FreekickScore,
  DestinyPopUp,
  AchivementRoom,
  CareerProgressWindow,
  CareerProgress,
  AvatarShop,
  DioramaUpgrade,
};

/// How the current level ended, or `InProgress` while it is undecided.
enum class GameResult {
  InProgress,
  Scored,
  Missed,
  Intercepted,
  Out,
  ScoredPerfectly,
  PenaltyScore,
  PenaltyMiss,
  FreekickMiss,
  FreekickScore,
  TimeOut,
};

enum class GameMode { Normal, BonusLevel, Tournament, Freekick, Penalty };

/// The panel that the main menu shows.
enum class MainMenuV2State { Stadium, Skins, Missions, ChestRoom, DefenderSkins };

enum class ScoreChangeReason { Tackle, Goal, Perfect_Goal, HitPerfectCircle };

/// True for the two results that win a normal level.
constexpr bool IsWin(GameResult result) {
  return result == GameResult::Scored || result == GameResult::ScoredPerfectly;
}

}  // namespace toepoke
